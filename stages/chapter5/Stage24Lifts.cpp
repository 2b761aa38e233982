// Stage 24: the lifts of scenes 2, 3 and 4, and the robot that rides the
// lift of scene 3 and draws the wall gun's fire.

#include "stages/chapter5/Stage24.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"

namespace {

// The press on the lift's button comes before the ride.
constexpr float kPressSeconds = 0.8333333f;
// The robot sent out of the lift walks off this long after the order.
constexpr float kSendOutDelay = 0.5f;

} // namespace

// The press pose plays just when press is true, but the button sound and the facing apply either
// way. Touches go off at once, so no second ride can be ordered during the wait, and
// elevatorEndAction() turns them on again when the ride's end event arrives.
void Stage24::doElevatorAction(const std::string& timelineId, float scaleX, bool press)
{
    if (press)
        actorBinding("ZarboTouch", true);
    SoundMgr::getInstance()->playEffect("button_press.mp3", false);
    setHeroScaleX(scaleX);
    m_isTouchEnable = false;
    // The id is captured by value because the caller's string may be gone when the delayed call
    // runs. With a press the ride starts after 0.83 s, without one the delay is 0.
    runDelayed(press ? kPressSeconds : 0, [this, timelineId] {
        runTimelineAction(timelineId);
        // The ride's timeline shows the robot and the hero riding.
        if (isDone("ROBOT_TO_LIFT") && !isDone("IN_UPSTAIRS_USE_HANDSET_PROP"))
            showNode("Scene3DropRobot", false);
        // The real hero is hidden last, as the ride's timeline draws its own figure. Hiding him
        // before the delay would cut off the press pose.
        setHeroVisible(false);
    });
}

// Moves the lift's touch object and its standing point to the floor reached, then shows the hero
// there. If their space stayed behind, the next touch on the lift would still belong to the floor
// he left. A scene other than 4 is treated as scene 3.
void Stage24::elevatorEndAction(int space, int scaleX, int z)
{
    const char* heroNode = "Scene3LiftZarbo";
    if (m_curScene == 4) {
        setObjSpace("ElevatorIn4", space);
        setObjSpace("Scene4LiftZarbo", space);
        heroNode = "Scene4LiftZarbo";
    } else {
        // The post for the robot in the lift travels with the cabin, so the handset can be used on
        // whichever floor the cabin stands.
        setObjSpace("TouchLift3RobotPost", space);
        setObjSpace("ElevatorIn3", space);
        setObjSpace("Scene3LiftZarbo", space);
    }
    showActor(space, z, static_cast<float>(scaleX), heroNode);
    m_isTouchEnable = true;
}

bool Stage24::arriveAtLiftOrRobot(const std::string& id)
{
    if (id == "DoorIn2Floor1")
        arriveAtDoorIn2Floor(RIDE_UP, "LiftIn2Floor1Open");
    else if (id == "DoorIn2Floor2")
        arriveAtDoorIn2Floor(RIDE_DOWN, "LiftIn2Floor2Open");
    else if (id == "ZarboPushRobotNode")
        arriveAtZarboPushRobotNode();
    else if (id == "TouchLift3RobotPost")
        arriveAtTouchLift3RobotPost();
    else if (id == "RobotIn3Panel") {
        if (isDone("IN_UPSTAIRS_USE_HANDSET_PROP"))
            say("TID_S_05_04_ZARBOTHANK_MSG");
    } else if (id == "Scene3LiftZarbo")
        arriveAtScene3Lift();
    else if (id == "Scene4LiftZarbo")
        arriveAtScene4Lift();
    else
        return false;
    return true;
}

// Stores the direction before the doors move, because liftIn2Event() drops door events while the
// state is NO_RIDE.
void Stage24::arriveAtDoorIn2Floor(int ride, const std::string& timelineId)
{
    m_isTouchEnable = false;
    m_liftIn2State = ride;
    runTimelineAction(timelineId);
}

void Stage24::arriveAtScene3Lift()
{
    // The robot's place decides which timeline plays: with the robot in the cabin on the hero's
    // floor both ride, otherwise he rides alone. After the robot is sent out its space is
    // SPACE_LAB_UPPER, so a ride down then picks "ZarboDown".
    const int robotSpace = getScene3LiftRobotSpace();
    if (isHeroInSpace(SPACE_LAB_LIFT_UPPER)) {
        doElevatorAction(robotSpace == SPACE_LAB_LIFT_UPPER ? "RobotDown" : "ZarboDown", FACE_RIGHT, true);
    } else if (isHeroInSpace(SPACE_LAB_LIFT_LOWER)) {
        if (robotSpace == SPACE_LAB_LIFT_LOWER) {
            doElevatorAction("RobotUp", FACE_RIGHT, true);
            return;
        }
        // The warning does not hold the lift back: the ride up starts right after it.
        if (!isDone("ROBOT_TO_LIFT"))
            say("TID_S_05_04_DANGERIN3_MSG");
        doElevatorAction("ZarboUp", FACE_RIGHT, true);
    }
}

