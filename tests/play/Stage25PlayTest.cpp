// Stage 25 played through the harness on the game's packed data: the
// entry, the platforms' console and its lock, the way across, and the lifts
// of scenes 1 and 2.

#include "Stage25PlayFixture.h"

#include "stage/Actor.h"

#include "tools/playharness/NodeQuery.h"

#include <string>

namespace {

constexpr const char* kConsole = "LayerContorlUI";
constexpr const char* kPress = "tap_icon.mp3";

class Stage25Test : public test::Stage25PlayTest {
protected:
    bool openConsole() { return play("wait 2\ntap Control\nuntil layer LayerContorlUI timeout 10"); }
    // Each press, and the platforms' moves to their end.
    bool press(const std::string& buttons)
    {
        for (char button : buttons)
            if (!play(std::string("tapWidget BT") + button + "\nwait 1"))
                return false;
        return true;
    }
    // Where a platform stands on its track, 1 to 3 (0: elsewhere).
    int position(const std::string& side) const
    {
        const engine::Node* body = node("Platform" + side + "Node")->getChildByName("PlatformBody");
        const float y = body->getPositionY();
        return y == 300 ? 1 : y == 200 ? 2 : y == 100 ? 3 : 0;
    }
    std::string positions() const
    {
        return std::to_string(position("Left")) + std::to_string(position("Mid")) + std::to_string(position("Right"));
    }
    bool consoleOpen() const { return nodesNamed(kConsole) == 1; }
};

TEST_F(Stage25Test, EntryRunsTheFireAndPutsTheMiddleAndRightPlatformsAtPosition2)
{
    ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    EXPECT_EQ(node("FireSoundNode")->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(positions(), "122");
    ASSERT_TRUE(play("wait 4")) << harness().getFailure();
    EXPECT_GE(timesPlayed("fire.mp3"), 2);
}

// Each platform moves as often as the presses name it, so any order of
// A, B, C, C brings all three to position 3; the goal is met only with the
// fourth press.
TEST_F(Stage25Test, PressesABCCInAnyOrderBringAllThreePlatformsToPosition3)
{
    for (const char* order : {"ABCC", "CCBA", "CBCA", "BCAC"}) {
        SCOPED_TRACE(order);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_TRUE(openConsole()) << harness().getFailure();
        ASSERT_TRUE(press(std::string(order).substr(0, 3))) << harness().getFailure();
        EXPECT_FALSE(stepDone("COMPLETE_CONCOLE"));
        EXPECT_TRUE(consoleOpen());
        ASSERT_TRUE(press(std::string(order).substr(3))) << harness().getFailure();
        EXPECT_EQ(positions(), "333");
        EXPECT_TRUE(stepDone("COMPLETE_CONCOLE"));
        EXPECT_FALSE(consoleOpen());
        EXPECT_EQ(timesPlayed("light.mp3"), 1);
        EXPECT_FALSE(object("Control")->touchable);
        EXPECT_TRUE(object("Control")->obj.node->isVisible());
        EXPECT_TRUE(object("TP10To11")->obj.isTPEnable);
    }
}

TEST_F(Stage25Test, APressWhileThePlatformsMoveGivesNoEffectNoSoundAndNoMove)
{
    ASSERT_TRUE(openConsole()) << harness().getFailure();
    const int clicks = timesPlayed("click.mp3");
    ASSERT_TRUE(play("tapWidget BTA\ntapWidget BTB\ntapWidget CloseBT\nwait 1")) << harness().getFailure();
    EXPECT_EQ(timesPlayed(kPress), 1);
    EXPECT_EQ(timesPlayed("click.mp3"), clicks + 1);
    // A moved the left and middle platforms; B did not move the right one,
    // and the close button was locked too.
    EXPECT_EQ(positions(), "212");
    EXPECT_TRUE(consoleOpen());
    ASSERT_TRUE(press("B")) << harness().getFailure();
    EXPECT_EQ(timesPlayed(kPress), 2);
    EXPECT_EQ(positions(), "311");
}

TEST_F(Stage25Test, TheConsoleWaitsForBothMovesOfAPress)
{
    ASSERT_TRUE(openConsole()) << harness().getFailure();
    ASSERT_TRUE(play("tapWidget BTA")) << harness().getFailure();
    // The middle platform's move never ends by itself.
    node("PlatformMidNode")->stopAllActions();
    ASSERT_TRUE(play("until event Left1To2OverCallBack timeout 2\ntapWidget BTC")) << harness().getFailure();
    EXPECT_EQ(timesPlayed(kPress), 1);
    fire("Mid2To1OverCallBack");
    ASSERT_TRUE(play("tapWidget BTC\nwait 1")) << harness().getFailure();
    EXPECT_EQ(timesPlayed(kPress), 2);
    // C moved the middle platform from 1 and the right one from 2.
    EXPECT_EQ(position("Mid"), 2);
    EXPECT_EQ(position("Right"), 1);
}

TEST_F(Stage25Test, APressEndingOutsideItsButtonKeepsTheConsoleReady)
{
    ASSERT_TRUE(openConsole()) << harness().getFailure();
    ASSERT_TRUE(play("drag BTA 0 -250\nwait 1")) << harness().getFailure();
    EXPECT_EQ(timesPlayed(kPress), 0);
    EXPECT_EQ(positions(), "122");
    const std::vector<engine::Node*> buttons =
        NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), "BTA");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->getOpacity(), 255);
    ASSERT_TRUE(press("A")) << harness().getFailure();
    EXPECT_EQ(positions(), "212");
}

