// Stage 9, scene 6: the two balanced lifts, riding them, the organ and its
// buttons, the balls it drops into the lifts, and the light button.

#include "stages/chapter2/Stage9.h"

#include "stages/chapter2/S9MoonUI.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

namespace {

// The next ball rolls this long after one came to rest.
constexpr float kNextBallDelay = 2;
// The first ball waits this long after the moon dialog is solved, counted in seconds.
constexpr float kFirstBallDelay = 1;
// Ball timelines lie this many z steps below "LeftElevatorNode".
constexpr int kBallZBelow = 5;
// The hero stands at these heights in the left and the right cabin.
constexpr float kLeftCabinFloor = 86;
constexpr float kRightCabinFloor = 427;
// The third ball to reach a lift bursts together with the two already there, and that lift counts
// again from 0.
constexpr int kBallsToBoom = 3;

// A node's colour multiplies its picture, so white shows it as drawn and black turns it into a
// dark shape.
const engine::Color3B kLit(255, 255, 255);
const engine::Color3B kDark(0, 0, 0);

// A lift's cabin spaces at stops 1, 2 and 3.
struct LiftSpaces {
    // Index 0 is stop 1. The hero's space number changes with the stop, so riding the left cabin
    // from stop 1 to stop 3 takes him through 62, 68 and 63.
    int atStop[3];
};
constexpr LiftSpaces kLeftCabin = {{62, 68, 63}};
constexpr LiftSpaces kRightCabin = {{66, 69, 65}};

bool isCabinSpace(const LiftSpaces& lift, int space)
{
    return space == lift.atStop[0] || space == lift.atStop[1] || space == lift.atStop[2];
}

// The end event of a lift's move from one stop to the next.
struct LiftMove {
    const char* event;
    bool left;
    int fromSpace;
    int toSpace;
};
// The names must match those doElevatorAction builds: "LeftElevator1To2" plus "EndCallBack" is the
// first row, and its rider goes from 62 to 68. A move without a row would end unnoticed and leave
// its lift marked as moving.
constexpr LiftMove kLiftMoves[] = {
    {"LeftElevator1To2EndCallBack", true, 62, 68},   {"LeftElevator2To3EndCallBack", true, 68, 63},
    {"LeftElevator3To2EndCallBack", true, 63, 68},   {"LeftElevator2To1EndCallBack", true, 68, 62},
    {"RightElevator3To2EndCallBack", false, 65, 69}, {"RightElevator2To1EndCallBack", false, 69, 66},
    {"RightElevator1To2EndCallBack", false, 66, 69}, {"RightElevator2To3EndCallBack", false, 69, 65},
};

// A path point out of a cabin and the floor it leads to.
struct LiftExit {
    const char* pathPoint;
    int space;
};
// The middle-stop spaces 68 and 69 have no row, in line with setScene6Teleporter, which opens no
// way out there.
constexpr LiftExit kLiftExits[] = {{"PathForTP62To61_1", 61},
                                   {"PathForTP63To60_1", 60},
                                   {"PathForTP65To64_1", 64},
                                   {"PathForTP66To67_1", 67}};

} // namespace

// ---- Arrivals and events.

