// Stage 19: what a touch starts and what the hero's arrival at an object
// does, the doors, the lift rides, the switch roll and the shot at the
// alien.

#include "stages/chapter4/Stage19.h"

#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"

#include <vector>

namespace {

// The door sequences' steps, from the door's opening.
constexpr float kIntoTheDoor = 0.8f;
// Counted from the step before it, not from the opening: 0.8 + 1.2 puts the second step at 2 s.
constexpr float kOutOfTheDoor = 1.2f;
// Also counted from the step before: 2 + 0.8 puts the last step at 2.8 s.
constexpr float kDoorClosed = 0.8f;
constexpr float kLiftRideDelay = 2.0f / 3.0f;
constexpr float kSwitchRollSeconds = 1;
constexpr float kLift3Delay = 1;
constexpr int kTopZ = UIHelper::TOP_Z_ORDER;

constexpr int kSpaceBelowLift3 = 30;
constexpr int kSpaceGarden = 50;
constexpr int kSpaceChomper = 54;

} // namespace

// Returns false only where it has already sent the hero to a special point; any other touch
// returns true. Where it returns false it also calls the object's touchBegan, so the arrival code
// has to call touchEnd on that object later.
bool Stage19::sceneObjTouchBegan(SceneObj* obj)
{
    // The space is noted when the touch begins because the hero may stand elsewhere by the time he
    // arrives. The ladder branches (CompleteLadders, Ladder51) read it then to tell from which end
    // he was sent. It is 0 without an actor.
    m_touchSpace = m_actor != nullptr ? m_actor->curSpace : 0;
    if (m_touchSpace == kSpaceGarden)
        setHeroZ(kTopZ);
    const std::string& id = obj->obj.ID;
    // The gun can only be aimed while the alien rests at one end of his walk. The frame events in
    // onAlienEvent keep m_alienStandSide up to date, and between the two ends this branch sets no
    // path.
    if (id == "AlienPatrol" && m_model.isPropActive("GravitationGun")) {
        if (m_alienStandSide != ALIEN_STANDS_LEFT && m_alienStandSide != ALIEN_STANDS_RIGHT)
            return true;
        obj->touchBegan();
        // The point is picked from the side he stands on now. He may walk on before the hero gets
        // there, so arriveInScene4 compares the side again before the shot.
        searchPath(m_alienStandSide == ALIEN_STANDS_RIGHT ? "ShotAlienRPoint" : "ShotAlienLPoint");
        return false;
    }
    if (id == "LeftFlower" && m_model.isPropActive("HypnoticCrowBow")) {
        gotoSceneObj("ShootPT");
        obj->touchBegan();
        return false;
    }
    // The blade works only when the touch came from the chomper's own space, 54; from elsewhere
    // the touch goes the ordinary way.
    if (id == "Chomper" && m_model.isPropActive("LaserBlade") && m_touchSpace == kSpaceChomper) {
        gotoSceneObj("KillChomperPT");
        obj->touchBegan();
        return false;
    }
    if (id == "IronAlbum" && m_model.isPropActive("HammerCharged")) {
        searchPath("UseHammerPT");
        obj->touchBegan();
        return false;
    }
    if (id == "DoorCharger" && m_model.isPropActive("HammerCharged") && m_touchSpace == 20) {
        searchPath("ChargePT");
        obj->touchBegan();
        return false;
    }
    return true;
}

// The first handler that knows the ID ends the search. None of them looks at the current scene, so
// an ID must belong to one handler only: if two listed it, the earlier would take it. An ID that
// nobody knows is ignored.
void Stage19::checkSceneObj(SceneObj* object)
{
    if (arriveInScene1(object) || arriveInScene2(object) || arriveInScene3(object) || arriveInScene4(object))
        return;
    arriveInScene5(object);
}

