// Stage 20: set-up, the steam, the aliens, the dialog openers and the
// helpers the other files share.

#include "stages/chapter4/Stage20.h"

#include "stages/chapter4/S20ClockUI.h"
#include "stages/chapter4/S20ComputerUI.h"
#include "stages/chapter4/S20CoordinateUI.h"
#include "stages/chapter4/S20ElementUI.h"
#include "stages/chapter4/S20KeyboardUI.h"
#include "stages/chapter4/S20MazeUI.h"
#include "stages/chapter4/S20NavigationUI.h"
#include "stages/chapter4/S20PaperUI.h"
#include "stages/chapter4/S20PianoUI.h"
#include "stages/chapter4/S20PipeUI.h"
#include "stages/chapter4/S20PrinterUI.h"
#include "stages/chapter4/S20ThreePuzzleUI.h"

#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/DialogOpener.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr int kSteamScene = 6;
// The space in scene 2 where checkAlienShootInS2 spares the hero.
constexpr int kHidingSpace = 24;
// Shared by the drop and the turn in checkAlienFall, so both end together.
constexpr float kFallSeconds = 0.8f;
constexpr float kFallTurn = 90;
// A bullet flies 1000 units a second.
constexpr float kBulletSecondsPerUnit = 0.001f;
constexpr float kFailAfterHit = 1;
// The run's length grows with the distance: 500 units take 3 seconds.
constexpr float kAlienRunSecondsPerUnit = 0.006f;

// What the set-up makes untouchable, and whether it stays on show.
const struct {
    const char* id;
    // Handed to setObj as its last argument; false hides the object as well as closing it to
    // touch.
    bool shown;
} kUntouchableAtStart[] = {
    {"AlienHook", true},        {"Ladder2", true},           {"SpaceShipDoorInS1", true}, {"SpaceshipCardChecker", true},
    {"AlienClothes1", true},    {"AlienClothes2", true},     {"SpaceShipCard", true},     {"AlienKey", true},
    {"AgravityButton", true},   {"DrivingDoorButton", true}, {"Sheet", false},            {"PrintedPaper", false},
    {"Screwdriver_20", true},   {"SpaceshipCaseKey", true},  {"Lens", true},              {"SLadder2042", true},
    {"SignToScene5", true},     {"SignToScene6", true},      {"Crystal", true},           {"Wrench_1", true},
};

} // namespace

Stage20* Stage20::create(const StageCfg& cfg)
{
    return createStage(new Stage20(), cfg);
}

Stage20::~Stage20() = default;

// The set-up follows every entry, so entering again resets the fields listed in setUpScenes and
// closes the listed objects once more.
void Stage20::onEnter()
{
    Stage::onEnter();
    setUpScenes();
}

void Stage20::setUpScenes()
{
    m_allPipesOn = true;
    m_clockDone = false;
    m_alienOverTrap = false;
    m_hookHoldOpen = false;
    m_hookJumpCommitted = false;
    m_hookMoving = false;
    m_wrenchCount = 0;
    m_printerPage = 1;
    m_selectPlanetNums = NO_PLANET;
    // The lift states must agree with where the lifts stand at the start, as they are set here
    // without moving anything.
    m_spaceshipLift1State = ElevatorStop1;
    m_alienLiftState = ElevatorStop3;
    m_steamSoundId = NO_SOUND;
    // With no dialog remembered, the next showPipeUI call makes a new one.
    m_pipeUI = nullptr;
    for (const auto& entry : kUntouchableAtStart)
        setObj(entry.id, false, entry.shown);
    runTimelineAction("AlienPatrol20");
}

void Stage20::step(float /*dt*/) {}

// ---- The steam.

void Stage20::updateSteamLoopSound()
{
    // Stops the old loop before deciding anything, so repeated calls can't leave two loops
    // playing. The decision depends on the particles' visibility and the current scene, so this
    // has to be called after either changes.
    SoundMgr::getInstance()->stopEffect(m_steamSoundId, "");
    m_steamSoundId = NO_SOUND;
    engine::Node* steam = m_model.getCsbNode("SteamParticle");
    if (steam != nullptr && steam->isVisible() && m_curScene == kSteamScene)
        m_steamSoundId = static_cast<unsigned int>(SoundMgr::getInstance()->playEffect("steam_loop.mp3", true));
}