bool Stage9::liftArrival(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    const bool open = object->obj.isTPEnable;
    // A shut TP61To62 or TP64To65 matches no later branch and ends as false, whereas the exit
    // teleporters in the next branch are claimed even when shut and then do nothing.
    if (id == "TP61To60" || id == "TP64To60" || ((id == "TP61To62" || id == "TP64To65") && open)) {
        moveHeroToSpace(SPACE_LIFT_HALL);
    } else if (id == "TP62To61" || id == "TP63To60" || id == "TP65To64" || id == "TP66To67") {
        // From here until he reaches the path point outside, updateLiftTouch holds touch off, so a
        // new tap cannot turn him round halfway out of the cabin.
        if (open)
            m_leavingLift = true;
    } else if (id == "PathForTP61To62_1" || id == "PathForTP60To63_1") {
        zraboToElevator(true, id == "PathForTP61To62_1" ? 62 : 63);
    } else if (id == "PathForTP64To65_1" || id == "PathForTP67To66_1") {
        zraboToElevator(false, id == "PathForTP64To65_1" ? 65 : 66);
    } else if (id == "OrganSwich") {
        if (isStepDone("INTALL_MOON"))
            openDialog<S9MoonUI>("");
    } else if (id == "ButtonDown") {
        if (!isStepDone("BALL_IN_LINE")) {
            say("TID_S_02_04_SWICH_MSG");
            return true;
        }
        pressButton();
        // A press just records the wanted side. The organ turns later, in doBallRunEndActions, so
        // of several presses before the next ball ends the last one counts.
        setOrganTouch(m_model.getSceneObj("ButtonUp"), m_model.getSceneObj("ButtonDown"), true);
    } else if (id == "ButtonUp") {
        if (!isStepDone("BALL_IN_LINE"))
            return true;
        pressButton();
        setOrganTouch(m_model.getSceneObj("ButtonDown"), m_model.getSceneObj("ButtonUp"), false);
    } else if (id == "OrganButton") {
        pressButton();
        if (m_organToLeft)
            setOrganTouch(m_model.getSceneObj("ButtonDown"), m_model.getSceneObj("ButtonUp"), false);
        else
            setOrganTouch(m_model.getSceneObj("ButtonUp"), m_model.getSceneObj("ButtonDown"), true);
    } else if (id == "ButtonLight") {
        if (isStepDone("PUSH_BUTTON_3"))
            return true;
        SoundMgr::getInstance()->playEffect("light_up.mp3");
        // Touch stays off while the roof and then the door of scene 4 are shown; liftEvent puts it
        // back on at DoorMiddleEndCallBack4.
        m_isTouchEnable = false;
        setObj("ButtonLight", false, true);
        pressButton();
        runTimelineAction("RoofOpen");
        doneStep("PUSH_BUTTON_3");
    } else {
        for (const LiftExit& exit : kLiftExits) {
            if (id != exit.pathPoint)
                continue;
            const engine::Node* node = object->obj.node;
            // A null parent stands for the scene's own floor. The hero is set down at the path
            // point because his position inside the cabin was measured from the cabin node; if the
            // point has no node he lands at the origin.
            chgZarboParent(nullptr, exit.space, HERO_FRONT_Z, node != nullptr ? node->getPosition() : engine::Vec2::ZERO);
            m_leavingLift = false;
            return true;
        }
        return false;
    }
    return true;
}

// Each timeline's end event starts the next one, so lifts, balls and organ keep themselves going
// from here. False means that the event belongs to none of them.
bool Stage9::liftEvent(const std::string& event)
{
    for (const LiftMove& move : kLiftMoves) {
        if (event != move.event)
            continue;
        // The rider's space follows the finished leg before the next one starts, because the next
        // row looks for him in the space this one leaves him in.
        if (isHeroInSpace(move.fromSpace))
            moveHeroToSpace(move.toSpace);
        // The stop was already advanced when this leg began, so the call either starts the next
        // leg or closes the ride. From 1 to 3 the left lift runs 1To2, then this call gets (2, 3)
        // and runs 2To3, and then it gets (3, 3) and comes to rest.
        if (move.left)
            doElevatorAction(m_leftStop, m_leftTarget, true);
        else
            doElevatorAction(m_rightStop, m_rightTarget, false);
        return true;
    }
    // Tries 18 run names, such as "StoneRunLeft_2_3EndCallBack", and 6 burst names. The stop in
    // the name is the one the ball started for and is not needed further.
    for (int stop = 1; stop <= 3; ++stop)
        for (int ball = 1; ball <= kBallsToBoom; ++ball)
            for (bool left : {true, false}) {
                const char* side = left ? "Left" : "Right";
                if (event == format("StoneRun%s_%d_%dEndCallBack", side, stop, ball)) {
                    const bool last = ball == kBallsToBoom;
                    if (last)
                        (left ? m_leftBalls : m_rightBalls) = 0;
                    doBallRunEndActions(last, left, ball);
                    return true;
                }
                // Three bursts run together, but just the end of ball 1 is answered; otherwise
                // three next balls would be started.
                if (ball == 1 && event == format("StoneBoom%s_%d_1EndCallBack", side, stop)) {
                    doBallRunEndActions(false, left, 0);
                    return true;
                }
            }
    if (event == "StoneFirst1RunEndCallBack" || event == "StoneFirst2RunEndCallBack") {
        // The opening balls follow one another: StoneFirst1, 2 and 3 each roll when the one before
        // has ended, and then all three burst.
        newBallTimeLine(event == "StoneFirst1RunEndCallBack" ? "StoneFirst2" : "StoneFirst3", false);
        runTimelineAction("ChainBall");
    } else if (event == "StoneFirst3RunEndCallBack") {
        runTimelineAction("StoneFirstBoom1");
        runTimelineAction("StoneFirstBoom2");
        runTimelineAction("StoneFirstBoom3");
    } else if (event == "StoneFirst1BoomEndCallBack") {
        runTimelineAction("OrganBall");
    } else if (event == "OrganEndCallBack") {
        // The opening show ends here and the endless round of balls begins. Ball 0 means that no
        // ball has arrived, so none is made visible.
        doBallRunEndActions(false, false, 0);
    } else if (event == "OrganToLeftEndCallBack" || event == "OrganToRightEndCallBack") {
        m_organAtLeft = event == "OrganToLeftEndCallBack";
        doOrganEnd();
    } else if (event == "RoofOpenOverCallBack") {
        // The middle door opening in scene 4, seen from scene 6.
        S9chgScene(6, 4);
        runTimelineAction("DoorMiddle4Node");
    } else if (event == "DoorMiddleEndCallBack4") {
        S9chgScene(4, 6);
        m_isTouchEnable = true;
    } else {
        return false;
    }
    return true;
}