// True means that the ID is known, not that something happened: Lift1 without its power still
// returns true, which keeps the later handlers from being asked.
bool Stage19::arriveInScene1(SceneObj* object)
{
    SceneObj::Obj& obj = object->obj;
    if (obj.ID == "Door4") {
        enterDonwstairsDoorInS1();
    } else if (obj.ID == "Door3") {
        enterUptairsDoorInS1();
    } else if (obj.ID == "Hexagonal") {
        showHexagonUI();
    } else if (obj.ID == "TP10To13") {
        // A shut door until the first arrival opens it.
        if (obj.isTPEnable) {
            // The first arrival only enables the teleporter and plays the opening; the hero passes
            // on a later arrival, when isTPEnable is already true.
            passTeleporter(object);
        } else {
            obj.isTPEnable = true;
            runTimelineAction("AlienDoor1Open");
        }
    } else if (obj.ID == "TP13To10" || obj.ID == "TP20To21" || obj.ID == "TP21To20") {
        passTeleporter(object);
    } else if (obj.ID == "Lift1") {
        // A ride takes two arrivals: the one at the lift sends the hero on to the use point, and
        // the one at the use point starts the timeline.
        if (m_stepMgr.isDone("PUZZLE_PCB"))
            gotoSceneObj("UseScene1LiftPoint");
    } else if (obj.ID == "UseScene1LiftPoint") {
        // ElevatorStop3 means that the next ride goes up. Lift 1 begins there, so its first ride
        // is AlienLift1Up; that ends with ElevatorStop1, and the next one is AlienLift1Down.
        doElevatorAction(m_lift1State == ElevatorStop3 ? "AlienLift1Up" : "AlienLift1Down");
    } else if (obj.ID == "CircuitBoard") {
        showPCBUI();
    } else if (obj.ID == "Scene1ToScene2") {
        chgScene(2);
    } else {
        return false;
    }
    return true;
}

bool Stage19::arriveInScene2(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "LiftScene2Stick") {
        gotoSceneObj("UseScene2LiftPoint");
    } else if (obj.ID == "UseScene2LiftPoint") {
        // Lift 2 begins at ElevatorStop1, unlike the other lifts, so its first ride goes down.
        doElevatorAction(m_lift2State == ElevatorStop3 ? "AlienLift2Up" : "AlienLift2Down");
    } else if (obj.ID == "Scene2ToScene1") {
        chgScene(1);
    } else if (obj.ID == "GravityButton") {
        actorBinding("ZarboTouch", true);
        // onHallEvent counts from this zero. Without the reset a second press would start with a
        // used-up count and the pad would blow once instead of twice.
        m_inflationCount = 0;
        runTimelineAction("InflationWork");
    } else if (obj.ID == "CompleteLadders") {
        // Only a touch from the landing takes the hero down.
        if (m_touchSpace == 22) {
            m_isTouchEnable = false;
            gotoSceneObj("TP22To20PT");
        }
    } else if (obj.ID == "ThorHammer") {
        // Until the lock's puzzle is done the hammer stays where it is. The ID is still known,
        // hence true.
        if (!m_stepMgr.isDone("PUZZLE_HAMMER_UI"))
            return true;
        giveProp("ThorHammer");
        retireObj(object);
    } else if (obj.ID == "Charger") {
        if (m_model.isPropActive("ThorHammer")) {
            useProp("ThorHammer", false);
            hideDialogue();
        }
    } else if (obj.ID == "HammerMechinism") {
        showHammerMechanismUI();
    } else if (obj.ID == "LadderButton") {
        doneStep("PUT_DOWN_STAIR");
        actorBinding("ZarboTouch", true);
        revealObj(object);
        runTimelineAction("AlienFlodLadderDown");
    } else if (obj.ID == "FloatSwitch") {
        revealObj(object);
        runTimelineAction("FloatSwitchWork");
        actorBinding("ZarboTouch", true);
        doneStep("PUSH_BRIDGE_SWITCH");
    } else if (obj.ID == "ChargePT") {
        arriveAtChargePoint(object);
    } else if (obj.ID == "S2ToS3Door") {
        if (m_stepMgr.isDone("POWER_DOOR"))
            enterDoorInS2();
    } else if (obj.ID == "LiftSwitch") {
        actorBinding("ZarboTouch", true);
        revealObj(object);
        runTimelineAction("LiftSwitchWork");
        doneStep("PUSH_LIFT_SWITCH");
    } else if (obj.ID == "UseHammerPT") {
        if (SceneObj* album = m_model.getSceneObj("IronAlbum")) {
            // Ends the touch that sceneObjTouchBegan started on the album; the hero was sent to
            // this point instead of the album, so the album has to be fetched by its ID. Without
            // an album the flight still runs.
            album->touchEnd();
            revealObj(album);
        }
        runTimelineAction("AlbumEnd");
        newActorTimelineNode("ZarboFlyHammer");
    } else {
        return false;
    }
    return true;
}