// ---- The aliens.

bool Stage20::checkAlienFall()
{
    // Tells the caller that the alien wasn't over the trapdoor; nothing has been touched at this
    // point.
    if (!m_alienOverTrap)
        return false;
    engine::Node* alien = m_model.getCsbNode("S1AlienPatrol");
    if (alien != nullptr) {
        // Actions are stopped on the parent as well as on the alien, so that neither goes on
        // moving him while he falls.
        if (alien->getParent() != nullptr)
            alien->getParent()->stopAllActions();
        alien->stopAllActions();
    }
    runTimelineAction("FloorOpen");
    runTimelineAction("S1AlienFall");
    engine::Node* fallPoint = m_model.getCsbNode("AlienFallPT");
    if (alien != nullptr && fallPoint != nullptr) {
        // The cubic ease starts slowly and speeds up, as a falling body does. The sound waits for
        // the end of the move because it is next in the sequence.
        auto* fall = engine::Sequence::create(
            engine::EaseCubicActionIn::create(engine::MoveTo::create(kFallSeconds, fallPoint->getPosition())),
            engine::CallFunc::create([] { SoundMgr::getInstance()->playEffect("lid_hit_down.mp3"); }));
        // Spawn runs the drop and the quarter turn side by side; a sequence would turn him only
        // after he had landed.
        alien->runAction(engine::Spawn::create(fall, engine::RotateBy::create(kFallSeconds, kFallTurn)));
    }
    // Marked even if the alien or the fall point is missing. checkAlienShootInS1 reads this step
    // and then leaves the hero alone.
    doneStep("FALL_ALIEN");
    return true;
}

// Locks the stage and clears the hero's running orders before the new animation is bound, so that
// he doesn't walk on while staring.
void Stage20::freezeHero(const std::string& animation)
{
    m_isLock = true;
    cleanAI();
    actorBinding(animation, true);
}

engine::Node* Stage20::haltAlien(const std::string& name)
{
    engine::Node* alien = m_model.getCsbNode(name);
    if (alien == nullptr)
        return nullptr;
    // Replaces whatever mirroring the patrol left, so he faces the same way wherever he was
    // stopped.
    alien->setScaleX(1);
    if (alien->getParent() != nullptr)
        alien->getParent()->stopAllActions();
    alien->stopAllActions();
    return alien;
}

// Only prepares the shot and starts the alien's timeline. The bullet comes from a separate call to
// alienShootInS1.
void Stage20::checkAlienShootInS1()
{
    if (m_stepMgr.isDone("FALL_ALIEN"))
        return;
    freezeHero("ZarboSurprisedShort");
    setHeroScaleX(-1);
    haltAlien("S1AlienPatrol");
    runTimelineAction("S1AlienShoot");
}

void Stage20::checkAlienShootInS2()
{
    // A hidden hero isn't frozen and the alien isn't halted; touch alone is switched off, which
    // keeps the player from sending him out.
    if (isHeroInSpace(kHidingSpace)) {
        m_isTouchEnable = false;
        return;
    }
    freezeHero("ZarboSurprisedShort");
    setHeroScaleX(-1);
    haltAlien("S2Alien");
    runTimelineAction("S2AlienShoot");
}

void Stage20::alienShootInS1()
{
    alienShoot("S1AlienPatrol");
}

void Stage20::alienShootInS2()
{
    alienShoot("S2Alien");
}

