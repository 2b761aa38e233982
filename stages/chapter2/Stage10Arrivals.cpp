// Stage 10's touches and arrivals: the pots on the chain, the doors and the
// mirror between the scenes, the marks, the statue pushed onto the plate,
// the climbs, the rail room's buttons and the dialogs the objects open.

#include "stages/chapter2/Stage10.h"

#include "stages/chapter2/S10ArrowUI.h"
#include "stages/chapter2/S10CatchUI.h"
#include "stages/chapter2/S10MoseInputUI.h"
#include "stages/chapter2/S10MoseZoomUI.h"
#include "stages/chapter2/S10MusicUI.h"
#include "stages/chapter2/S10QuestionUI.h"
#include "stages/chapter2/S10SpringUI.h"
#include "stages/chapter2/S10SunCircleUI.h"
#include "stages/chapter2/S10SwapUI.h"
#include "stages/chapter2/S10WaterUI.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/MoveActions.h"

#include <initializer_list>

namespace {

// The frame events have a constant of the same name for the same m_waterSoundId loop; change both
// together, or the water sounds different after the statue's scene.
constexpr const char* kWaterSound = "water_loop.mp3";
constexpr const char* kChainSound = "try_chain.mp3";
constexpr const char* kPushSound = "stone_move_long.mp3";
// The hero's pose at every button, switch and mark.
constexpr const char* kTouchPose = ANIM_ZARBO_TOUCH;
constexpr const char* kMirrorPose = ANIM_ZARBO_INTO_MIRROR;
// The statue and the hero move onto the plate together.
constexpr float kPushSeconds = 2;
// Pushing, the hero faces the statue on his left.
constexpr float kFacingLeft = 1;

bool isOneOf(int space, std::initializer_list<int> spaces)
{
    for (int each : spaces)
        if (each == space)
            return true;
    return false;
}

} // namespace

bool Stage10::sceneObjTouchBegan(SceneObj* obj)
{
    // Noted at the touch because the walk can change the hero's space before arriveAtClimb reads
    // it. Without an actor it is 0, which none of the climb lists contains.
    m_touchSpace = m_actor != nullptr ? m_actor->curSpace : 0;
    // From QUESTION_ERROR on, a touch on the statue sends the hero to PushStatuePT instead, so the
    // arrival reaches checkSceneObj under that id and starts the push.
    if (obj->obj.ID == "Statue1" && m_stepMgr.isDone("QUESTION_ERROR")) {
        searchPath("PushStatuePT");
        obj->touchBegan();
        return false;
    }
    // From the upper floor or the rope's top, with the bricks in place, the touch leads to
    // GoOnLiftPT. In other cases the lift is handled like an ordinary object.
    if (obj->obj.ID == "Lifer" && isOneOf(m_touchSpace, {UPPER_FLOOR_SPACE, ROPE_TOP_SPACE}) &&
        m_stepMgr.isDone("BRICK_ON_LIFT")) {
        searchPath("GoOnLiftPT");
        obj->touchBegan();
        return false;
    }
    return true;
}

