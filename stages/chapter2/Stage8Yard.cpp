// Stage 8's yard: the sentry who watches the ground of scene 1, the lift
// platform and the pig that follows its food. A catch locks the stage at
// once, so it happens once; the hero's fight then ends in "FightCallBack",
// which opens the failure layer.

#include "stages/chapter2/Stage8.h"

#include "foundation/GameNames.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"

namespace {

// The sentry runs at the hero at the hero's walking pace.
constexpr float kChasePace = 0.006f;

} // namespace

void Stage8::updateSentryInScene1()
{
    if (m_curScene != 1 || m_actor == nullptr)
        return;
    if (m_stepMgr.isDone("GO_TO_TRAMPOLINE") || !isHeroInSpace(GROUND_SPACE) || m_onStairs)
        return;
    // Without the sentry nobody would come to fight the hero, and the
    // stage would stay locked: no catch at all.
    engine::Node* sentry = m_model.getCsbNode("SentryE");
    if (sentry == nullptr)
        return;
    engine::Node* marker = m_model.getCsbNode("SentryEFoundPT");
    const bool seen = marker != nullptr && m_actor->getPositionX() > positionIn(marker, m_actor->getParent()).x;
    if (seen || m_sentryAlerted)
        catchHero(sentry);
}

void Stage8::catchHero(engine::Node* sentry)
{
    cleanAI();
    m_isLock = true;
    actorBinding(ANIM_ZARBO_SURPRISED, true);
    runTimelineAction("SentryERun");
    const engine::Vec2 hero = positionIn(m_actor, sentry->getParent());
    sentry->setScaleX(sentry->getPositionX() > hero.x ? FACE_LEFT : FACE_RIGHT);
    auto arrived = engine::CallFunc::create([this, sentry] {
        sentry->stopAllActions();
        sentry->setVisible(false);
        actorBinding(ANIM_ZARBO_FIGHT, true);
    });
    if (engine::MoveTo* run = createMoveTo(sentry->getPosition(), hero, kChasePace))
        sentry->runAction(engine::Sequence::create(run, arrived));
    else
        sentry->runAction(arrived);
}

void Stage8::switchPlatform()
{
    SceneObj* basin = m_model.getSceneObj("BasinOnPlatform");
    // The pig on the platform, not yet off to the wood, rides along.
    const bool pigRides = m_stepMgr.isDone("PIG_TO_PLATFORM") && !m_stepMgr.isDone("PIG_TO_WOOD");
    if (m_platformUp) {
        runTimelineAction("PlatformDown");
        if (basin != nullptr)
            basin->obj.Space = GROUND_SPACE;
        if (pigRides)
            runTimelineAction("PigWalkToGround1");
    } else {
        runTimelineAction("PlatformUp");
        if (basin != nullptr)
            basin->obj.Space = WALKWAY_SPACE;
        if (pigRides)
            runTimelineAction("PigWalkEatToGround2");
    }
    m_platformUp = !m_platformUp;
    actorBinding(ANIM_ZARBO_ROTATION, true);
}

bool Stage8::isPigGotoPlatformEnable() const
{
    const SceneObj* basin = m_model.getSceneObj("BasinOnPlatform");
    return m_stepMgr.isDone("USE_FODDER_PLATFORM") && m_stepMgr.isDone("OPEN_PIGPEN") && basin != nullptr &&
           basin->obj.Space == GROUND_SPACE;
}

void Stage8::checkPigGotoPlatform()
{
    if (!isPigGotoPlatformEnable() || m_stepMgr.isDone("PIG_TO_PLATFORM"))
        return;
    doneStep("PIG_TO_PLATFORM");
    runTimelineAction("PigWalkToPlatform");
}

void Stage8::checkPigGotoWood()
{
    if (!m_stepMgr.isDone("PIG_TO_PLATFORM") || !m_stepMgr.isDone("USE_FODDER_WOOD") ||
        m_stepMgr.isDone("PIG_TO_WOOD") || !m_platformUp)
        return;
    doneStep("PIG_TO_WOOD");
    runTimelineAction("PigWalkToWood");
}