void Stage24::arriveAtScene4Lift()
{
    if (isHeroInSpace(SPACE_VAULT_LIFT_UPPER))
        doElevatorAction("Scene4LiftDown", FACE_RIGHT, true);
    else if (isHeroInSpace(SPACE_VAULT_LIFT_LOWER))
        doElevatorAction("Scene4LiftUp", FACE_RIGHT, true);
}

// The hero is hidden while "RobotBePush" draws the push. robotPushed() shows him again and gives
// touches back at its end event.
void Stage24::arriveAtZarboPushRobotNode()
{
    m_isTouchEnable = false;
    runTimelineAction("RobotBePush");
    setHeroVisible(false);
}

void Stage24::arriveAtTouchLift3RobotPost()
{
    // The order works with the handset selected and the robot brought to the upper floor in the
    // lift. In other cases the hero just speaks, and nothing is spent.
    if (!m_model.isPropActive("Handset") || getScene3LiftRobotSpace() != SPACE_LAB_LIFT_UPPER) {
        say("TID_S_05_04_ROBOTIN3_MSG");
        return;
    }
    m_isTouchEnable = false;
    setHeroScaleX(FACE_RIGHT);
    // The handset and the post are used up before the delay, and the robot leaves the lift in the
    // records at the same time, so the order cannot be given twice.
    m_model.eraseProp("Handset");
    setObj("TouchLift3RobotPost", false, false);
    setScene3LiftRobotSpace(SPACE_LAB_UPPER);
    setObjSpace("RobotIn3Panel", SPACE_LAB_UPPER);
    runDelayed(kSendOutDelay, [this] {
        runTimelineAction("RobotBeKill");
        setHeroScaleX(FACE_LEFT);
        // The touch area and the robot in the cabin go away as the timeline takes over drawing the
        // robot.
        setObj("RobotIn3LiftPanel", false, false);
        showNode("Scene3LiftRobot", false);
    });
}

// The names are compared exactly, odd capitals included, so a renamed timeline event must be
// renamed here too. False tells the caller that the event belongs to something else.
bool Stage24::liftOrRobotEvent(const std::string& event)
{
    if (event == "LiftIn2Floor1OpenOverCallBack" || event == "LiftIn2Floor1CloseOverCallBack" ||
        event == "LiftIn2Floor2OpenOverCallBack" || event == "LiftIn2Floor2CloseOverCallBack")
        liftIn2Event(event);
    else if (event == "RobotWalkOverCallBack")
        robotWalkOver();
    else if (event == "BePushOverCallBack")
        robotPushed();
    else if (event == "RobotUpOverCallBack" || event == "ZArboUpOverCallBack") {
        // Rides with the robot record its new floor, while rides of the hero alone leave it where
        // it was. arriveAtScene3Lift() relies on this to choose the next timeline.
        if (event == "RobotUpOverCallBack")
            setScene3LiftRobotSpace(SPACE_LAB_LIFT_UPPER);
        elevatorEndAction(SPACE_LAB_LIFT_UPPER, static_cast<int>(FACE_RIGHT), Actor::HERO_Z_ORDER);
    } else if (event == "LiftDownOverCallBack" || event == "ZarboDownOverCallBack") {
        if (event == "LiftDownOverCallBack")
            setScene3LiftRobotSpace(SPACE_LAB_LIFT_LOWER);
        elevatorEndAction(SPACE_LAB_LIFT_LOWER, static_cast<int>(FACE_RIGHT), Actor::HERO_Z_ORDER);
    } else if (event == "GunBeKillOverCallBack")
        robotDestroyed();
    else if (event == "Scene4LiftUpOverCallBack")
        elevatorEndAction(SPACE_VAULT_LIFT_UPPER, static_cast<int>(FACE_RIGHT), Actor::HERO_Z_ORDER);
    else if (event == "Scene4LiftDownOverCallBack")
        elevatorEndAction(SPACE_VAULT_LIFT_LOWER, static_cast<int>(FACE_RIGHT), Actor::HERO_Z_ORDER);
    else
        return false;
    return true;
}