// Runs the action for the object the hero has arrived at, chosen by its id; an id without a branch
// does nothing. Several branches only start a timeline, and the rest of their work waits in
// timelineEventCallback.
void Stage10::checkSceneObj(SceneObj* obj)
{
    if (obj->obj.ID == "Chain") {
        // The chain holds one pot at a time: a hanging pot must come off before another can go on.
        if (!m_potOnChain.empty())
            pickPot();
        else
            usePot();
    } else if (obj->obj.ID == "DoorSwitch") {
        showCatchUI();
    } else if (obj->obj.ID == "S1ToS2Door" || obj->obj.ID == "S2ToS1Door" || obj->obj.ID == "BrokenMirror" ||
               obj->obj.ID == "S1ToS4Door" || obj->obj.ID == "S4ToS1Door" || obj->obj.ID == "S3ToS1Door") {
        arriveAtPassage(obj);
    } else if (obj->obj.ID == "mark1") {
        activeMark("Mark1", "ACTIVE_MARK_1", obj);
    } else if (obj->obj.ID == "mark2") {
        activeMark("Mark2", "ACTIVE_MARK_2", obj);
    } else if (obj->obj.ID == "mark3") {
        activeMark("Mark3", "ACTIVE_MARK_3", obj);
    } else if (obj->obj.ID == "TwoCups") {
        addDialog<S10WaterUI>();
    } else if (obj->obj.ID == "WallPainting") {
        addDialog<S10SwapUI>();
    } else if (obj->obj.ID == "PlatformStick" || obj->obj.ID == "BBT_L" || obj->obj.ID == "BBT_R" ||
               obj->obj.ID == "CBT" || obj->obj.ID == "ABT") {
        arriveAtRailButton(obj);
    } else if (obj->obj.ID == "FBT") {
        addDialog<S10ArrowUI>();
    } else if (obj->obj.ID == "EBT") {
        actorBinding(kTouchPose, true);
        setObj("EBT", false, true);
        runTimelineAction("WallOpen");
        runTimelineAction("Swich4Run");
        doneStep("OPEN_RING_WALL");
        setObj("Ring", true, true);
    } else if (obj->obj.ID == "PushStatuePT") {
        pushStatue();
        enableTeleporter("TP11To12", true);
        // Recorded as soon as the push begins, not when it ends, so updateStairs is already out of
        // play and cannot run StairDown during the two seconds of pushing.
        doneStep("PUSH_STATUE");
    } else if (obj->obj.ID == "Statuewithcane") {
        addDialog<S10QuestionUI>();
    } else if (obj->obj.ID == "PropStick") {
        pullStick();
    } else if (obj->obj.ID == "Brick_1" || obj->obj.ID == "Brick_2") {
        arriveAtBrick();
    } else if (obj->obj.ID == "Bigsun" && m_stepMgr.isDone("INSTALL_RING")) {
        // Before the ring the remaining ids are tested on and none is the sun.
        showSunUI();
    } else if (obj->obj.ID == "GoOnLiftPT") {
        // The hero stays hidden during the ride; LifterDownEndCallBack shows him again on the lift
        // and sends him on to GetDownLiftPT.
        setHeroVisible(false);
        runTimelineAction("LiftMoveDown");
    } else if (obj->obj.ID == "GetDownLiftPT") {
        runTimelineAction("LiftMoveUp");
    } else if (obj->obj.ID == "S4WallBT") {
        actorBinding(kTouchPose, true);
        setObj("S4WallBT", false, true);
        runTimelineAction("CoffinMove");
        doneStep("PUSH_COFFIN");
    } else if (obj->obj.ID == "Woodpecker") {
        showSpringUI();
    } else if (obj->obj.ID == "Goblet") {
        addDialog<S10MusicUI>();
    } else if (obj->obj.ID == "WallCode") {
        addDialog<S10MoseInputUI>();
    } else if (obj->obj.ID == "MonkeyRope") {
        // ClimbJumpEndCallBack ends the climb by showing the hero at the top of the rope.
        newActorTimelineNode("ZarboClimbRope");
    } else if (obj->obj.ID == "Mose") {
        addDialog<S10MoseZoomUI>();
    } else if (obj->obj.ID == "Chest") {
        runTimelineAction("ZarboIntoFinalDoor");
        setHeroVisible(false);
        // Locked while the closing animation runs; FinalDoorEndCallBack then calls
        // showSuccessedUI.
        m_isLock = true;
        doneStep("CLICK_CHEST");
    } else if (obj->obj.ID == "S1Ladder" || obj->obj.ID == "BigBean" || obj->obj.ID == "S2Ladder") {
        arriveAtClimb(obj);
    }
}

