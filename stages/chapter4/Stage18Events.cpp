// Stage 18: the props picked up and used, and the frame events.

#include "stages/chapter4/Stage18.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

namespace {

// The angry alien's three cries, this far apart.
constexpr float kAngryCryGap = 1.2f;
// With the gap above, the cries start 0, 1.2 and 2.4 seconds after the event.
constexpr int kAngryCries = 3;
// The armless robot takes its arm this long after the hero gave it.
constexpr float kRobotTouchDelay = 2.0f;

// The lift rides with the hero inside: the teleporter that opens, the stop
// and the space the hero comes out in.
const struct {
    // Compared as a whole string, so it must match the timeline's event letter for letter.
    const char* event;
    const char* teleporter;
    ElevatorState state;
    int space;
} kRides[] = {
    {"LiftIn1LeftUpOverCallBack", "TP13To12", ElevatorStop1, 12},
    {"LiftIn1LeftDownOverCallBack", "TP10To11", ElevatorStop3, 11},
    {"LiftIn1RightUpOverCallBack", "TP14To15", ElevatorStop1, 15},
    {"LiftIn1RightDownOverCallBack", "TP10To16", ElevatorStop3, 16},
    {"LiftIn4UpOverCallBack", "TP42To43", ElevatorStop1, 43},
    {"LiftIn4DownOverCallBack", "TP50To44", ElevatorStop3, 44},
};

// The empty lifts' arrivals: the lift, its new stop, its switch and the
// space it stands in, the call button shown again and the teleporter that
// opens.
enum class Lift { LEFT, RIGHT, SCENE4 };
// Unlike the rides above, these rows also name the lift, because liftEvent writes the new state
// into that lift's member itself.
const struct {
    const char* event;
    Lift lift;
    ElevatorState state;
    const char* liftSwitch;
    int space;
    const char* button;
    const char* teleporter;
} kEmptyRides[] = {
    {"LiftIn1LeftEmptyUpOverCallBack", Lift::LEFT, ElevatorStop1, "LiftSwichIn1Left", 12, "LiftIn1LeftUp", "TP13To12"},
    {"LiftIn1LeftEmptyDownOverCallBack", Lift::LEFT, ElevatorStop3, "LiftSwichIn1Left", 11, "LiftIn1LeftDown",
     "TP10To11"},
    {"LiftIn1RightEmtpyUpOverCallBack", Lift::RIGHT, ElevatorStop1, "LiftSwichIn1Right", 15, "LiftIn1RightUp",
     "TP14To15"},
    {"LiftIn1RightEmtpyDownOverCallBack", Lift::RIGHT, ElevatorStop3, "LiftSwichIn1Right", 16, "LiftIn1RightDown",
     "TP10To16"},
    {"LiftIn4EmptyUpOverCallBack", Lift::SCENE4, ElevatorStop1, "LiftSwichIn4", 43, "LiftIn4Up", "TP42To43"},
    {"LiftIn4EmptyDownOverCallBack", Lift::SCENE4, ElevatorStop3, "LiftSwichIn4", 44, "LiftIn4Down", "TP50To44"},
};

} // namespace

// Runs the consequences of picking a prop up: mostly a step done, plus the nodes and flags that
// still show the prop in the scene.
void Stage18::getPropCallback(Prop* prop)
{
    const std::string& id = prop->def.ID;
    if (id == "MachineOil") {
        // Lets the arrival at the window throw the oil; before this the window ignores the hero.
        m_oilPicked = true;
        m_oilOnWindow = false;
        m_propMgr.setFrom("MachineOil", "");
    } else if (id == "LadderCard") {
        doneStep("PICK_CARD");
    } else if (id == "Rattrap") {
        doneStep("PICK_TRAP");
    } else if (id == "RobotArm") {
        showNode("Arm1", false);
        doneStep("GET_ROBOTARM");
    } else if (id == "DrivingCard") {
        doneStep("PICK_CAPTAIN_CARD");
        // Visits the current turntable first and then the other one, so the card disappears from
        // both whichever way the transport is turned.
        for (bool straight : {m_transportStraight, !m_transportStraight}) {
            engine::Node* turntable = getTransprotNode(straight);
            if (engine::Node* card = turntable != nullptr ? UIHelper::getChild(turntable, "CardTo41") : nullptr)
                card->setVisible(false);
        }
    }
}