// The guard comes first because the point can do its work only while the charged hammer is in
// hand; without it nothing is spent and no step is marked.
void Stage19::arriveAtChargePoint(SceneObj* object)
{
    if (!m_model.isPropActive("HammerCharged"))
        return;
    revealObj(object);
    useProp("HammerCharged", false);
    newActorTimelineNode("ZarboChargeDoor");
    clearIntro("S2ToS3Door");
    SceneObj* charger = m_model.getSceneObj("DoorCharger");
    revealObj(charger);
    // revealObj accepts a missing object, but this call needs its own check. It closes the touch
    // that sceneObjTouchBegan opened on the charger.
    if (charger != nullptr)
        charger->touchEnd();
    hideDialogue();
    // This step is what lets the arrival at S2ToS3Door call enterDoorInS2.
    doneStep("POWER_DOOR");
}

bool Stage19::arriveInScene3(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "FormulaBoard") {
        showPotionUI();
    } else if (obj.ID == "Switch1" || obj.ID == "Switch2" || obj.ID == "Switch3Installed") {
        rollSwitch(object);
        // Anything that is not Switch1 or Switch2 here is Switch3Installed. The jar is used
        // without a check, so all three jars must be built before a switch can be reached.
        PotionNode* jar = obj.ID == "Switch1"   ? m_potionNode1.get()
                          : obj.ID == "Switch2" ? m_potionNode2.get()
                                                : m_potionNode3.get();
        // An open tap shuts and shows its pipe; a shut one opens.
        showNode(jar->pipe, jar->isOpen);
        // The flip has to follow showNode, which takes the old value. An open tap (true) gets its
        // pipe shown and then becomes false; flipped first, the pipe would show for open taps.
        jar->isOpen = !jar->isOpen;
    } else if (obj.ID == "Button1" || obj.ID == "Button3") {
        PotionNode* jar = obj.ID == "Button1" ? m_potionNode1.get() : m_potionNode3.get();
        // A toggle: a second press makes the jar refuse the mix again. The step below is marked on
        // each press, whichever way the lamp goes.
        jar->setDestOn(!jar->isDestOn);
        actorBinding("ZarboTouch", true);
        doneStep(obj.ID == "Button1" ? "OPEN_JAR_1" : "OPEN_JAR_3");
    } else if (obj.ID == "S3ToS2Door") {
        enterDoorInS3();
    } else if (obj.ID == "AlienLift3") {
        rideAlienLift3();
    } else if (obj.ID == "HoleToScene4") {
        chgScene(4);
    } else if (obj.ID == "AlienFormula") {
        showFormulaUI();
    } else {
        return false;
    }
    return true;
}

void Stage19::rideAlienLift3()
{
    m_isTouchEnable = false;
    actorBinding("ZarboTouch", true);
    // The direction is read when the delay ends, not when the ride is asked for: in space 30 the
    // lift goes up, anywhere else down. Touch is already off, so no new touch can send the hero
    // away during that second.
    runDelayed(kLift3Delay, [this] {
        setHeroVisible(false);
        const bool below = isHeroInSpace(kSpaceBelowLift3);
        runTimelineAction(below ? "AlienLift3uP" : "AlienLift3Down");
    });
}

