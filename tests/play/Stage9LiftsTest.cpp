// Stage 9's lift hall through the harness: the balanced lifts and their
// teleporters, riding a cabin, the organ's buttons and its balls, the
// light button, and the orrery stop dialog that starts the balls.

#include "Stage9PlayFixture.h"

#include "stages/chapter2/S9MoonUI.h"

#include "foundation/Format.h"

#include "engine/events/InputInjector.h"

namespace {

using test::TestableStage9;

// The lift hall on show, its opening over.
class Stage9HallTest : public test::Stage9PlayTest {
protected:
    void SetUp() override
    {
        Stage9PlayTest::SetUp();
        enterHall();
    }
    void enterHall()
    {
        stage->enterScene(6);
        ASSERT_TRUE(harness().wait(2));
    }
};

class Stage9LiftsTest : public Stage9HallTest {
protected:
    // The hall entered, and the heights each cabin rests at at its three
    // stops as its own moves leave it there: stops 3 and 1 (one move from
    // the middle), 1 and 3 (two moves), then the middle again.
    void SetUp() override
    {
        Stage9HallTest::SetUp();
        for (const auto& stops : {std::make_pair(ElevatorStop3, ElevatorStop1), std::make_pair(ElevatorStop1, ElevatorStop3),
                                  std::make_pair(ElevatorStop2, ElevatorStop2)}) {
            ASSERT_NO_FATAL_FAILURE(placeLifts(stops.first, stops.second));
            m_restY[0][stops.first - 1] = cabinY(true);
            m_restY[1][stops.second - 1] = cabinY(false);
        }
    }
    // Both lifts brought to rest at these stops by their own moves.
    void placeLifts(ElevatorState left, ElevatorState right)
    {
        stage->sendLifts(left, right);
        ASSERT_TRUE(waitFor([this] { return !stage->liftsMoving(); }, 5)) << "the lifts are still moving";
        // An until from here on counts only what comes after.
        ASSERT_TRUE(harness().wait(0.1)) << harness().getFailure();
        ASSERT_EQ(stage->liftStop(true), left);
        ASSERT_EQ(stage->liftStop(false), right);
    }
    float cabinY(bool left) const { return node(left ? "Left" : "Right")->getPositionY(); }
    float restY(bool left, int stop) const { return m_restY[left ? 0 : 1][stop - 1]; }
    bool teleporterOn(const char* id) const { return object(id)->obj.isTPEnable; }
    bool running(const char* name) const { return node(name)->getNumberOfRunningActions() > 0; }
    // The frame events since `from`, in order.
    std::vector<std::string> eventsSince(size_t from)
    {
        const std::vector<std::string>& all = harness().getFrameEvents();
        return std::vector<std::string>(all.begin() + static_cast<long>(from), all.end());
    }
    // The lifts' move events since `from`, in order.
    std::vector<std::string> liftEventsSince(size_t from)
    {
        std::vector<std::string> moves;
        for (const std::string& event : eventsSince(from))
            if (event.find("Elevator") != std::string::npos)
                moves.push_back(event);
        return moves;
    }
    static bool has(const std::vector<std::string>& events, const std::string& name)
    {
        return std::find(events.begin(), events.end(), name) != events.end();
    }

private:
    float m_restY[2][3] = {};
};

TEST_F(Stage9LiftsTest, TheHeavierLiftGoesDownAndEqualCountsMeetInTheMiddle)
{
    struct Case {
        int leftBalls;
        int rightBalls;
        ElevatorState leftFrom;
        ElevatorState rightFrom;
        ElevatorState leftTo;
        ElevatorState rightTo;
        bool commands;   // the lifts are told anything at all
    };
    const Case cases[] = {
        {1, 0, ElevatorStop2, ElevatorStop2, ElevatorStop3, ElevatorStop1, true},
        {2, 1, ElevatorStop1, ElevatorStop3, ElevatorStop3, ElevatorStop1, true},
        {1, 0, ElevatorStop3, ElevatorStop1, ElevatorStop3, ElevatorStop1, false},
        {1, 1, ElevatorStop2, ElevatorStop2, ElevatorStop2, ElevatorStop2, false},
        {1, 1, ElevatorStop3, ElevatorStop1, ElevatorStop2, ElevatorStop2, true},
        {0, 2, ElevatorStop2, ElevatorStop2, ElevatorStop1, ElevatorStop3, true},
        {0, 1, ElevatorStop1, ElevatorStop3, ElevatorStop1, ElevatorStop3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftBalls << " : " << c.rightBalls << " from " << c.leftFrom << " / "
                                        << c.rightFrom);
        ASSERT_NO_FATAL_FAILURE(placeLifts(c.leftFrom, c.rightFrom));
        stage->setBalls(c.leftBalls, c.rightBalls);
        node("ChainLeft")->stopAllActions();
        const size_t before = harness().getFrameEvents().size();
        stage->rebalance();
        EXPECT_EQ(running("ChainLeft"), c.commands);
        ASSERT_TRUE(harness().wait(3));
        EXPECT_EQ(stage->liftStop(true), c.leftTo);
        EXPECT_EQ(stage->liftStop(false), c.rightTo);
        EXPECT_FLOAT_EQ(cabinY(true), restY(true, c.leftTo));
        EXPECT_FLOAT_EQ(cabinY(false), restY(false, c.rightTo));
        if (!c.commands) {
            EXPECT_EQ(liftEventsSince(before), std::vector<std::string>());
        }
        // The hero stood in the hall all along.
        EXPECT_EQ(heroSpace(), 60);
    }
}

TEST_F(Stage9LiftsTest, ACommandToTheStopALiftStandsAtPlaysItsChainAndOpensItsDoors)
{
    ASSERT_NO_FATAL_FAILURE(placeLifts(ElevatorStop3, ElevatorStop2));
    stage->setBalls(2, 1);
    node("ChainLeft")->stopAllActions();
    stage->rebalance();
    EXPECT_TRUE(running("ChainLeft"));
    EXPECT_FLOAT_EQ(cabinY(true), restY(true, 3));
    EXPECT_TRUE(teleporterOn("TP60To63"));
    EXPECT_TRUE(teleporterOn("TP63To60"));
    // The right lift travels: none of its doors is open.
    for (const char* id : {"TP64To65", "TP65To64", "TP66To67", "TP67To66"})
        EXPECT_FALSE(teleporterOn(id)) << id;
    ASSERT_TRUE(harness().untilEvent("RightElevator2To1EndCallBack", 3)) << harness().getFailure();
    EXPECT_TRUE(teleporterOn("TP66To67"));
    EXPECT_TRUE(teleporterOn("TP67To66"));
    EXPECT_FALSE(teleporterOn("TP64To65"));
}

TEST_F(Stage9LiftsTest, ANewTargetDuringAMoveIsTakenAtItsEndWithTheStopMatchingTheCabin)
{
    ASSERT_NO_FATAL_FAILURE(placeLifts(ElevatorStop2, ElevatorStop2));
    stage->setBalls(1, 0);
    const size_t before = harness().getFrameEvents().size();
    stage->rebalance();
    // Half way down a ball makes the right lift the heavier one.
    ASSERT_TRUE(harness().wait(0.5));
    stage->setBalls(1, 2);
    stage->rebalance();
    ASSERT_TRUE(harness().wait(5));
    EXPECT_EQ(liftEventsSince(before),
              (std::vector<std::string>{"LeftElevator2To3EndCallBack", "RightElevator2To1EndCallBack",
                                        "LeftElevator3To2EndCallBack", "RightElevator1To2EndCallBack",
                                        "LeftElevator2To1EndCallBack", "RightElevator2To3EndCallBack"}));
    EXPECT_EQ(stage->liftStop(true), ElevatorStop1);
    EXPECT_FLOAT_EQ(cabinY(true), restY(true, 1));
    EXPECT_EQ(stage->liftStop(false), ElevatorStop3);
    EXPECT_FLOAT_EQ(cabinY(false), restY(false, 3));
    EXPECT_TRUE(teleporterOn("TP61To62"));
}

TEST_F(Stage9LiftsTest, TheHeroRidesACabinWithTouchOffWhileItTravels)
{
    ASSERT_NO_FATAL_FAILURE(placeLifts(ElevatorStop3, ElevatorStop1));
    ASSERT_TRUE(play("tap Space_63\nwait 2")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 63);
    EXPECT_EQ(hero()->getParent(), node("Left"));
    stage->setBalls(0, 1);
    stage->rebalance();
    harness().advanceFrame();
    EXPECT_FALSE(stage->isTouchEnable());
    ASSERT_TRUE(harness().untilEvent("LeftElevator3To2EndCallBack", 3)) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 68);
    ASSERT_TRUE(harness().untilEvent("LeftElevator2To1EndCallBack", 3)) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 62);
    harness().advanceFrame();
    EXPECT_TRUE(stage->isTouchEnable());
    // Out at floor 61, back in the hall's own space.
    ASSERT_TRUE(play("tap Space_61\nwait 3")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 61);
    EXPECT_EQ(hero()->getParent(), node("Space_60")->getParent());
    EXPECT_TRUE(stage->isTouchEnable());
}