// Runs the consequences of using a prop. Several steps set here are conditions read elsewhere, so
// dropping one can block a later arrival or event.
void Stage18::usePropCallback(Prop* prop)
{
    const std::string& id = prop->def.ID;
    if (id == "MachineOil") {
        showNode("OilInLayerDesk", true);
        // The step is done when the oil is used, not when it is picked up. From then on, with no
        // oil on the window, the bell makes the cook surprised, which leads to PRESS_BELL.
        doneStep("PICK_OIL");
    } else if (id == "LadderCard") {
        doneStep("LIFT_LADDER");
        SoundMgr::getInstance()->playEffect("light.mp3");
        showNode("CardInDetection2", true);
        // The stairs become usable in StairsUpOverCallBack, when this timeline has ended.
        runTimelineAction("StairsIn2");
    } else if (id == "Rattrap") {
        // MouseComeEndCallBack reads this step to decide whether the mouse is caught.
        doneStep("USE_RATTRAP");
        showNode("MouseetrapNode", true);
    } else if (id == "Pliers") {
        SoundMgr::getInstance()->playEffect("garden_scissors.mp3");
        // redirectTouch requires this step before the hero can take the arm to the robot.
        doneStep("CUT_RED_WIRE");
        showNode("Cage", false);
        removeCsbNode("LightNode2");
        removeCsbNode("LightNode1");
    } else if (id == "RobotArm") {
        // Touches are switched off here as well as in redirectTouch, since the robot's reaction
        // starts only after a delay.
        m_isTouchEnable = false;
        setHeroScaleX(-1);
        doneStep("HAND_ARM");
        highlightOff("NoArmRobot");
        setObj("NoArmRobot", false, true);
        say("TID_S_04_03_DEAL1_MSG");
        if (engine::Node* hand = childOf("NoArmRobotInLayer", "HandLeft"))
            hand->setVisible(true);
        // This timeline's event later hides the screwdriver in the robot's hand and gives it to
        // the hero.
        runDelayed(kRobotTouchDelay, [this] { runTimelineAction("NoArmRobotTouch"); });
    } else if (id == "DrivingCard") {
        // ENTER_DRIVING_ROOM is done only when the door has opened, so checkSceneObj does not let
        // the hero through before that.
        runTimelineAction("MiddleDoorOpen");
        clearIntro("DoorIn1Middle");
    }
}

// Passes a frame event to the lifts and the rooms in turn until one of them claims it. What is
// left over is shared by the whole stage: the failure screen and the robot's looping sound.
void Stage18::timelineEventCallback(const std::string& event)
{
    if (liftEvent(event) || diningRoomEvent(event) || bedroomEvent(event) || drivingRoomEvent(event))
        return;
    if (event == "FightCallBack") {
        showFailedUI();
    } else if (event == "RobotMoveSoundCallBack") {
        // A loop still playing stops first, so one loop at most is heard.
        SoundMgr::getInstance()->stopEffect(m_robotMoveSoundId, "");
        // The id is kept because stopping the loop later needs it.
        m_robotMoveSoundId = static_cast<unsigned int>(SoundMgr::getInstance()->playEffect("robot_move_loop.mp3", true));
    } else if (event == "RobotMoveSoundStopCallBack") {
        SoundMgr::getInstance()->stopEffect(m_robotMoveSoundId, "");
        m_robotMoveSoundId = 0;
    }
}

// A ride with the hero hands its state and space to elevatorEndAction. An empty ride stores the
// state here and lets doEmptyLiftEnd restore the switch, the button and the teleporter.
bool Stage18::liftEvent(const std::string& event)
{
    for (const auto& ride : kRides) {
        if (event != ride.event)
            continue;
        enableTeleporter(ride.teleporter, true);
        elevatorEndAction(ride.state, ride.space, 0);
        return true;
    }
    for (const auto& ride : kEmptyRides) {
        if (event != ride.event)
            continue;
        // A reference, so the assignment below changes the lift's member and not a copy.
        ElevatorState& state = ride.lift == Lift::LEFT    ? m_leftLiftState
                               : ride.lift == Lift::RIGHT ? m_rightLiftState
                                                          : m_scene4LiftState;
        state = ride.state;
        doEmptyLiftEnd(ride.liftSwitch, ride.space, ride.button, ride.teleporter);
        return true;
    }
    return false;
}