// Derives touch from the lift the hero stands in: off while it moves, on when it rests. Outside
// both cabins the flag is left as others set it.
void Stage9::updateLiftTouch()
{
    if (m_actor == nullptr)
        return;
    const int space = m_actor->curSpace;
    if (isCabinSpace(kLeftCabin, space))
        m_isTouchEnable = !m_leftMoving;
    else if (isCabinSpace(kRightCabin, space))
        m_isTouchEnable = !m_rightMoving;
    else
        return;
    // This comes after the lift test because it must win over it: a resting lift would otherwise
    // give touch back while he walks out.
    if (m_leavingLift)
        m_isTouchEnable = false;
}

void Stage9::pressButton()
{
    actorBinding("ZarboTouch", true);
    SoundMgr::getInstance()->playEffect("button_press.mp3");
}

// ---- The lifts.

void Stage9::doElevatorAction(ElevatorState current, ElevatorState target, bool left)
{
    (left ? m_leftMoving : m_rightMoving) = true;
    runTimelineAction(left ? "ChainDown" : "ChainUp");
    // At the target the moving flag is cleared first, since setScene6Teleporter opens doors for
    // resting lifts only.
    if (current == target) {
        (left ? m_leftMoving : m_rightMoving) = false;
        setScene6Teleporter();
        return;
    }
    const bool up = target > current;
    const int nextStop = up ? current + 1 : current - 1;
    // The stop values are printed into the timeline name and so must stay 1, 2 and 3; going from 3
    // to 1 gives "LeftElevator3To2" first.
    const std::string move = format(left ? "LeftElevator%dTo%d" : "RightElevator%dTo%d", current, nextStop);
    // A lift always passes the middle stop.
    (left ? m_leftStop : m_rightStop) =
        current != ElevatorStop2 ? ElevatorStop2 : (up ? ElevatorStop3 : ElevatorStop1);
    // With the flag set above, this shuts the lift's teleporters before the cabin leaves, while
    // the other lift's remain open if it is at rest.
    setScene6Teleporter();
    runTimelineAction(move);
}

// Turns the ball counts into a target for each lift. With 2 balls on the left and 1 on the right,
// left goes to stop 3 and right to stop 1; with 1 each, both go to the middle.
void Stage9::doElevatorChgPost()
{
    // The heavier lift goes down to stop 3; a pair already placed so, or
    // equal counts with both at the middle, is left alone.
    ElevatorState left = ElevatorStop2;
    ElevatorState right = ElevatorStop2;
    if (m_leftBalls > m_rightBalls) {
        left = ElevatorStop3;
        right = ElevatorStop1;
    } else if (m_leftBalls < m_rightBalls) {
        left = ElevatorStop1;
        right = ElevatorStop3;
    }
    if (m_leftStop == left && m_rightStop == right)
        return;
    // Both targets are stored before either lift is commanded, as a lift already under way reads
    // its target later, at the end of its leg.
    m_leftTarget = left;
    m_rightTarget = right;
    commandLift(true);
    commandLift(false);
}

