/*
 * Puts the stage into its starting state, with one helper each for scenes 1, 5 and 6, and keeps
 * two scenes up to date while they run. The base's init must succeed before the helpers touch any
 * scene object. Entering then hides the hero and times the end of the opening text. From there
 * each step looks at the current scene: 5 refreshes the planets, 6 the lift touch, and the others
 * do nothing here.
 */
#include "stages/chapter2/Stage9.h"

#include "foundation/UIHelper.h"
#include "stage/SceneObj.h"

namespace {

// The opening text stays this long before the bubble goes.
constexpr float kOpeningBubbleSeconds = 2.5f;

} // namespace

Stage9* Stage9::create(const StageCfg& cfg)
{
    return createStage(new Stage9(), cfg);
}

bool Stage9::init(const StageCfg& cfg)
{
    if (!Stage::init(cfg))
        return false;
    initScene1();
    m_clockState = 0;
    // The first flag stays off until "ClockDownOverCallBack", which follows the use of the key.
    setObj("Organ3", false, true);
    initScene5();
    initScene6();
    return true;
}

void Stage9::initScene1()
{
    m_wakeLevel = 1;
    m_wakeMisses = 1;
    // Any value but 2 and 4 makes "Scene1ToNext" lead to scene 3.
    m_returnScene = 1;
    runTimelineAction("ZarboCondoleLittle");
    setObj("glass", false, true);
    setObj("ToRight", false, true);
    setObj("ToLeft", false, true);
    setObj("Scene1ToNext", false, false);
}

void Stage9::initScene5()
{
    m_touchSpace = SPACE_ORRERY;
    for (bool& taken : m_orbitTaken)
        taken = false;
    m_litCount = 0;
    m_twoBallPicks = 0;
    for (int planet = 0; planet < PLANET_COUNT; ++planet) {
        m_planetState[planet] = 0;
        m_planetOrbit[planet] = 0;
    }
    setObj("MarsProp", false, false);
    setObj("MoonIn5Porp", false, true);
}

void Stage9::initScene6()
{
    m_leftStop = ElevatorStop2;
    m_rightStop = ElevatorStop2;
    m_organAtLeft = false;
    m_organToLeft = false;
    m_leavingLift = false;
    m_leftMoving = false;
    m_rightMoving = false;
    m_leftBalls = 0;
    m_rightBalls = 0;
    setOrganTouch(m_model.getSceneObj("ButtonDown"), m_model.getSceneObj("ButtonUp"), false);
}

void Stage9::onEnter()
{
    Stage::onEnter();
    // The wake-up timeline lies in the hero's place until he gets up.
    moveHeroToSpace(SPACE_HIDDEN);
    setHeroVisible(false);
    runDelayed(kOpeningBubbleSeconds, [this] { hideDialogue(); });
}

void Stage9::resetSceneCallback()
{
    m_isLock = false;
    initScene1();
    initScene5();
    initScene6();
}

void Stage9::step(float /*dt*/)
{
    if (m_curScene == 5)
        updatePlanetObj();
    else if (m_curScene == 6)
        updateLiftTouch();
}

bool Stage9::isDialogOpen(const std::string& name)
{
    return UIHelper::getChild(this, name) != nullptr;
}

void Stage9::removeParticle(RetainedPtr<engine::ParticleSystem>& particle)
{
    // An empty pointer is allowed; the reset below makes a second call do nothing.
    if (particle != nullptr)
        particle->removeFromParentAndCleanup(true);
    particle = nullptr;
}