// Completes what the arrivals in scene 2 began, and also places the hero after a jump or a fall.
// Returns false for an event that belongs elsewhere.
bool Stage18::diningRoomEvent(const std::string& event)
{
    if (event == "BellActionEndCallBack") {
        bellRang();
    } else if (event == "CookPutOkCallBack") {
        // The bell and the window become usable together, after the cook has put the oil down.
        m_oilOnWindow = true;
        setObj("Bell", true, true);
        setObj("OilInLayerWindow", true, true);
    } else if (event == "DoubtEndCallBack") {
        setObj("Bell", true, true);
        setObj("OilInLayerWindow", true, true);
    } else if (event == "SurprisedEndCallBack") {
        doneStep("PRESS_BELL");
    } else if (event == "ZarboThrowOilOverCallBack") {
        actorRestoreNormalPose();
    } else if (event == "KitchenDoorOpenOverCallBack") {
        // The door also opens whenever the bell is rung. Before PRESS_BELL that opening must not
        // reveal the kitchen, so the rooms stay as they are.
        if (m_stepMgr.isDone("PRESS_BELL")) {
            setScene2RoomsVisible(false);
            m_isTouchEnable = true;
        }
    } else if (event == "KitchenDoorCloseOverCallBack") {
        // For the same reason, a closing door becomes usable only after PRESS_BELL.
        if (m_stepMgr.isDone("PRESS_BELL"))
            setObj("KitchenDoor", true, true);
    } else if (event == "StairsUpOverCallBack") {
        setObj("StairsIn2", true, true);
        enableTeleporter("TP20To21", true);
    } else if (event == "MouseComeEndCallBack") {
        m_mouseComing = false;
        // The trap must have been used by the time the mouse arrives. If so, mouse and trap play
        // together; otherwise the mouse is only marked as out.
        if (m_stepMgr.isDone("USE_RATTRAP")) {
            m_mouseDead = true;
            runTimelineAction("MouseDead");
            runTimelineAction("Mouseetrap");
        } else {
            m_mouseOut = true;
        }
    } else if (event == "LeftToRightOverCallBack") {
        // Jumping right ends in space 22 facing -1, and jumping left ends in space 21 facing 1.
        showActor(22, zBehind("Scene2Railing"), -1, "ZarboJumpInScene2");
    } else if (event == "RightToLeftOverCallBack") {
        showActor(21, zBehind("Scene2Railing"), 1, "ZarboJumpInScene2");
    } else if (event == "ZarboFailDownOverCallBack") {
        showActor(10, zBehind("Scene1Railing"), 1, "ZarboInFailDown");
    } else if (event == "MouseDeadEndCallBack") {
        // The arm can be reached only once the mouse's death has finished playing.
        setObj("Arm", true, true);
    } else {
        return false;
    }
    return true;
}

// Chooses the cook's answer. The oil on the window is tested first, so it wins even when PICK_OIL
// is done. On a first ring with neither, DoubtNoOil plays and the flag is set; a second ring with
// the oil untouched then plays Doubt.
void Stage18::bellRang()
{
    runTimelineAction("KitchenDoorOpen");
    if (m_oilOnWindow) {
        if (SceneObj* window = m_model.getSceneObj("OilInLayerWindow"); window != nullptr && window->obj.node != nullptr)
            window->obj.node->setVisible(true);
        runTimelineAction("Doubt");
    } else if (m_stepMgr.isDone("PICK_OIL")) {
        runTimelineAction("Surprised");
    } else {
        runTimelineAction("DoubtNoOil");
        m_oilOnWindow = true;
    }
}

// Handles the events of scene 3: the gifts of the pliers and the screwdriver, the robot's run into
// scene 1 and the chief's ride on the transport.
bool Stage18::bedroomEvent(const std::string& event)
{
    if (event == "AlienAngry2SoundCallBack") {
        // The event can come again, but the cries are scheduled only the first time.
        if (m_alienAngrySounds)
            return true;
        m_alienAngrySounds = true;
        // All cries are scheduled at once, each with its own delay counted from now.
        for (int cry = 0; cry < kAngryCries; ++cry)
            runDelayed(kAngryCryGap * static_cast<float>(cry),
                  [] { SoundMgr::getInstance()->playEffect("robot_guard_stack.mp3"); });
    } else if (event == "BoxOpenOverCallBack") {
        // The pliers reach the bag through code here, so their object in the box is hidden and
        // disabled by hand.
        giveProp("Pliers");
        setObj("Pliers", false, false);
        doneStep("PICK_PLIERS");
    } else if (event == "NoArmRobotTouchAddPropCallBack") {
        if (engine::Node* bone = childOf("NoArmRobotInLayer", "ScrewdriverBone"))
            bone->setVisible(false);
        giveProp("ScrewDriver");
        say("TID_S_04_03_DEAL2_MSG");
    } else if (event == "NoArmRobotOverZarboCallBack") {
        setHeroScaleX(1);
    } else if (event == "NoArmRobotRunOverCallBack") {
        // The parent is read before the alien is removed, because the running robot is added to
        // that same parent in its place.
        engine::Node* alien = m_model.getCsbNode("AlienInScene1Node");
        engine::Node* parent = alien != nullptr ? alien->getParent() : nullptr;
        if (alien != nullptr)
            alien->removeFromParentAndCleanup(true);
        // The view goes from scene 3 to scene 1 for the robot's run, and
        // NoArmRobotRunIn3OverCallBack switches it back.
        S18ChgScene(3, 1);
        runTimelineAction("DoorIn1RightOpenSoon");
        newTimelineNode(parent, Actor::HERO_Z_ORDER, "NoArmRobotRunIn1");
    } else if (event == "NoArmRobotRunIn3OverCallBack") {
        S18ChgScene(1, 3);
        runTimelineAction("DoorIn1RightCloseSoon");
    } else if (event == "OperatingPlateOpenOverCallBack") {
        doneStep("SOLVE_PUZZLE");
    } else if (event == "ChiefInOverCallBack") {
        // Shows the chief on both turntables, whichever one is current.
        setChiefVisible(m_transportStraight, true);
        setChiefVisible(!m_transportStraight, true);
    } else if (event == "ChiefAppearPointCallBack" || event == "ChiefDisappearPointCallBack") {
        // Before the chief has been sent to the centre, these two points change nothing.
        if (m_stepMgr.isDone("SEND_TO_CENTER"))
            setChiefVisible(m_transportStraight, true);
    } else if (event == "ChiefOpenStartCallBack") {
        // The chief gives way on the current turntable only; ChiefCloseOverCallBack shows him
        // there again.
        setChiefVisible(m_transportStraight, false);
        setPropCardVisible();
    } else if (event == "ZarboInToTransportCallBack") {
        doZarboUpTran();
    } else if (isSegmentEnd(event)) {
        // Straight and turning segments end alike, and the segment's number is not passed on.
        nextTransportAction(POST_1);
    } else if (event == "ChiefCloseOverCallBack") {
        setChiefVisible(m_transportStraight, true);
    } else {
        return false;
    }
    return true;
}

