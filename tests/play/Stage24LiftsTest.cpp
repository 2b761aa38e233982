// Stage 24 through the harness: the lifts of the shopping hall, the lab and
// the vault, and the lab's robot from its walk to its wreck.

#include "Stage24PlayFixture.h"

#include "stage/SceneObj.h"

namespace {

// Drives the stage's lifts and the robot with taps, hand-fired events and single frames, then
// checks spaces, draw order, touch and steps. Each test enters a scene first and then moves the
// hero to the stop it needs. Two of the lifts hide the hero for the whole ride, so one helper
// follows both, while the hall lift is checked event by event because depth and touch change at
// each one. Helpers that assert are wrapped in ASSERT_NO_FATAL_FAILURE by their callers, since a
// fatal assertion leaves only the function it stands in.
class Stage24LiftsTest : public test::Stage24PlayTest {
protected:
    int zOf(const std::string& name) const { return node(name)->getLocalZOrder(); }

    // Touches `button` and follows the ride to `endEvent`: it starts
    // 0.8333333 s after the press with the hero hidden and ends with him
    // shown at stop `endSpace` facing right, touch on.
    void ride(const std::string& button, const std::string& endEvent, int endSpace)
    {
        // Counted before the tap: a test may ride twice, so the press shows as a rise in the
        // count, not as a count above zero.
        const int pressesBefore = timesPlayed("button_press.mp3");
        ASSERT_TRUE(harness().tap(button)) << harness().getFailure();
        // Gives up after 600 frames without failing by itself; the checks that follow report a
        // press that never came.
        for (int frame = 0; frame < 600 && timesPlayed("button_press.mp3") == pressesBefore; ++frame)
            harness().advanceFrame();
        const double pressed = now();
        EXPECT_EQ(hero()->actionName, "ZarboTouch");
        EXPECT_FALSE(stage->isTouchEnable());
        for (int frame = 0; frame < 120 && hero()->isVisible(); ++frame)
            harness().advanceFrame();
        // At 60 frames a second 0.8333333 s is 50 frames, and the tolerance of 1.5 frames (0.025
        // s) admits 49 to 51.
        EXPECT_NEAR(now() - pressed, 0.8333333, 1.5 / 60);
        ASSERT_TRUE(play("until event " + endEvent + " timeout 5")) << harness().getFailure();
        EXPECT_TRUE(hero()->isVisible());
        // A scale of -1 faces right, the same value putHero passes to showActor.
        EXPECT_EQ(hero()->getScaleX(), -1);
        EXPECT_TRUE(stage->isTouchEnable());
        EXPECT_EQ(heroSpace(), endSpace);
    }
    // Fires the hall lift's four events in a row with no frame between them, so a caller must
    // advance a frame itself before it looks at the result.
    void liftIn2Events()
    {
        for (const char* event : {"LiftIn2Floor1OpenOverCallBack", "LiftIn2Floor1CloseOverCallBack",
                                  "LiftIn2Floor2OpenOverCallBack", "LiftIn2Floor2CloseOverCallBack"})
            fire(event);
    }
    // The robot called with the handset from where the hero stands.
    void callTheRobot()
    {
        // The handset has to be selected as well as held, because the tap on the robot counts as a
        // call only with it in use.
        giveProp("Handset", true);
        ASSERT_TRUE(play("tap RobotIn3Panel\nuntil step ROBOT_STOP_MOVE timeout 6")) << harness().getFailure();
    }
};

TEST_F(Stage24LiftsTest, TheVaultAndLabLiftsRideAfterThePressAndMoveTheirStops)
{
    ASSERT_NO_FATAL_FAILURE(enterScene(4, "Start_4_3"));
    // Up and down use the same object id. The second tap works only if the lift's own space has
    // followed the hero to 42.
    ASSERT_NO_FATAL_FAILURE(ride("ElevatorIn4", "Scene4LiftUpOverCallBack", 42));
    EXPECT_EQ(objectSpace("ElevatorIn4"), 42);
    EXPECT_EQ(objectSpace("Scene4LiftZarbo"), 42);
    ASSERT_NO_FATAL_FAILURE(ride("ElevatorIn4", "Scene4LiftDownOverCallBack", 41));
    EXPECT_EQ(objectSpace("ElevatorIn4"), 41);

    // Up alone before the robot is in the lift: a warning, and the ride.
    ASSERT_NO_FATAL_FAILURE(enterScene(3, "Start_3_1"));
    putHero(31, "TP30To31PT");
    ASSERT_NO_FATAL_FAILURE(ride("ElevatorIn3", "ZArboUpOverCallBack", 32));
    // Only the sound of a text is checked here, as ride() returns after the bubble's moment; the
    // next test reads the words themselves.
    EXPECT_EQ(timesPlayed("pop_text.mp3") > 0, true);
    // The robot's post, the lift and the hero's post have to change stops together.
    for (const char* id : {"TouchLift3RobotPost", "ElevatorIn3", "Scene3LiftZarbo"})
        EXPECT_EQ(objectSpace(id), 32) << id;
    ASSERT_NO_FATAL_FAILURE(ride("ElevatorIn3", "ZarboDownOverCallBack", 31));
    EXPECT_EQ(objectSpace("ElevatorIn3"), 31);
}

TEST_F(Stage24LiftsTest, RidingUpAloneBeforeTheRobotWarnsFirst)
{
    ASSERT_NO_FATAL_FAILURE(enterScene(3, "Start_3_1"));
    putHero(31, "TP30To31PT");
    ASSERT_TRUE(play("tap ElevatorIn3")) << harness().getFailure();
    // Read straight after the tap and before waiting for the ride's end, so the words are caught
    // while the ride is still to come.
    EXPECT_EQ(nextWords(), text("TID_S_05_04_DANGERIN3_MSG"));
    ASSERT_TRUE(play("until event ZArboUpOverCallBack timeout 6")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 32);
}

TEST_F(Stage24LiftsTest, TheHallLiftRidesUpAndDownThroughItsFourEventsAndIgnoresThemIdle)
{
    ASSERT_NO_FATAL_FAILURE(enterScene(2, "Start_2_1"));
    // No ride: the events change nothing.
    liftIn2Events();
    // One frame passes so that any change the events had set off would show in the checks below.
    harness().advanceFrame();
    EXPECT_EQ(heroSpace(), 20);
    EXPECT_EQ(hero()->getLocalZOrder(), Actor::HERO_Z_ORDER);
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_TRUE(object("DoorIn2Floor1")->touchable);
    EXPECT_TRUE(object("DoorIn2Floor2")->touchable);

    ASSERT_TRUE(play("tap DoorIn2Floor1\nuntil event LiftIn2Floor1OpenOverCallBack timeout 8")) << harness().getFailure();
    // One below the lift's node, so the hero stands just behind it while its doors are open.
    EXPECT_EQ(hero()->getLocalZOrder(), zOf("LiftIn2Floor1Node") - 1);
    EXPECT_FALSE(stage->isTouchEnable());
    ASSERT_TRUE(play("until event LiftIn2Floor1CloseOverCallBack timeout 3")) << harness().getFailure();
    // The hero changes floors when the lower doors have closed: space, facing and depth all switch
    // in this event, before the upper doors open.
    EXPECT_EQ(heroSpace(), 21);
    EXPECT_EQ(hero()->getScaleX(), 1);
    EXPECT_EQ(hero()->getLocalZOrder(), zOf("LiftIn2Floor2Node") - 1);
    EXPECT_FALSE(object("DoorIn2Floor2")->touchable);
    ASSERT_TRUE(play("until event LiftIn2Floor2OpenOverCallBack timeout 3")) << harness().getFailure();
    // Upstairs he steps out to just behind Scene2DropNode, not to HERO_Z_ORDER, and touch returns
    // before the doors have closed.
    EXPECT_EQ(hero()->getLocalZOrder(), zOf("Scene2DropNode") - 1);
    EXPECT_TRUE(stage->isTouchEnable());
    ASSERT_TRUE(play("until event LiftIn2Floor2CloseOverCallBack timeout 3")) << harness().getFailure();
    // The upper door takes touches again only at this last event, so the ride down can be tapped
    // only from here on.
    EXPECT_TRUE(object("DoorIn2Floor2")->touchable);

    // The way down runs the pairs in the other order: floor 2 opens and closes, then floor 1 opens
    // and closes. The first wait goes straight to the close, where he is already in space 20.
    ASSERT_TRUE(play("tap DoorIn2Floor2\nuntil event LiftIn2Floor2CloseOverCallBack timeout 8")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 20);
    EXPECT_EQ(hero()->getLocalZOrder(), zOf("LiftIn2Floor1Node") - 1);
    EXPECT_FALSE(stage->isTouchEnable());
    ASSERT_TRUE(play("until event LiftIn2Floor1OpenOverCallBack timeout 3")) << harness().getFailure();
    EXPECT_EQ(hero()->getLocalZOrder(), Actor::HERO_Z_ORDER);
    EXPECT_TRUE(stage->isTouchEnable());
    ASSERT_TRUE(play("until event LiftIn2Floor1CloseOverCallBack timeout 3")) << harness().getFailure();
    EXPECT_TRUE(object("DoorIn2Floor1")->touchable);
    // The ride is over: the events are idle again.
    const int z = hero()->getLocalZOrder();
    // Repeats the idle check after a finished ride, which would fail if the ride's state were left
    // set.
    liftIn2Events();
    harness().advanceFrame();
    EXPECT_EQ(hero()->getLocalZOrder(), z);
    EXPECT_EQ(heroSpace(), 20);
}

TEST_F(Stage24LiftsTest, TheHandsetCallPressesWhereTheHeroStandsOnTheLowerFloorAndWalksHimFromAbove)
{
    // From space 30 the robot is to the right (-1), from 31 to the left (1). The 0 in the last row
    // is never compared, since that case leaves the loop early.
    const struct {
        int space;
        const char* at;
        float facing;  // toward the robot
        bool presses;
    } cases[] = {
        {30, "Start_3_1", -1, true},
        {31, "TP30To31PT", 1, true},
        {33, "TP32To33PT", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.space);
        // A fresh stage for each case; the handset and the steps of the one before would otherwise
        // carry over.
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(enterScene(3, "Start_3_1"));
        putHero(c.space, c.at);
        giveProp("Handset", true);
        const float x = hero()->getPositionX();
        ASSERT_TRUE(play("tap RobotIn3Panel\nwait 0.5")) << harness().getFailure();
        if (!c.presses) {
            // Half a second after the tap he has already left his place, the handset is still
            // active, and the robot's next walk event passes without stopping it.
            EXPECT_NE(hero()->getPositionX(), x);
            EXPECT_TRUE(stage->getModel().isPropActive("Handset"));
            ASSERT_TRUE(play("until event RobotWalkOverCallBack timeout 5")) << harness().getFailure();
            EXPECT_FALSE(stepDone("ROBOT_STOP_MOVE"));
            continue;
        }
        EXPECT_EQ(hero()->getPositionX(), x);
        EXPECT_EQ(hero()->getScaleX(), c.facing);
        EXPECT_EQ(hero()->actionName, "ZarboTouch");
        // The press deselects the handset but keeps it in the inventory, so it has to be selected
        // again for the second call.
        EXPECT_FALSE(stage->getModel().isPropActive("Handset"));
        EXPECT_NE(stage->getModel().getProp("Handset"), nullptr);
        // A second call before the robot stops walks the hero to it.
        ASSERT_TRUE(play("select Handset\ntap RobotIn3Panel\nwait 0.5")) << harness().getFailure();
        EXPECT_NE(hero()->getPositionX(), x);
        EXPECT_FALSE(stepDone("ROBOT_STOP_MOVE"));
        // The first call still holds although the hero has walked off: the robot stops and no
        // action is left running on its node.
        ASSERT_TRUE(play("until step ROBOT_STOP_MOVE timeout 5")) << harness().getFailure();
        EXPECT_EQ(node("Scene3RobotNode")->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(Stage24LiftsTest, TheRobotWalksOnWithoutACall)
{
    ASSERT_NO_FATAL_FAILURE(enterScene(3, "Start_3_1"));
    // The walk event without a pending call must not mark the stop, and the robot's node must
    // still have an action running after it.
    fire("RobotWalkOverCallBack");
    ASSERT_TRUE(play("until event RobotWalkOverCallBack timeout 5")) << harness().getFailure();
    EXPECT_FALSE(stepDone("ROBOT_STOP_MOVE"));
    EXPECT_GT(node("Scene3RobotNode")->getNumberOfRunningActions(), 0u);
}

TEST_F(Stage24LiftsTest, TheRobotIsPushedRidesFromTheHerosStopIsSentOutWithTheHandsetAndThanked)
{
    ASSERT_NO_FATAL_FAILURE(enterScene(3, "Start_3_1"));
    ASSERT_TRUE(play("tap Ground30 right\nuntil event DoorOpenFloor1OverCallBack timeout 10")) << harness().getFailure();
    ASSERT_NO_FATAL_FAILURE(callTheRobot());

    // Stopped on the lower floor: pushed into the lift.
    ASSERT_TRUE(play("tap RobotIn3Panel")) << harness().getFailure();
    EXPECT_FALSE(stage->isTouchEnable());
    ASSERT_TRUE(play("until event BePushOverCallBack timeout 10")) << harness().getFailure();
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_EQ(heroSpace(), 31);
    EXPECT_TRUE(stepDone("ROBOT_TO_LIFT"));
    // The robot has two touch objects and one is on at a time: RobotIn3LiftPanel while it is in
    // the lift, RobotIn3Panel while it is outside.
    EXPECT_FALSE(object("RobotIn3Panel")->touchable);
    EXPECT_TRUE(object("RobotIn3LiftPanel")->touchable);
    EXPECT_EQ(objectSpace("RobotIn3Panel"), 31);
    // The robot's space follows its way: 31 at the lower stop, 32 at the upper one, 33 once it has
    // been sent out.
    EXPECT_EQ(stage->getScene3LiftRobotSpace(), 31);

    // Sent out at the lower stop: it will not go.
    ASSERT_TRUE(play("select Handset\ntap RobotIn3LiftPanel")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_05_04_ROBOTIN3_MSG"));

    // It rides with the hero from his stop, out of sight meanwhile.
    ASSERT_TRUE(play("wait 2\ntap ElevatorIn3\nwait 2")) << harness().getFailure();
    EXPECT_FALSE(node("Scene3DropRobot")->isVisible());
    ASSERT_TRUE(play("until event RobotUpOverCallBack timeout 5")) << harness().getFailure();
    EXPECT_EQ(stage->getScene3LiftRobotSpace(), 32);
    EXPECT_EQ(heroSpace(), 32);

    // Without the handset selected it will not go either.
    stage->getModel().getProp("Handset")->setSelected(false);
    // Sending it out takes both the upper stop and a selected handset. The refusal at 31 had the
    // handset but the wrong stop; this one has the stop but no handset.
    ASSERT_TRUE(play("tap RobotIn3LiftPanel")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_05_04_ROBOTIN3_MSG"));

    ASSERT_TRUE(play("wait 2\nselect Handset\ntap RobotIn3LiftPanel\nwait 0.2")) << harness().getFailure();
    // Within 0.2 s of the tap the handset is used up and the robot's space is already 33, long
    // before the event that ends the scene.
    EXPECT_EQ(stage->getModel().getProp("Handset"), nullptr);
    EXPECT_EQ(stage->getScene3LiftRobotSpace(), 33);
    EXPECT_EQ(objectSpace("RobotIn3Panel"), 33);
    ASSERT_TRUE(play("until event GunBeKillOverCallBack timeout 8")) << harness().getFailure();
    EXPECT_TRUE(stepDone("IN_UPSTAIRS_USE_HANDSET_PROP"));
    EXPECT_FALSE(object("RobotIn3LiftPanel")->touchable);
    EXPECT_TRUE(object("RobotIn3Panel")->touchable);
    EXPECT_EQ(bubble(), text("TID_S_05_04_ZARBODEAD_MSG"));
    EXPECT_TRUE(stage->isTouchEnable());

    // The wreck thanks him; the lift goes down without the robot.
    ASSERT_TRUE(play("wait 2\ntap RobotIn3Panel")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_05_04_ZARBOTHANK_MSG"));
    ASSERT_TRUE(play("wait 2\ntap ElevatorIn3\nuntil event ZarboDownOverCallBack timeout 10")) << harness().getFailure();
    // With the robot out, the ride ends in the hero's own event and the robot's space stays 33
    // instead of following the lift to 31.
    EXPECT_EQ(stage->getScene3LiftRobotSpace(), 33);
    EXPECT_FALSE(stage->isLock());
}

} // namespace