void Stage9::commandLift(bool left)
{
    // A travelling lift takes its new target at the end of the move under
    // way; a second move on it would leave its stop behind the cabin.
    if (left ? m_leftMoving : m_rightMoving) {
        runTimelineAction(left ? "ChainDown" : "ChainUp");
        return;
    }
    if (left)
        doElevatorAction(m_leftStop, m_leftTarget, true);
    else
        doElevatorAction(m_rightStop, m_rightTarget, false);
}

void Stage9::setTeleproterEnable(bool on, bool entries, bool exits)
{
    if (entries)
        for (const char* id : {"TP60To63", "TP61To62", "TP64To65", "TP67To66"})
            enableTeleporter(id, on);
    if (exits)
        for (const char* id : {"TP63To60", "TP62To61", "TP65To64", "TP66To67"})
            enableTeleporter(id, on);
}

// Shuts all eight cabin teleporters and then opens the pair at each resting lift, so nothing left
// over from an earlier stop stays open. A lift at stop 2 opens none.
void Stage9::setScene6Teleporter()
{
    setTeleproterEnable(false, true, true);
    if (!m_leftMoving) {
        if (m_leftStop == ElevatorStop3) {
            enableTeleporter("TP60To63", true);
            enableTeleporter("TP63To60", true);
        } else if (m_leftStop == ElevatorStop1) {
            enableTeleporter("TP61To62", true);
            enableTeleporter("TP62To61", true);
        }
    }
    if (!m_rightMoving) {
        if (m_rightStop == ElevatorStop3) {
            enableTeleporter("TP64To65", true);
            enableTeleporter("TP65To64", true);
        } else if (m_rightStop == ElevatorStop1) {
            enableTeleporter("TP66To67", true);
            enableTeleporter("TP67To66", true);
        }
    }
}

// Makes the hero a child of the cabin node, so that he is carried along as it moves. He keeps his
// x value and gets the fixed floor height; if cabin or hero is absent, his space stays unchanged.
void Stage9::zraboToElevator(bool left, int space)
{
    engine::Node* cabin = m_model.getCsbNode(left ? "Left" : "Right");
    if (cabin == nullptr || m_actor == nullptr)
        return;
    const engine::Vec2 position(m_actor->getPositionX(), left ? kLeftCabinFloor : kRightCabinFloor);
    chgZarboParent(cabin, space, HERO_FRONT_Z, position);
}

// Moves the hero between the scene floor and a cabin. Parent, position and space change together
// here, as his position has meaning only relative to his parent.
void Stage9::chgZarboParent(engine::Node* parent, int space, int z, const engine::Vec2& position)
{
    if (parent == nullptr) {
        const engine::Node* floor = m_model.getCsbNode("Space_60");
        parent = floor != nullptr ? floor->getParent() : nullptr;
    }
    if (parent == nullptr || m_actor == nullptr)
        return;
    // Held while it changes parents.
    m_actor->retain();
    // No cleanup, so his running actions and scheduled calls survive the change of parent.
    m_actor->removeFromParentAndCleanup(false);
    parent->addChild(m_actor, z);
    m_actor->release();
    m_actor->setPosition(position);
    moveHeroToSpace(space);
    // The pose is bound afresh in the new parent.
    m_actor->actionName.clear();
    actorRestoreNormalPose();
    // The next leg of the walk began in the old parent's space: it starts
    // again from here.
    for (SceneObj* object : m_model.getSceneObjs())
        if (object->selected) {
            gotoSceneObj(object);
            break;
        }
}

// ---- The organ.

void Stage9::setOrganTouch(SceneObj* active, SceneObj* inactive, bool toLeft)
{
    m_organToLeft = toLeft;
    if (active != nullptr) {
        setObj(active->obj.ID, true, true);
        if (active->obj.node != nullptr)
            active->obj.node->setColor(kLit);
    }
    if (inactive != nullptr) {
        setObj(inactive->obj.ID, false, true);
        if (inactive->obj.node != nullptr)
            inactive->obj.node->setColor(kDark);
    }
    showNode("ButtonAllLeft", !toLeft);
}