// One ride is a chain of four door events, each starting the next timeline. Going up runs floor 1
// open, floor 1 close, floor 2 open, floor 2 close; coming down runs floor 2 open and close, then
// floor 1 open and close. The same event therefore means boarding in one direction and leaving in
// the other.
void Stage24::liftIn2Event(const std::string& event)
{
    const bool up = m_liftIn2State == RIDE_UP;
    if (m_liftIn2State == NO_RIDE || m_actor == nullptr)
        return;
    if (event == "LiftIn2Floor1OpenOverCallBack") {
        // Going up he steps in behind the lower front; coming down, out.
        if (up) {
            putHeroBelow("LiftIn2Floor1Node");
        } else {
            m_actor->setLocalZOrder(Actor::HERO_Z_ORDER);
            m_isTouchEnable = true;
        }
        runTimelineAction("LiftIn2Floor1Close");
    } else if (event == "LiftIn2Floor1CloseOverCallBack") {
        if (up) {
            // With the lower doors shut the hero is placed on the upper floor, one z step below
            // the lift's front, so the opening doors uncover him.
            const engine::Node* front = m_model.getCsbNode("LiftIn2Floor2Node");
            showActor(SPACE_HALL_UPPER, front != nullptr ? front->getLocalZOrder() - 1 : Actor::HERO_Z_ORDER, FACE_LEFT,
                      "TP_21_1");
            // The door stays visible but takes no touch until its closing event, so no new ride
            // can start from it while the doors still move.
            setObj("DoorIn2Floor2", false, true);
            runTimelineAction("LiftIn2Floor2Open");
        } else {
            m_liftIn2State = NO_RIDE;
            setObj("DoorIn2Floor1", true, true);
        }
    } else if (event == "LiftIn2Floor2OpenOverCallBack") {
        if (up) {
            putHeroBelow("Scene2DropNode");
            m_isTouchEnable = true;
        } else {
            putHeroBelow("LiftIn2Floor2Node");
        }
        runTimelineAction("LiftIn2Floor2Close");
    } else if (up) {
        m_liftIn2State = NO_RIDE;
        setObj("DoorIn2Floor2", true, true);
    } else {
        const engine::Node* front = m_model.getCsbNode("LiftIn2Floor1Node");
        showActor(SPACE_HALL_LOWER, front != nullptr ? front->getLocalZOrder() - 1 : Actor::HERO_Z_ORDER, FACE_LEFT,
                  "TP_20_1");
        setObj("DoorIn2Floor1", false, true);
        runTimelineAction("LiftIn2Floor1Open");
    }
}

void Stage24::robotWalkOver()
{
    // Each end of the robot's walk sends this event. Without a call from touchRobotIn3Panel() it
    // is ignored and the walk goes on.
    if (!m_robotStopPending)
        return;
    m_robotStopPending = false;
    // From this step on, a touch on the robot makes the hero push it instead of calling it.
    doneStep("ROBOT_STOP_MOVE");
    if (engine::Node* robot = m_model.getCsbNode("Scene3RobotNode"))
        robot->stopAllActions();
}

void Stage24::robotPushed()
{
    showActor(SPACE_LAB_LIFT_LOWER, Actor::HERO_Z_ORDER, FACE_RIGHT, "ZarboPushRobotNode");
    m_isTouchEnable = true;
    // The floor robot gives up its touches to the area in the lift, so a touch now leads to
    // "TouchLift3RobotPost" and not to another push.
    setObj("RobotIn3Panel", false, true);
    // An invisible touch area over the robot in the lift.
    setObj("RobotIn3LiftPanel", true, false);
    setObjSpace("RobotIn3Panel", SPACE_LAB_LIFT_LOWER);
    setScene3LiftRobotSpace(SPACE_LAB_LIFT_LOWER);
    doneStep("ROBOT_TO_LIFT");
}

void Stage24::robotDestroyed()
{
    // This step also switches the wall gun off, as step() tests it before firing.
    doneStep("IN_UPSTAIRS_USE_HANDSET_PROP");
    // The robot can be touched again, but with the handset gone and its space no longer the lower
    // floor, a touch ends in the thanks spoken by arriveAtLiftOrRobot().
    setObj("RobotIn3Panel", true, true);
    say("TID_S_05_04_ZARBODEAD_MSG");
    m_isTouchEnable = true;
}