// Three of the six passages wait for a step: PUZZLE_CATCH_GAME, INSTALL_MIRROR or INSTALL_SUN.
// Arriving before that does nothing. The ways back to scene 1 have no condition.
void Stage10::arriveAtPassage(SceneObj* obj)
{
    if (obj->obj.ID == "S1ToS2Door") {
        if (m_stepMgr.isDone("PUZZLE_CATCH_GAME"))
            toScene2();
    } else if (obj->obj.ID == "S2ToS1Door") {
        chgScene(1);
        // Undoes putHeroBelow from toScene2, which would otherwise leave the hero at the depth
        // chosen for the sunshine.
        setHeroZ(Actor::HERO_Z_ORDER);
        // The stop must come before the reset, because the id is the only handle on the running
        // loop.
        stopLoop(m_waterSoundId);
        m_waterSoundId = NO_SOUND;
    } else if (obj->obj.ID == "BrokenMirror") {
        // The end of the pose changes the scene.
        if (m_stepMgr.isDone("INSTALL_MIRROR"))
            actorBinding(kMirrorPose, true);
    } else if (obj->obj.ID == "S1ToS4Door") {
        if (m_stepMgr.isDone("INSTALL_SUN"))
            chgScene(4);
    } else if (obj->obj.ID == "S4ToS1Door") {
        chgScene(1);
        setHeroZ(Actor::HERO_Z_ORDER);
    } else if (obj->obj.ID == "S3ToS1Door") {
        // Uses the same pose as the mirror in the hall, so the same end event serves both ways: it
        // picks scene 3 when the current scene is 1, and scene 1 otherwise.
        actorBinding(kMirrorPose, true);
        setHeroZ(Actor::HERO_Z_ORDER);
    }
}

void Stage10::arriveAtRailButton(SceneObj* obj)
{
    actorBinding(kTouchPose, true);
    // The stick does not move the platform yet. Its timeline reports EngageEndCallBack, and only
    // then does activePlatform look for a ride.
    if (obj->obj.ID == "PlatformStick")
        runTimelineAction("MobileEngage");
    else if (obj->obj.ID == "BBT_L")
        touchBLeftBT();
    else if (obj->obj.ID == "BBT_R")
        touchBRightBT();
    else if (obj->obj.ID == "CBT")
        touchCBT();
    else if (obj->obj.ID == "ABT")
        touchABT();
}

void Stage10::arriveAtClimb(SceneObj* obj)
{
    if (obj->obj.ID == "S1Ladder") {
        // Only a touch made from below climbs on: from space 12 the hero continues to TP13To14,
        // while a touch from 14 ends here. The two other climbs work the same way with their own
        // spaces.
        if (!isOneOf(m_touchSpace, {HALL_SPACE, 12, 13}))
            return;
        m_isTouchEnable = false;
        gotoSceneObj("TP13To14");
    } else if (obj->obj.ID == "BigBean") {
        if (!isOneOf(m_touchSpace, {20, 21}))
            return;
        m_isTouchEnable = false;
        gotoSceneObj("TP21To22");
    } else if (obj->obj.ID == "S2Ladder") {
        // Space 22 counts here but not for the bean, since the bean leads up to 22 and this ladder
        // starts from there.
        if (!isOneOf(m_touchSpace, {20, 21, 22}))
            return;
        m_isTouchEnable = false;
        gotoSceneObj("TP22To23");
    }
}

void Stage10::pullStick()
{
    actorBinding(kTouchPose, true);
    // The count is read before it goes up, so pulls one to three see 0, 1 and 2 and run their
    // timelines. The fourth sees 3 and hands over the stick.
    switch (m_stickPulls++) {
    case 0:
        runTimelineAction("PullGearRight");
        break;
    case 1:
        runTimelineAction("PullGearLeft");
        break;
    case 2:
        runTimelineAction("GearBroken");
        break;
    default:
        giveProp("Stick");
        setObj("PropStick", false, false);
        break;
    }
}

void Stage10::arriveAtBrick()
{
    // It takes two arrivals: the first needs the bone selected and brings the bricks down, the
    // second takes them. Both bricks become the single prop Brick, whose use later shows two
    // bricks on the lift.
    if (m_model.isPropActive("Bone")) {
        runTimelineAction("BrickFall");
        useProp("Bone", false);
        doneStep("USE_BONE");
    } else if (m_stepMgr.isDone("USE_BONE")) {
        setObj("Brick_1", false, false);
        setObj("Brick_2", false, false);
        giveProp("Brick");
        doneStep("PICK_BRICK");
    }
}