bool Stage19::arriveInScene4(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "AlienLift4") {
        // Touch goes off before the walk, so that the hero can't be sent elsewhere between the
        // lift and its use point.
        m_isTouchEnable = false;
        gotoSceneObj("UseScene4RLiftPoint");
    } else if (obj.ID == "UseScene4RLiftPoint") {
        rideScene4Lift(RIGHT_SCENE4_LIFT, m_lift4State, "AlienLift4Up", "AlienLift4Down");
    } else if (obj.ID == "AlienLift5") {
        m_isTouchEnable = false;
        gotoSceneObj("UseScene4LLiftPoint");
    } else if (obj.ID == "UseScene4LLiftPoint") {
        rideScene4Lift(LEFT_SCENE4_LIFT, m_lift5State, "AlienLift5Up", "AlienLift5Down");
    } else if (obj.ID == "TransiferOrgan") {
        showTransiferOrganUI();
    } else if (obj.ID == "Delivery1") {
        if (m_stepMgr.isDone("ENGAGE_TRANSFER")) {
            m_isTouchEnable = false;
            gotoSceneObj("DeliveryDownPoint");
        }
    } else if (obj.ID == "DeliveryDownPoint" || obj.ID == "DeliveryUpPoint") {
        // The tube's ride is carried by frame events from here: onLiftEvent puts the hero behind
        // the tube, hides him, shows him at the other end and turns touch on again.
        m_isTouchEnable = false;
        setHeroScaleX(FACE_LEFT);
        runTimelineAction(obj.ID == "DeliveryDownPoint" ? "AlienDelivery41Open" : "AlienDelivery42Open");
    } else if (obj.ID == "Delivery2") {
        m_isTouchEnable = false;
        gotoSceneObj("DeliveryUpPoint");
    } else if (obj.ID == "Button") {
        if (m_stepMgr.isDone("INSERT_CHIP"))
            pressRedButton(object);
    } else if (obj.ID == "LenBox") {
        if (!m_model.isPropActive("GreenGun"))
            return true;
        // The gun is spent here, before the walk to ShotBoxPoint. The box is made untouchable as
        // well, so the shot can't be ordered twice.
        erasePropWithoutAnyEffect("GreenGun");
        m_isTouchEnable = false;
        revealObj(object);
        gotoSceneObj("ShotBoxPoint");
        doneStep("SHOOT_BOX");
    } else if (obj.ID == "ShotBoxPoint") {
        m_isTouchEnable = false;
        setHeroScaleX(FACE_RIGHT);
        // The timeline stands in for the hero while he is hidden; ZarboShootBoxEndCallBack brings
        // him back and turns touch on.
        newTimelineNode(m_actor != nullptr ? m_actor->getParent() : nullptr, kTopZ, "ZaarboShootBox");
        setHeroVisible(false);
    } else if (obj.ID == "ShotAlienLPoint" || obj.ID == "ShotAlienRPoint") {
        object->touchEnd();
        const bool left = obj.ID == "ShotAlienLPoint";
        // If the alien has left this side during the walk, nothing is fired and the gun stays with
        // the hero.
        if (m_alienStandSide == (left ? ALIEN_STANDS_LEFT : ALIEN_STANDS_RIGHT))
            doShotAlien(left ? "ZarboShotLeftAlien" : "ZarboShotRightAlien");
    } else if (obj.ID == "IronManSuit") {
        doneStep("PUT_IRONMAN_ON");
        putHeroBelow("Cage2");
        runTimelineAction("CageDoorClose");
    } else if (obj.ID == "AlienTelescope") {
        if (m_stepMgr.isDone("USE_LEN"))
            showTelescopeUI();
    } else if (obj.ID == "StarComputer") {
        if (!m_stepMgr.isDone("PUZZLE_COMPUTER"))
            showStarComputerUI();
    } else if (obj.ID == "HoleToScence3") {
        chgScene(3);
    } else {
        return false;
    }
    return true;
}

// The lift must be noted before doElevatorAction runs, which reads it to choose the hero's facing.
// elevatorEndAction later uses it to tell lift 4 from lift 5, as both ride in scene 4.
void Stage19::rideScene4Lift(int lift, ElevatorState state, const char* up, const char* down)
{
    m_scene4Lift = lift;
    doElevatorAction(state == ElevatorStop3 ? up : down);
}

void Stage19::pressRedButton(SceneObj* object)
{
    actorBinding("ZarboTouch", true);
    doneStep("CLICK_RED_BUTTON");
    // The button stays in view but can't be touched again, so the cages open once.
    revealObj(object);
    runTimelineAction("CageDoorOpen");
    runTimelineAction("Cage1Open");
    runTimelineAction("Cage3Open");
    setObj("IronManSuit", true, true);
    setObj("IronManSuit1", true, true);
    setObj("IronManSuit2", true, true);
    setObj("Cage1", false, true);
    setObj("Cage2", false, true);
    setObj("Cage3", false, true);
}