// Ends a turn of the organ: the buttons darkened by doBallRunEndActions come back, set for the
// side it now stands at. The wanted side becomes equal to the actual one again, so no second turn
// follows.
void Stage9::doOrganEnd()
{
    if (m_organAtLeft)
        setOrganTouch(m_model.getSceneObj("ButtonUp"), m_model.getSceneObj("ButtonDown"), true);
    else
        setOrganTouch(m_model.getSceneObj("ButtonDown"), m_model.getSceneObj("ButtonUp"), false);
    setObj("OrganButton", true, true);
    setNodeColor("OrganButton", kLit);
    setNodeColor("ButtonAllLeft", kLit);
}

void Stage9::setNodeColor(const std::string& name, const engine::Color3B& color)
{
    if (engine::Node* node = m_model.getCsbNode(name))
        node->setColor(color);
}

// With BALL_IN_LINE done the up and down buttons begin to respond, a second before the first ball
// rolls.
void Stage9::doMoonUISuccess()
{
    setObj("OrganSwich", false, true);
    doneStep("BALL_IN_LINE");
    runDelayed(kFirstBallDelay, [this] {
        newBallTimeLine("StoneFirst1", false);
        runTimelineAction("ChainBall");
    });
}

// ---- The balls.

void Stage9::newBallTimeLine(const std::string& timeline, bool /*unused*/)
{
    // The balls of both lifts hang on the left lift's node for parent and depth. Without that node
    // no ball timeline is made.
    if (engine::Node* anchor = m_model.getCsbNode("LeftElevatorNode"))
        newTimelineNode(anchor->getParent(), anchor->getLocalZOrder() - kBallZBelow, timeline);
}

// Closes one ball's run: the ball appears in its lift, the lifts rebalance, a waiting organ turn
// starts and the next ball or the burst is arranged.
void Stage9::doBallRunEndActions(bool last, bool left, int ball)
{
    setElevatorBallVisible(left, ball, true);
    // After the third ball the lifts wait. Its count is already 0, and the end of the burst comes
    // back here with last false and rebalances them then.
    if (!last)
        doElevatorChgPost();
    if (m_organAtLeft != m_organToLeft) {
        // The buttons are off during the turn, so the wanted side cannot change again before
        // doOrganEnd restores them.
        for (const char* button : {"ButtonUp", "ButtonDown", "OrganButton"}) {
            setObj(button, false, true);
            setNodeColor(button, kDark);
        }
        setNodeColor("ButtonAllLeft", kDark);
        if (m_organToLeft) {
            doneStep("PUSH_BUTTON_1");
            runTimelineAction("OrganMiddleToLeft");
        } else {
            runTimelineAction("OrganMiddleToRight");
        }
    }
    doNextAction(last);
}

void Stage9::doNextAction(bool boom)
{
    if (boom) {
        doBoomBallTimeLine();
        return;
    }
    // The side is chosen when the wait is over, not now, so an organ turn that ends within these 2
    // seconds already directs the next ball.
    runDelayed(kNextBallDelay, [this] {
        runTimelineAction("ChainBall");
        doRunBallTimeLine(false);
    });
}

// The count goes up as the ball starts, but the lifts react when it arrives. With the left lift at
// stop 3 holding 1 ball, this runs StoneRunLeft_3_2.
void Stage9::doRunBallTimeLine(bool /*unused*/)
{
    if (m_organAtLeft)
        newBallTimeLine(format("StoneRunLeft_%d_%d", m_leftStop, ++m_leftBalls), false);
    else
        newBallTimeLine(format("StoneRunRight_%d_%d", m_rightStop, ++m_rightBalls), false);
}

void Stage9::doBoomBallTimeLine()
{
    // The organ's actual side is used, not the wanted one, as the full lift is the one it has just
    // fed.
    const bool left = m_organAtLeft;
    const int stop = left ? m_leftStop : m_rightStop;
    (left ? m_leftBalls : m_rightBalls) = 0;
    for (int ball = 1; ball <= kBallsToBoom; ++ball) {
        newBallTimeLine(format(left ? "StoneBoomLeft_%d_%d" : "StoneBoomRight_%d_%d", stop, ball), false);
        setElevatorBallVisible(left, ball, false);
    }
}

void Stage9::setElevatorBallVisible(bool left, int ball, bool visible)
{
    if (ball == 0)
        return;
    showNode(format(left ? "LeftElevatorBall%d" : "RightElevatorBall%d", ball), visible);
}

void Stage9::S9chgScene(int out, int in)
{
    chgScene(out, in);
}