// Needs the gun, the hero and a parent for each. If one is missing, no bullet flies and the
// failure dialog isn't started from here.
void Stage20::alienShoot(const std::string& alienName)
{
    engine::Node* gun = UIHelper::getChild(m_model.getCsbNode(alienName), "Gun");
    if (gun == nullptr || gun->getParent() == nullptr || m_actor == nullptr || m_actor->getParent() == nullptr)
        return;
    // The bullet becomes a child of the hero's parent, so its start, its target and its move are
    // all in one coordinate space.
    engine::Node* field = m_actor->getParent();
    auto* bullet = engine::Sprite::createWithSpriteFrameName("gun_01.png");
    // Falls back to an empty sprite when the frame can't be found. The bullet also carries the hit
    // and the failure, which must still happen.
    if (bullet == nullptr)
        bullet = engine::Sprite::create();
    bullet->setPosition(positionIn(gun, field));
    field->addChild(bullet, UIHelper::TOP_Z_ORDER);
    // Aims half the hero's height above his position: at (300, 100) with a height of 200 the
    // target is (300, 200). It is fixed on firing and doesn't follow him.
    const engine::Vec2 target = m_actor->getPosition() + engine::Vec2(0, m_actor->getContentSize().height / 2);
    // The time follows from the distance, which keeps the speed constant: 500 units take 0.5
    // seconds.
    const float seconds = bullet->getPosition().distance(target) * kBulletSecondsPerUnit;
    bullet->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, target),
                                               engine::CallFunc::create([this, bullet] {
                                                   // The bullet is hidden rather than removed, because
                                                   // the delay and the failure dialog are still to run
                                                   // in its own sequence.
                                                   bullet->setVisible(false);
                                                   actorBinding("ZarboBeshot", true);
                                               }),
                                               engine::DelayTime::create(kFailAfterHit),
                                               engine::CallFunc::create([this] { showFailedUI(); })));
}

// Doesn't use haltAlien, so the alien keeps the direction he is facing. The hero is frozen even
// when the alien node is missing.
void Stage20::alienFightInS2()
{
    freezeHero("ZarboSurprised");
    engine::Node* alien = m_model.getCsbNode("S2Alien");
    if (alien == nullptr || m_actor == nullptr)
        return;
    if (alien->getParent() != nullptr)
        alien->getParent()->stopAllActions();
    runTimelineAction("S2AlienRun");
    // The target is the hero's position at this moment, which holds because he was frozen above.
    // Both positions are used unconverted, so the two nodes need matching coordinate spaces.
    alien->runAction(engine::Sequence::create(createMoveTo(alien->getPosition(), m_actor->getPosition(),
                                                           kAlienRunSecondsPerUnit),
                                              engine::CallFunc::create([this, alien] {
                                                  // Ends whatever else still runs on the alien before
                                                  // he is hidden; the hero's "ZarboFight" animation
                                                  // then carries the scene.
                                                  alien->stopAllActions();
                                                  alien->setVisible(false);
                                                  actorBinding("ZarboFight", true);
                                              })));
}

// ---- Dialogs.

void Stage20::showComputerUI()
{
    // The first argument is the parent the dialog is added to. The one after the z-order goes to
    // the dialog itself, which reports back to the stage.
    openDialog<S20ComputerUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage20::showPaperUI()
{
    openDialog<S20PaperUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage20::showKeyboardUI()
{
    // Tells the keyboard whether the clock is already solved, so the clock's state has to be set
    // before this opens.
    openDialog<S20KeyboardUI>(this, DIALOG_Z_DEFAULT, this, m_clockDone);
}

void Stage20::showCoordinateUI()
{
    openDialog<S20CoordinateUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage20::showClockUI()
{
    openDialog<S20ClockUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage20::showMazeUI(bool first)
{
    openDialog<S20MazeUI>(this, DIALOG_Z_DEFAULT, this, first);
}

void Stage20::showPipeUI()
{
    // Opening can fail and leave the pointer null; the next call then tries again. A dialog that
    // exists is reused, which preserves it between showings.
    if (m_pipeUI == nullptr)
        m_pipeUI = openDialog<S20PipeUI>(this, DIALOG_Z_DEFAULT, this);
    if (m_pipeUI != nullptr)
        m_pipeUI->showAction();
}

void Stage20::showPrinterUI()
{
    openDialog<S20PrinterUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage20::showPianoUI()
{
    // The piano is told whether the music has been put in place, read from the step rather than
    // from a field of its own.
    openDialog<S20PianoUI>(this, DIALOG_Z_DEFAULT, this, m_stepMgr.isDone("PUT_MUSIC"));
}

void Stage20::showNavigationUI()
{
    openDialog<S20NavigationUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage20::showElementUI()
{
    openDialog<S20ElementUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage20::showThreePuzzleUI(int variant)
{
    // The variant chooses the board, and threePuzzleCompleted gets a variant back so that a failed
    // board can be reopened.
    openDialog<S20ThreePuzzleUI>(this, DIALOG_Z_DEFAULT, this, variant);
}