void Stage10::pickPot()
{
    giveProp(m_potOnChain);
    if (m_potOnChain == "SmallPot")
        runTimelineAction("SmallPotOff");
    else if (m_potOnChain == "MiddlePot")
        runTimelineAction("MiddlePotOff");
    // Cleared last, since giveProp and both comparisons still read it. Empty, it sends the next
    // arrival at the chain to usePot.
    m_potOnChain.clear();
    SoundMgr::getInstance()->playEffect(kChainSound);
}

void Stage10::usePot()
{
    Prop* pot = m_model.getActiveProp();
    if (pot == nullptr)
        return;
    // Any other selected prop is left alone, and the chain stays empty.
    if (pot->def.ID != "SmallPot" && pot->def.ID != "MiddlePot" && pot->def.ID != "LargePot")
        return;
    // Kept so that pickPot can give the same pot back; the timeline that hangs it is run by
    // usePropCallback.
    m_potOnChain = pot->def.ID;
    useProp(pot, false);
}

void Stage10::showCatchUI()
{
    addDialog<S10CatchUI>();
}

void Stage10::toScene2()
{
    chgScene(2);
    putHeroBelow("Sunshine");
    playLoop(m_waterSoundId, kWaterSound);
}

void Stage10::showSunUI()
{
    addDialog<S10SunCircleUI>(true);
}

void Stage10::showSpringUI()
{
    addDialog<S10SpringUI>(m_stepMgr.isDone("INSTALL_SPRING"));
}

void Stage10::activeMark(const std::string& timeline, const std::string& step, SceneObj* obj)
{
    // A mark counts once, so it takes no further touches.
    obj->touchable = false;
    if (obj->obj.node != nullptr)
        obj->obj.node->setVisible(true);
    runTimelineAction(timeline);
    // The step must be recorded before isAllMarkActivated is asked, or the last mark would not
    // count itself. With marks 1 and 3 lit, pressing 2 completes the set and opens the roof; the
    // order of pressing does not matter.
    doneStep(step);
    actorBinding(kTouchPose, true);
    if (isAllMarkActivated())
        runTimelineAction("RoofSlideAway");
}

bool Stage10::isAllMarkActivated() const
{
    return m_stepMgr.isDone("ACTIVE_MARK_1") && m_stepMgr.isDone("ACTIVE_MARK_2") &&
           m_stepMgr.isDone("ACTIVE_MARK_3");
}

void Stage10::pushStatue()
{
    actorBinding(ANIM_ZARBO_PUSH, true);
    setHeroScaleX(kFacingLeft);
    setObj("Statue1", false, true);
    engine::Node* plate = m_model.getCsbNode("StairSwitch");
    SceneObj* statue = m_model.getSceneObj("Statue1");
    // If a node is missing, only the movement is skipped; the delayed part below still raises the
    // stairs and gives touch back.
    if (plate != nullptr && statue != nullptr && statue->obj.node != nullptr) {
        // Only the horizontal gap counts, and hero and statue share it, so their distance stays
        // the same. A plate at 300 and a statue at 420 give -120: both slide 120 to the left.
        const engine::Vec2 push(plate->getPositionX() - statue->obj.node->getPositionX(), 0);
        if (m_actor != nullptr)
            m_actor->runAction(engine::MoveBy::create(kPushSeconds, push));
        statue->obj.node->runAction(engine::MoveBy::create(kPushSeconds, push));
    }
    // Waits exactly as long as the movement, so the stairs rise when the statue reaches the plate.
    // A different time here would part the two.
    runDelayed(kPushSeconds, [this] {
        runTimelineAction("StairUp");
        runTimelineAction("WallArrow");
        actorRestoreNormalPose();
        m_isTouchEnable = true;
    });
    SoundMgr::getInstance()->playEffect(kPushSound);
}