// Accepts the two event names with a number from 1 to POST_8 and nothing else, so
// StepOverCallBack0 is refused.
bool Stage18::isSegmentEnd(const std::string& event)
{
    for (int segment = 1; segment <= POST_8; ++segment)
        if (event == format("StepOverCallBack%d", segment))
            return true;
    for (int segment = 1; segment <= POST_8; ++segment)
        if (event == format("StepTurnOverCallBack%d", segment))
            return true;
    return false;
}

// Changes one turntable only, and does nothing if the turntable or its chief cannot be found.
void Stage18::setChiefVisible(bool straight, bool visible)
{
    engine::Node* turntable = getTransprotNode(straight);
    if (engine::Node* chief = turntable != nullptr ? UIHelper::getChild(turntable, "Chief") : nullptr)
        chief->setVisible(visible);
}

// Handles the events of scene 4, above all those that drive the arm's program: each finished move,
// lift, drop or pause leads back to doNumericalAction.
bool Stage18::drivingRoomEvent(const std::string& event)
{
    if (event == "MiddleDoorOpenOverCallBack") {
        doneStep("ENTER_DRIVING_ROOM");
    } else if (event == "FlyRobotMoveOverCallBack") {
        setObj("FlyRobot", true, true);
        m_flyRobotArrived = true;
    } else if (event == "ZarboJumpIn4OverCallBack") {
        doneStep("GOTO_LEFT");
        // Both flags are reset once the hero is in the robot, so TP45To51 ignores him until the
        // robot has arrived again.
        m_flyRobotArrived = false;
        m_flyRobotCalled = false;
        showActor(47, zBehind("Scene4Railing"), 1, "ZarboInRobot");
        runTimelineAction("FlyRobotBreathing");
    } else if (event == "InhaleMoveOverCallBack" || event == "ZarboUpOverCallBack" || event == "AlienUpOverCallBack" ||
               event == "AlienDownOverCallBack") {
        doNumericalAction();
    } else if (event == "BlankTimeOverCallBack") {
        // The wait for the hero ends with the pause, whether or not the program goes on.
        m_inhaleWaiting = false;
        // The flag is false when updatGetZarboUp lifted the hero meanwhile; the end of his lift
        // then starts the next step, and a second call here would skip ahead.
        if (m_resumeAfterBlank)
            doNumericalAction();
    } else if (event == "ZarboDownLeftOverCallBack") {
        // The left drop lands in space 47, although the left end lifts him from 46. The centre and
        // the right use 45 and 49 both ways.
        doZarboEndDown(47);
    } else if (event == "ZarboDownMiddleOverCallBack") {
        doZarboEndDown(45);
    } else if (event == "ZarboDownRightOverCallBack") {
        doZarboEndDown(49);
    } else if (event == "EndDoorOpenOverCallBack") {
        // Remembered so that a later arrival at the door skips the opening.
        m_endDoorOpened = true;
        heroPlays("ZarboDeliveryDisappear");
    } else if (event == "ZarboDisappearOverCallBack") {
        doScene4ToOther();
    } else if (event == "ZarboAppearOverCallBack") {
        // The pose is restored before the hero is made visible again.
        actorRestoreNormalPose();
        setHeroVisible(true);
    } else {
        return false;
    }
    return true;
}
