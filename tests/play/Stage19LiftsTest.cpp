// Stage 19's lifts, taps and exit played through the harness: every ride's
// facing and end, lift 2's way down by the float, the end of a ride no lift
// of the scene makes, the jars' switches and buttons, the exit ladder.

#include "Stage19PlayFixture.h"

namespace {

// The scene is left to each test, since the lifts are spread over several; lift 1's test rides
// without any scene change. The tests bring the stage to the point where a lift works, mostly by
// marking steps and firing events, and then leave the checks of a whole ride to ride().
class Stage19LiftsTest : public test::Stage19PlayTest {
protected:
    void SetUp() override
    {
        Stage19PlayTest::SetUp();
        ASSERT_TRUE(settle()) << harness().getFailure();
    }

    // The lift called from `caller`: the hero's facing as the ride starts
    // (hidden in the cabin) and, at its end, his space, facing and the
    // lift's space.
    void ride(const char* caller, float startFacing, const char* end, int space, float endFacing,
              const char* liftObject)
    {
        // An ASSERT that fails in here returns from ride() alone and the test goes on to its next
        // ride, so the trace has to tell which ride it was.
        SCOPED_TRACE(std::string(caller) + " to " + end);
        ASSERT_TRUE(play(std::string("tap ") + caller + "\nuntil event LiftMoveStartSoundCallBack timeout 10"))
            << harness().getFailure();
        EXPECT_FALSE(hero()->isVisible());
        EXPECT_FALSE(stage->isTouchEnable());
        // A scale of -1 is the hero facing right and 1 facing left.
        EXPECT_FLOAT_EQ(hero()->getScaleX(), startFacing);
        // The half second after the end event gives the stage time to show the hero and turn the
        // touch on again.
        ASSERT_TRUE(play(std::string("until event ") + end + " timeout 10\nwait 0.5")) << harness().getFailure();
        EXPECT_EQ(stage->probe().heroSpace, space);
        EXPECT_FLOAT_EQ(hero()->getScaleX(), endFacing);
        EXPECT_TRUE(hero()->isVisible());
        EXPECT_TRUE(stage->isTouchEnable());
        EXPECT_EQ(object(liftObject)->obj.Space, space);
        EXPECT_EQ(playing("elevator_loop.mp3"), 0);
    }
};

TEST_F(Stage19LiftsTest, LiftOneRidesFacingRightBothWays)
{
    stage->doneStep("PUZZLE_PCB");
    fire("AlienLift1ActivateEndCallBack");
    placeHero(15, "TP11To15PT");
    // The second ride starts where the first one ends, in space 12, so the two cannot change
    // places.
    ride("Lift1", -1, "AlienLift1UpEndCallBack", 12, -1, "Lift1");
    ride("Lift1", -1, "AlienLift1DownEndCallBack", 15, -1, "Lift1");
}

TEST_F(Stage19LiftsTest, LiftTwoComesDownBesideTheChannelUntilTheFloatBridgesIt)
{
    enterScene(2);
    fire("LiftSwitchEndCallBack");
    // The hero is put in space 25 only after this event, when the way from 23 to 25 has been
    // enabled.
    ASSERT_TRUE(play("until event AlienLift2UpNullEndCallBack timeout 5")) << harness().getFailure();
    EXPECT_TRUE(object("TP23To25")->obj.isTPEnable);
    placeHero(25, "TP23To25PT");
    ride("LiftScene2Stick", 1, "AlienLift2DownEndCallBack", 24, 1, "LiftScene2Stick");
    ride("LiftScene2Stick", 1, "AlienLift2UpEndCallBack", 25, 1, "LiftScene2Stick");
    // The same lift and the same end event now give another space: 24 before this step is marked,
    // 20 after it. The ride up in between puts the hero back in 25, so the step is the only
    // difference.
    stage->doneStep("PUSH_BRIDGE_SWITCH");
    ride("LiftScene2Stick", 1, "AlienLift2DownEndCallBack", 20, 1, "LiftScene2Stick");
}

TEST_F(Stage19LiftsTest, SceneFoursRightLiftRidesFacingRightAndTheLeftOneFacingLeft)
{
    enterScene(4);
    // The alien frozen: the walkway is safe.
    stage->doneStep("SHOOT_ALIEN");
    placeHero(41, "ShotAlienRPoint");
    ride("AlienLift4", -1, "AlienLift4UpEndCallBack", 42, -1, "AlienLift4");
    // This end event does not follow the naming of the other lifts' events. The string has to
    // match the event fired, or the script waits until its timeout.
    ride("AlienLift4", -1, "AlienLift4UpDownCallBack", 41, -1, "AlienLift4");
    // Lift 5 has its own pair of spaces, so the hero is moved across by hand instead of walking
    // there from 41.
    placeHero(44, "ShotBoxPoint");
    ride("AlienLift5", 1, "AlienLift5UpEndCallBack", 45, 1, "AlienLift5");
    ride("AlienLift5", 1, "AlienLift5DownEndCallBack", 44, 1, "AlienLift5");
}

TEST_F(Stage19LiftsTest, LiftSixComesDownOnceTheTapeMendsItsWireThenRidesFacingLeft)
{
    enterScene(5);
    placeHero(52, "Floor52");
    ASSERT_NO_FATAL_FAILURE(giveProp("Tape"));
    // The tape on the wire sets off the lift's first way down, and the checks below hold only once
    // that has ended.
    ASSERT_TRUE(play("select Tape\ntap Lift6SwitchWire\nuntil event AlienLift6FirstDownEndCallBack timeout 10"))
        << harness().getFailure();
    EXPECT_TRUE(stepDone("USE_TAPE"));
    EXPECT_TRUE(object("TP52To56")->obj.isTPEnable);
    EXPECT_TRUE(object("Space_56")->touchable);
    EXPECT_TRUE(showsFrame("LightInS5", "s_04_04_05_wire_03.png"));
    EXPECT_TRUE(showsFrame("Lift6SwitchWire", "s_04_04_05_wire_05.png"));
    // The hero is still in 52 when he calls this first ride. The way back leaves him in 56, the
    // lift's lower space, and not where he started.
    ride("LiftInScene5Stick", 1, "AlienLift6UpEndCallBack", 54, 1, "LiftInScene5Stick");
    ride("LiftInScene5Stick", 1, "AlienLift6DownEndCallBack", 56, 1, "LiftInScene5Stick");
}

// A lift's end event where no lift of the scene rides leaves everything as
// it was.
TEST_F(Stage19LiftsTest, TheEndOfARideNoLiftOfTheSceneMadeChangesNothing)
{
    const struct {
        const char* what;
        int scene;
        const char* event;
        const char* liftObject;
    } cases[] = {
        {"lift 1's end in scene 3", 3, "AlienLift1UpEndCallBack", "Lift1"},
        {"lift 4's end in scene 4 with no lift chosen", 4, "AlienLift4UpEndCallBack", "AlienLift4"},
        {"lift 5's end in scene 4 with no lift chosen", 4, "AlienLift5DownEndCallBack", "AlienLift5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The stage is entered again for each case, so that the scene and lift state of one case
        // cannot reach the next.
        ASSERT_NO_FATAL_FAILURE(enterStage());
        ASSERT_TRUE(settle()) << harness().getFailure();
        enterScene(c.scene);
        // The hero's space, his position and the lift's space are all noted before the event,
        // because a ride's end would change them.
        const StageProbe before = stage->probe();
        const int liftSpace = object(c.liftObject)->obj.Space;
        const engine::Vec2 at = hero()->getPosition();
        fire(c.event);
        // One frame lets anything the event has set going show itself before the comparison.
        harness().advanceFrame();
        EXPECT_EQ(stage->probe().heroSpace, before.heroSpace);
        EXPECT_EQ(hero()->getPosition(), at);
        EXPECT_EQ(object(c.liftObject)->obj.Space, liftSpace);
    }
}

// Each switch opens a shut tap (its red pipe hides) and shuts an open one
// (the pipe shows), turning once round with its looped sound; each jar
// button flips whether its jar takes the mix and marks its step.
TEST_F(Stage19LiftsTest, TheJarsSwitchesTurnTheirTapsAndTheButtonsTheirLamps)
{
    enterScene(3);
    fire("Switch3FallEndCallBack");
    ASSERT_NO_FATAL_FAILURE(giveProp("Switch3"));
    // The rows tap Switch3Installed, so the third switch has to be in its dock before they start.
    ASSERT_TRUE(play("select Switch3\ntap SwitchDock\nuntil step INSTALL_SWITCH timeout 10\nwait 1")) << harness().getFailure();
    // The rows run in order on one stage. Switch2 hides its pipe and then shows it again, while
    // Switch1 and Switch3Installed show theirs at the first tap. Button1 turns its lamp green and
    // back to gules, and leaves the pipe as the row of Switch1 left it.
    const struct {
        const char* tap;
        const char* pipe;
        bool pipeShown;
        const char* lamp;
        const char* frame;
        const char* step;
    } rows[] = {
        {"Switch2", "PipeRed2", false, "PotionSwitch2", "s_04_04_03_green.png", ""},
        {"Switch2", "PipeRed2", true, "PotionSwitch2", "s_04_04_03_green.png", ""},
        {"Switch1", "PipeRed1", true, "PotionSwitch1", "s_04_04_03_gules.png", ""},
        {"Switch3Installed", "PipeRed3", true, "PotionSwitch3", "s_04_04_03_gules.png", ""},
        {"Button1", "PipeRed1", true, "PotionSwitch1", "s_04_04_03_green.png", "OPEN_JAR_1"},
        {"Button1", "PipeRed1", true, "PotionSwitch1", "s_04_04_03_gules.png", "OPEN_JAR_1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tap);
        const int rolls = timesPlayed("Iron_move.mp3");
        const int lights = timesPlayed("light.mp3");
        ASSERT_TRUE(play(std::string("tap ") + row.tap + "\nwait 3")) << harness().getFailure();
        EXPECT_EQ(node(row.pipe)->isVisible(), row.pipeShown);
        EXPECT_TRUE(showsFrame(row.lamp, row.frame));
        // An empty step marks a row as a switch; the buttons' rows name the step they mark.
        const bool isButton = *row.step != '\0';
        EXPECT_EQ(timesPlayed("Iron_move.mp3") - rolls, isButton ? 0 : 1);
        // The light sounds only when a button turns its lamp green: once in the first Button1 row
        // and not in the second. Switch2's lamp is green too, but a switch does not sound it.
        EXPECT_EQ(timesPlayed("light.mp3") - lights, isButton && std::string(row.frame) == "s_04_04_03_green.png" ? 1 : 0);
        EXPECT_EQ(playing("Iron_move.mp3"), 0);
        if (isButton) {
            // The step stays marked after the first press, so only the first Button1 row shows
            // that the button marks it.
            EXPECT_TRUE(stepDone(row.step));
        }
        EXPECT_TRUE(stage->isTouchEnable());
    }
}

TEST_F(Stage19LiftsTest, TheExitLadderLeadsOutOnlyWithTheChomperDeadAndTheChaliceTaken)
{
    const struct {
        const char* what;
        std::vector<const char*> done;
        bool out;
    } cases[] = {
        {"the chomper dead", {"KILL_CHOMPER"}, false},
        {"the chalice taken", {"PICK_GRAIL"}, false},
        {"both", {"KILL_CHOMPER", "PICK_GRAIL"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a new start the second case would still have KILL_CHOMPER from the first, and
        // the ladder would lead out with only PICK_GRAIL added.
        ASSERT_NO_FATAL_FAILURE(enterStage());
        ASSERT_TRUE(settle()) << harness().getFailure();
        enterScene(5);
        placeHero(52, "Floor52");
        for (const char* step : c.done)
            stage->doneStep(step);
        // A refused exit has no layer to wait for, so those cases play a fixed six seconds, in
        // which a wrong exit could show itself.
        ASSERT_TRUE(play(c.out ? "tap Ladder52\nuntil layer LayerGameSuccess timeout 10" : "tap Ladder52\nwait 6"))
            << harness().getFailure();
        EXPECT_EQ(stage->isLock(), c.out);
        EXPECT_EQ(onShow("LayerGameSuccess"), c.out);
        if (!c.out) {
            EXPECT_EQ(lastWords(), text("TID_S_04_04_LADDER52_MSG"));
        }
    }
}

} // namespace