bool Stage19::arriveInScene5(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "Ladder51") {
        // Only a touch made in space 51 leads up the ladder; from another space the arrival does
        // nothing more.
        if (m_touchSpace == 51) {
            m_isTouchEnable = false;
            gotoSceneObj("TP51To52PT");
        }
    } else if (obj.ID == "ShootPT") {
        shootFlower();
    } else if (obj.ID == "TP51To52PT") {
        putHeroBelow("Floor2InS5");
    } else if (obj.ID == "TP52To51") {
        // Undoes the putHeroBelow made at TP51To52PT on the way up.
        setHeroZ(kTopZ);
    } else if (obj.ID == "LiftInScene5Stick") {
        gotoSceneObj("UseScene5LiftPoint");
    } else if (obj.ID == "UseScene5LiftPoint") {
        doElevatorAction(m_lift6State == ElevatorStop3 ? "AlienLift6Up" : "AlienLift6Down");
    } else if (obj.ID == "TP50To51") {
        // The flower bars the way: the hero is walked back to BackPTInS5.
        // LeftFlowerScareEndCallBack later sets the flower's two flags to true again.
        setObj("LeftFlower", false, true);
        runTimelineAction("LeftFlowerBlock");
        gotoSceneObj("BackPTInS5");
        setHeroScaleX(FACE_RIGHT);
    } else if (obj.ID == "TP54To55") {
        actorBinding("ZarboSurprisedShort", true);
        runTimelineAction("ChomperEat");
    } else if (obj.ID == "KillChomperPT") {
        killChomper();
    } else if (obj.ID == "ChaliceCabinet") {
        actorBinding("ZarboTouch", true);
        revealObj(object);
        runTimelineAction("ChaliceWindowOpen");
    } else if (obj.ID == "Ladder52") {
        // Both steps are needed, in either order. With just one done the ladder does nothing, and
        // the success dialog comes only on arrival at CompletedPT.
        if (m_stepMgr.isDone("KILL_CHOMPER") && m_stepMgr.isDone("PICK_GRAIL")) {
            m_isLock = true;
            gotoSceneObj("CompletedPT");
            hideDialogue();
        }
    } else if (obj.ID == "CompletedPT") {
        showSuccessedUI();
    } else {
        return false;
    }
    return true;
}

void Stage19::shootFlower()
{
    mergeObj(50, 51);
    newActorTimelineNode("ZarboShootFlower");
    useProp("HypnoticCrowBow", false);
    SceneObj* flower = m_model.getSceneObj("LeftFlower");
    if (flower != nullptr)
        flower->touchEnd();
    revealObj(flower);
    setHeroScaleX(FACE_RIGHT);
}

// The hero is hidden during the fight and comes back in space 54, when ZarboLaserEndCallBack calls
// showActor.
void Stage19::killChomper()
{
    setHeroVisible(false);
    mergeObj(55, 54);
    SceneObj* chomper = m_model.getSceneObj("Chomper");
    revealObj(chomper);
    if (chomper != nullptr)
        chomper->touchEnd();
    useProp("LaserBlade", false);
    SoundMgr::getInstance()->playEffect("drum_roll.mp3");
    runTimelineAction("ChomperKillled");
}

// ---- Doors.

void Stage19::enterDoor(const char* opening, const char* door, const std::function<void()>& atTwo,
                        const std::function<void()>& atTwoPointEight)
{
    // Touch goes off here and is not turned on again by this method; one of the two callbacks has
    // to do it, or the stage stays deaf after the door.
    m_isTouchEnable = false;
    runTimelineAction(opening);
    // The name is copied into a string that the step below keeps, since that step runs 0.8 s after
    // this method has returned.
    const std::string doorName = door;
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::DelayTime::create(kIntoTheDoor),
        engine::CallFunc::create([this, doorName] { putHeroBelow(doorName); }),
        engine::DelayTime::create(kOutOfTheDoor), engine::CallFunc::create(atTwo)};
    // A caller without a last step passes nullptr, which makes an empty function. Calling that
    // would throw, so the sequence then ends at 2 s.
    if (atTwoPointEight) {
        steps.push_back(engine::DelayTime::create(kDoorClosed));
        steps.push_back(engine::CallFunc::create(atTwoPointEight));
    }
    runAction(engine::Sequence::create(steps));
}