TEST_F(Stage25Test, CloseClosesTheReadyConsoleAndAClosedConsoleOnlyCountsTheMoves)
{
    ASSERT_TRUE(openConsole()) << harness().getFailure();
    ASSERT_TRUE(press("ABC")) << harness().getFailure();
    ASSERT_TRUE(play("tapWidget CloseBT")) << harness().getFailure();
    EXPECT_FALSE(consoleOpen());
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
    // The last two moves' ends with no console: the platforms at the goal,
    // and nothing else.
    fire("Mid2To3OverCallBack");
    fire("Right2To3OverCallBack");
    EXPECT_FALSE(stepDone("COMPLETE_CONCOLE"));
    EXPECT_FALSE(object("TP10To11")->obj.isTPEnable);
    EXPECT_EQ(timesPlayed("light.mp3"), 0);
}

// Closed, the edge's intro shows and the hero says at once that he cannot
// cross; open, it carries him over.
TEST_F(Stage25Test, TheWayAcrossIsClosedBeforeTheGoalAndCarriesTheHeroInto11After)
{
    EXPECT_EQ(object("TP10To11")->obj.Intro, text("TID_S_05_05_PLATFORM_MSG"));
    ASSERT_TRUE(play("wait 2\ntap TP10To11")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_05_02_WALK_MSG"));
    EXPECT_EQ(heroSpace(), 10);
    ASSERT_NO_FATAL_FAILURE(SetUp());
    ASSERT_TRUE(playWalkthroughTo("tap TP10To11")) << harness().getFailure();
    ASSERT_TRUE(play("wait 4")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 11);
}

// A ride from the lift's lower floor of scene 1 goes up, from its upper
// floor down; in scene 2 from 21 down and from 22 up. The hero rides as the
// lift's own figure and comes out on the other floor with the lift.
TEST_F(Stage25Test, EachLiftRidesToItsOtherFloor)
{
    ASSERT_TRUE(playWalkthroughTo("tap ElevatorIn1")) << harness().getFailure();
    for (int frame = 0; frame < 600 && stage->getActor()->isVisible(); ++frame)
        harness().advanceFrame();
    EXPECT_FALSE(stage->getActor()->isVisible());
    EXPECT_TRUE(node("Scene1LiftZraboNode")->isVisible());
    const struct {
        const char* lines;
        const char* lift;
        const char* stop;
        int space;
    } rides[] = {
        {"until event LiftIn1UpOverCallBack timeout 10", "ElevatorIn1", "Scene1LiftZraboNode", 13},
        {"tap ElevatorIn1\nuntil event LiftIn1DownOverCallBack timeout 10", "ElevatorIn1", "Scene1LiftZraboNode", 12},
        {"tap DoorIn1To2\nuntil scene 2 timeout 10\ntap Ground22 right\nwait 6\n"
         "tap ElevatorIn2\nuntil event LiftIn2UpOverCallBack timeout 15",
         "ElevatorIn2", "Scene2LiftZraboNode", 21},
        {"tap ElevatorIn2\nuntil event LiftIn2DownOverCallBack timeout 10", "ElevatorIn2", "Scene2LiftZraboNode", 22},
    };
    for (const auto& ride : rides) {
        SCOPED_TRACE(ride.lines);
        ASSERT_TRUE(play(ride.lines)) << harness().getFailure();
        EXPECT_EQ(heroSpace(), ride.space);
        EXPECT_EQ(object(ride.lift)->obj.Space, ride.space);
        EXPECT_EQ(object(ride.stop)->obj.Space, ride.space);
        EXPECT_TRUE(stage->getActor()->isVisible());
        EXPECT_FALSE(node(ride.stop)->isVisible());
        EXPECT_EQ(stage->getActor()->getScaleX(), -1);
        EXPECT_TRUE(stage->isTouchEnable());
    }
    EXPECT_TRUE(stepDone("IN_SENCE2"));
}

} // namespace