// What the cabins' rest heights make happen: at both doors of each lift the
// hero steps from the hall's floor into the cabin at rest, and out of it,
// with his feet where they were.
TEST_F(Stage9LiftsTest, TheHeroStepsInAndOutOfACabinAtRestAtTheFloorsHeight)
{
    const struct {
        bool left;
        const char* toTheDoor;  // from the hall's ground floor to the floor at stop 3
        const char* cabin;      // the cabin's space at stop 3
        const char* out;        // the floor its stop 1 opens onto
        int ballsLeft;          // balls that send the lift from stop 3 to 1
        int ballsRight;
    } lifts[] = {
        {true, "", "Space_63", "Space_61", 0, 1},
        {false, "tap Space_64\nwait 8\n", "Space_65", "Space_67", 1, 0},
    };
    for (const auto& lift : lifts) {
        SCOPED_TRACE(lift.left ? "the left lift" : "the right lift");
        enterStage();
        ASSERT_NO_FATAL_FAILURE(enterHall());
        ASSERT_NO_FATAL_FAILURE(placeLifts(lift.left ? ElevatorStop3 : ElevatorStop1,
                                           lift.left ? ElevatorStop1 : ElevatorStop3));
        const auto feet = [this] { return stage->probe().heroWorldPosition.y; };
        ASSERT_TRUE(play(lift.toTheDoor)) << harness().getFailure();
        const float onTheFloor = feet();
        ASSERT_TRUE(play(std::string("tap ") + lift.cabin + "\nwait 2\n")) << harness().getFailure();
        ASSERT_EQ(hero()->getParent(), node(lift.left ? "Left" : "Right"));
        EXPECT_NEAR(feet(), onTheFloor, 0.01) << "boarding at stop 3";
        stage->setBalls(lift.ballsLeft, lift.ballsRight);
        stage->rebalance();
        ASSERT_TRUE(waitFor([this] { return !stage->liftsMoving(); }, 5));
        const float inTheCabin = feet();
        ASSERT_TRUE(play(std::string("tap ") + lift.out + "\nwait 3\n")) << harness().getFailure();
        ASSERT_EQ(hero()->getParent(), node("Space_60")->getParent());
        EXPECT_NEAR(feet(), inTheCabin, 0.01) << "leaving at stop 1";
    }
}