void Stage19::enterDonwstairsDoorInS1()
{
    // While the hero is behind the first door he is moved to space 11 and placed below the second
    // door, which is opening. Only at 2.8 s does he come to the front and touch return.
    enterDoor(
        "Elevator1Open", "Elevator1Node",
        [this] {
            runTimelineAction("Elevator2Open");
            showActor(11, "PT_1_2");
            putHeroBelow("Elevator2Node");
        },
        [this] {
            m_isTouchEnable = true;
            setHeroZ(kTopZ);
        });
}

void Stage19::enterUptairsDoorInS1()
{
    enterDoor(
        "Elevator2Open", "Elevator2Node",
        [this] {
            runTimelineAction("Elevator1Open");
            showActor(10, "PT_1_1");
            putHeroBelow("Elevator1Node");
        },
        [this] {
            m_isTouchEnable = true;
            setHeroZ(kTopZ);
        });
}

void Stage19::enterDoorInS2()
{
    // The scene changes before Elevator4 opens, because that door is the one on the scene 3 side.
    // There is no later step, so touch has to come back here.
    enterDoor(
        "Elevator3Open", "Elevator3Node",
        [this] {
            m_isTouchEnable = true;
            chgScene(3);
            setHeroZ(kTopZ);
            runTimelineAction("Elevator4Open");
        },
        nullptr);
}

void Stage19::enterDoorInS3()
{
    enterDoor(
        "Elevator4Open", "Elevator4Node",
        [this] {
            m_isTouchEnable = true;
            chgScene(2);
            setHeroZ(kTopZ);
            runTimelineAction("Elevator3Open");
        },
        nullptr);
}

// ---- Lifts, the switch, the alien.

void Stage19::doElevatorAction(const std::string& timeline)
{
    SoundMgr::getInstance()->playEffect("button_press.mp3");
    m_isTouchEnable = false;
    actorBinding("ZarboTouch", true);
    setHeroScaleX(FACE_LEFT);
    // These two exceptions, the right lift of scene 4 and scene 1, match the facing that
    // elevatorEndAction gives the hero when he steps out. Change both places together, or he turns
    // round during the ride.
    if (m_scene4Lift == RIGHT_SCENE4_LIFT && m_curScene == 4)
        setHeroScaleX(FACE_RIGHT);
    if (m_curScene == 1)
        setHeroScaleX(FACE_RIGHT);
    // The timeline name is captured by value: callers pass literals, so the string behind the
    // reference is a temporary that is gone before the delay ends.
    runDelayed(kLiftRideDelay, [this, timeline] {
        runTimelineAction(timeline);
        setHeroVisible(false);
    });
}

void Stage19::rollSwitch(SceneObj* obj)
{
    m_isTouchEnable = false;
    actorBinding("ZarboRotation", true);
    // A full turn of 360 degrees ends at the angle it began with, so repeated rolls don't add up.
    // Without a node the pose, the sound and the delay still run, and touch returns as usual.
    if (obj->obj.node != nullptr)
        obj->obj.node->runAction(engine::RotateBy::create(kSwitchRollSeconds, 360));
    const int sound = SoundMgr::getInstance()->playEffect("Iron_move.mp3", true);
    // The looped sound has no end of its own, so its id is carried along to stop it. With touch
    // off for the same second, a second roll can't be started by touch while this one runs.
    runDelayed(kSwitchRollSeconds, [this, sound] {
        SoundMgr::getInstance()->stopEffect(sound, "");
        actorRestoreNormalPose();
        m_isTouchEnable = true;
    });
}

void Stage19::doShotAlien(const std::string& timeline)
{
    setObj("AlienPatrol", false, true);
    erasePropWithoutAnyEffect("GravitationGun");
    doneStep("SHOOT_ALIEN");
    m_isTouchEnable = false;
    // Stops the actions on the patrol node, so that they don't go on under the shot's timeline.
    if (engine::Node* patrol = m_model.getCsbNode("AlienPatrolNodeInS4"))
        patrol->stopAllActions();
    newTimelineNode(m_actor != nullptr ? m_actor->getParent() : nullptr, kTopZ, timeline);
    // He stays hidden until the left or the right ZarboShoot...AlienEndCallBack shows him, turns
    // him and allows touch again.
    setHeroVisible(false);
}