TEST_F(Stage9LiftsTest, BeforeTheBallsRunOnlyTheOrgansToggleActs)
{
    ASSERT_TRUE(play("tap ButtonDown\nwait 2")) << harness().getFailure();
    EXPECT_EQ(bubble(), text("TID_S_02_04_SWICH_MSG"));
    EXPECT_TRUE(object("ButtonDown")->touchable);
    EXPECT_FALSE(object("ButtonUp")->touchable);
    EXPECT_EQ(timesPlayed("button_press.mp3"), 0);
    // The toggle flips the switch at any time.
    ASSERT_TRUE(play("tap OrganButton\nwait 2")) << harness().getFailure();
    EXPECT_TRUE(object("ButtonUp")->touchable);
    EXPECT_FALSE(object("ButtonDown")->touchable);
    EXPECT_FALSE(nodeShown("ButtonAllLeft"));
    ASSERT_TRUE(play("tap ButtonUp\nwait 2")) << harness().getFailure();
    EXPECT_TRUE(object("ButtonUp")->touchable);
    EXPECT_EQ(timesPlayed("button_press.mp3"), 1);
}

TEST_F(Stage9LiftsTest, TheBallsFillTheOrgansLiftBurstAtThreeAndTwoFlipsLeaveTheOrgan)
{
    // The hero waits at the toggle, the switch back at the right.
    ASSERT_TRUE(play("tap OrganButton\nwait 2.5\ntap OrganButton\nwait 1")) << harness().getFailure();
    stage->doMoonUISuccess();
    EXPECT_TRUE(stepDone("BALL_IN_LINE"));
    EXPECT_FALSE(object("OrganSwich")->touchable);
    ASSERT_TRUE(harness().untilEvent("OrganEndCallBack", 10)) << harness().getFailure();
    // Two flips before the next ball: the organ stays at the right.
    ASSERT_TRUE(play("tap OrganButton\nwait 0.7\ntap OrganButton\nwait 0.7")) << harness().getFailure();
    const size_t before = harness().getFrameEvents().size();
    ASSERT_TRUE(harness().untilEvent("StoneBoomRight_3_1EndCallBack", 15)) << harness().getFailure();
    const std::vector<std::string> events = eventsSince(before);
    for (const char* ball : {"StoneRunRight_2_1EndCallBack", "StoneRunRight_3_2EndCallBack", "StoneRunRight_3_3EndCallBack"})
        EXPECT_TRUE(has(events, ball)) << ball;
    EXPECT_FALSE(has(events, "OrganToLeftEndCallBack"));
    EXPECT_FALSE(stepDone("PUSH_BUTTON_1"));
    for (int ball = 1; ball <= 3; ++ball)
        EXPECT_FALSE(nodeShown(format("RightElevatorBall%d", ball))) << ball;
    // After the burst the count starts again at the middle stop.
    ASSERT_TRUE(harness().untilEvent("StoneRunRight_2_1EndCallBack", 6)) << harness().getFailure();
    EXPECT_TRUE(nodeShown("RightElevatorBall1"));
    EXPECT_FALSE(nodeShown("RightElevatorBall2"));
}

TEST_F(Stage9LiftsTest, TheLightButtonOpensTheRoofAndTheMiddleDoorsOnce)
{
    stage->arriveAt("ButtonLight");
    EXPECT_TRUE(stepDone("PUSH_BUTTON_3"));
    EXPECT_FALSE(object("ButtonLight")->touchable);
    ASSERT_TRUE(harness().untilEvent("RoofOpenOverCallBack", 3)) << harness().getFailure();
    // The middle door of scene 4 opens on show, the hero still in scene 6.
    EXPECT_TRUE(onShow("Scene_02_04_04"));
    EXPECT_FALSE(onShow("Scene_02_04_06"));
    EXPECT_EQ(stage->curScene(), 6);
    ASSERT_TRUE(harness().untilEvent("DoorMiddleEndCallBack4", 3)) << harness().getFailure();
    EXPECT_TRUE(onShow("Scene_02_04_06"));
    EXPECT_TRUE(stage->isTouchEnable());
    stage->arriveAt("ButtonLight");
    EXPECT_FALSE(harness().untilEvent("RoofOpenOverCallBack", 3));
    EXPECT_EQ(timesPlayed("light_up.mp3"), 1);
}

TEST_F(Stage9LiftsTest, EveryTimelineTheStageNamesByNumberHasItsRow)
{
    std::vector<std::string> missing;
    auto check = [&](const std::string& id) {
        if (!stage->hasTimeline(id))
            missing.push_back(id);
    };
    for (const char* side : {"Left", "Right"}) {
        for (const char* move : {"1To2", "2To3", "3To2", "2To1"})
            check(format("%sElevator%s", side, move));
        for (int stop = 1; stop <= 3; ++stop)
            for (int ball = 1; ball <= 3; ++ball) {
                check(format("StoneRun%s_%d_%d", side, stop, ball));
                check(format("StoneBoom%s_%d_%d", side, stop, ball));
            }
    }
    for (int light = 1; light <= 9; ++light)
        check(format("LightRun%d", light));
    for (int light = 1; light <= 8; ++light)
        check(format("LightStop%d", light));
    EXPECT_EQ(missing, std::vector<std::string>());
}

// ---- The orrery stop.

// The orrery stop at the organ's switch, opened once the moon is in.
class Stage9MoonTest : public test::StageDialogTest<Stage9HallTest> {
protected:
    Stage9MoonTest()
        : StageDialogTest("LayerMoonUI", [this](TestableStage9* opened) {
              opened->markDone("INTALL_MOON");
              ASSERT_TRUE(play("tap OrganSwich")) << harness().getFailure();
          })
    {
    }

    engine::Node* orbit() const { return dialogNode("EarthRevolution"); }
    // The frame pixel of a node's centre on the 1136 x 640 frame.
    engine::Vec2 pixelOf(const std::string& name) const
    {
        engine::Node* target = dialogNode(name);
        const engine::Rect box = target->getBoundingBox();
        const engine::Vec2 world =
            target->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
        return engine::Vec2(world.x, 640 - world.y);
    }
    bool lightLooping()
    {
        int playing = 0;
        for (const auto& call : engine::AudioEngine::getCalls()) {
            if (call.operation == engine::AudioEngine::Operation::PLAY && call.file == "light.mp3")
                ++playing;
            if (call.operation == engine::AudioEngine::Operation::STOP)
                playing = 0;
        }
        return playing > 0;
    }
};

TEST_F(Stage9MoonTest, AHoldAtTheRightAngleMustLastLongerThanThreeSeconds)
{
    struct Case {
        float angle;
        double seconds;
        bool solves;
        bool lit;
    };
    const Case cases[] = {{270, 2, false, true}, {150, 5, false, false}, {270, 4, true, true}, {-90, 4.5, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " for " << c.seconds << " s");
        orbit()->setRotation(c.angle);
        const int errors = timesPlayed("error.mp3");
        const int lights = timesPlayed("light.mp3");
        ASSERT_TRUE(harness().hold("StopBT", c.seconds)) << harness().getFailure();
        EXPECT_EQ(timesPlayed("light.mp3") > lights, c.lit);
        EXPECT_EQ(stepDone("BALL_IN_LINE"), c.solves);
        EXPECT_EQ(timesPlayed("error.mp3"), errors + (c.solves ? 0 : 1));
        if (c.solves) {
            EXPECT_EQ(timesPlayed("new_process.mp3"), 1);
            ASSERT_TRUE(harness().wait(1.1));
            EXPECT_FALSE(onShow("LayerMoonUI"));
            return;
        }
        // The orbit turns on from where the hold stopped it.
        const float stopped = orbit()->getRotation();
        EXPECT_NEAR(stopped, c.angle, 1);
        ASSERT_TRUE(harness().wait(1));
        EXPECT_NEAR(orbit()->getRotation(), stopped + 18, 1);
        EXPECT_FALSE(nodeShown("OrganLight"));
    }
}

TEST_F(Stage9MoonTest, ACancelledTouchCountsAsARelease)
{
    orbit()->setRotation(270);
    engine::InputInjector::touchDown(pixelOf("StopBT"));
    ASSERT_TRUE(harness().wait(1));
    EXPECT_TRUE(lightLooping());
    engine::InputInjector::touchCancel();
    harness().advanceFrame();
    EXPECT_FALSE(lightLooping());
    EXPECT_EQ(timesPlayed("error.mp3"), 1);
}

TEST_F(Stage9MoonTest, ClosedWhileTheStopButtonIsHeldTheLightLoopStops)
{
    orbit()->setRotation(270);
    engine::InputInjector::touchDown(pixelOf("StopBT"));
    ASSERT_TRUE(harness().wait(1));
    EXPECT_TRUE(lightLooping());
    dialogNode("LayerMoonUI")->getParent()->removeFromParentAndCleanup(true);
    harness().advanceFrame();
    EXPECT_FALSE(lightLooping());
    engine::InputInjector::touchUp(engine::Vec2(568, 320));
    ASSERT_TRUE(harness().wait(1));
    EXPECT_FALSE(lightLooping());
    EXPECT_FALSE(stepDone("BALL_IN_LINE"));
}

} // namespace
