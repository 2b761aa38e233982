// Stage 10's touch dialogs played through the harness over an entered
// stage 10, each opened as the stage opens it: the wind-up spring, the
// chase of the sun and the moon, the wall painting and the sun ring, with
// turns of a finger and taps on their pictures.

#include "Stage10PlayFixture.h"

#include "stages/chapter2/S10CatchUI.h"
#include "stages/chapter2/S10SpringUI.h"
#include "stages/chapter2/S10SunCircleUI.h"
#include "stages/chapter2/S10SwapUI.h"

namespace {

constexpr const char* kWind = "clock_spring.mp3";
constexpr const char* kLight = "light.mp3";

using test::OpenStage10;
using test::Stage10DialogTest;

// ---- The wind-up spring.

// The spring's dialog, with the spring fitted when `fitted`.
class Stage10SpringTest : public Stage10DialogTest {
protected:
    explicit Stage10SpringTest(bool fitted = true)
        : Stage10DialogTest("LayerWoodpecker", [fitted](OpenStage10* opened) { opened->addDialog<S10SpringUI>(fitted); })
    {
    }
};

class Stage10BareSpringTest : public Stage10SpringTest {
protected:
    Stage10BareSpringTest() : Stage10SpringTest(false) {}
};

TEST_F(Stage10BareSpringTest, WithoutItsSpringTheGearTurnsNotAndSoundsNot)
{
    EXPECT_FALSE(dialogNode("SpringInLayer")->isVisible());
    ASSERT_TRUE(play("turn Gear 150 0 90 -180")) << harness().getFailure();
    EXPECT_FLOAT_EQ(dialogNode("Gear")->getRotation(), 0);
    EXPECT_EQ(timesPlayed(kWind), 0);
    ASSERT_TRUE(play("tapWidget BackBT")) << harness().getFailure();
    EXPECT_EQ(dialogs<S10SpringUI>(), 0);
}

TEST_F(Stage10SpringTest, TheGearFollowsTheFingerAtMostNineDegreesAMoveAlsoAcrossTheZeroLine)
{
    const struct {
        const char* what;
        const char* gesture;
        float rotation;
    } cases[] = {
        {"a quarter turn counter-clockwise", "turn Gear 150 10 90", -90},
        {"a quarter turn clockwise", "turn Gear 150 10 -90", 90},
        {"across the zero line counter-clockwise", "turn Gear 150 -30 60", -60},
        {"across the zero line clockwise", "turn Gear 150 30 -60", 60},
        // Straight up from the gear's centre: a jump of 90 degrees.
        {"a jump of the finger", "drag Gear 0 150", -9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reenter();
        EXPECT_TRUE(dialogNode("SpringInLayer")->isVisible());
        ASSERT_TRUE(play(c.gesture)) << harness().getFailure();
        EXPECT_NEAR(dialogNode("Gear")->getRotation(), c.rotation, 0.01);
        EXPECT_GT(timesPlayed(kWind), 0);
    }
}

TEST_F(Stage10SpringTest, ThreeTurnsBringOutTheWoodpeckerOrTheCrowWhoseEndClosesTheDialog)
{
    const struct {
        const char* gesture;
        const char* layer;
        const char* bird;
        const char* end;
    } cases[] = {
        {"turn Gear 150 0 1100", "LayerWoodpecker", "WoodpeckerBird", "CodeEndCallBack"},
        {"turn Gear 150 0 -1100", "LayerCrow", "CrowBird", "CrowSingEndCallBack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        reenter();
        ASSERT_TRUE(play(c.gesture)) << harness().getFailure();
        // 360 moves of 3 degrees wind to 1080 (one more when the finger's
        // steps come short of 3); the moves after do nothing.
        const int winds = timesPlayed(kWind);
        EXPECT_GE(winds, 360);
        EXPECT_LE(winds, 361);
        EXPECT_TRUE(NodeQuery::isOnShow(dialogNode(c.layer)));
        EXPECT_TRUE(NodeQuery::isOnShow(dialogNode("SpringInLayer")));
        ASSERT_TRUE(play("wait 0.5")) << harness().getFailure();
        EXPECT_TRUE(NodeQuery::isOnShow(dialogNode(c.bird)));
        EXPECT_FLOAT_EQ(dialogNode("Gear")->getRotation(), 0);
        ASSERT_TRUE(play("turn Gear 150 0 90")) << harness().getFailure();
        EXPECT_EQ(timesPlayed(kWind), winds);
        ASSERT_TRUE(play(std::string("until event ") + c.end + " timeout 5")) << harness().getFailure();
        EXPECT_EQ(dialogs<S10SpringUI>(), 0);
    }

    // The result's own close button closes it before its end.
    reenter();
    ASSERT_TRUE(play("turn Gear 150 0 1100\ntapWidget BackBT")) << harness().getFailure();
    EXPECT_EQ(dialogs<S10SpringUI>(), 0);
}

TEST_F(Stage10BareSpringTest, TheWoodpeckersEndClosesEvenAnIdleDialog)
{
    fire("SomeOtherCallBack");
    EXPECT_EQ(dialogs<S10SpringUI>(), 1);
    fire("CodeEndCallBack");
    EXPECT_EQ(dialogs<S10SpringUI>(), 0);
}

// ---- The chase.

class Stage10ChaseTest : public Stage10DialogTest {
protected:
    Stage10ChaseTest() : Stage10DialogTest("LayerPuzzle25", [](OpenStage10* opened) { opened->addDialog<S10CatchUI>(); }) {}

    // Taps of the board's pictures, each waiting for the moves to end.
    bool steps(const std::vector<std::string>& nodes)
    {
        std::string script;
        for (const std::string& name : nodes)
            script += "tapNode " + name + "\nwait 0.4\n";
        return play(script);
    }

    // Where a cell of the board lies (row 0 at the top, 100 apart).
    static engine::Vec2 cell(int row, int column) { return engine::Vec2(80 + 100 * column, 400 - 100 * row); }
    engine::Vec2 sprite(const std::string& name) const { return dialogNode(name)->getPosition(); }
};

// The win: over the bridge, which takes the moon past the sun.
const std::vector<std::string> kWinningSteps = {"MoveBT", "Grid_1", "Grid_2",  "Grid_3",  "Grid_2",
                                                "MoveBT", "Grid_3", "MoveBT",  "Grid_9",  "Grid_11",
                                                "Grid_12", "Grid_13", "Grid_20"};

TEST_F(Stage10ChaseTest, TheMoonOnTheSunsStartWinsASecondLater)
{
    ASSERT_TRUE(steps(std::vector<std::string>(kWinningSteps.begin(), kWinningSteps.end() - 1)))
        << harness().getFailure();
    EXPECT_EQ(sprite("moon"), cell(1, 6));
    EXPECT_EQ(sprite("sun"), cell(1, 5));
    ASSERT_TRUE(play("tapNode Grid_20\nwait 0.5")) << harness().getFailure();
    EXPECT_FALSE(stepDone("PUZZLE_CATCH_GAME"));
    // Touches on the board are over.
    ASSERT_TRUE(play("tapNode Grid_13\nwait 0.3")) << harness().getFailure();
    EXPECT_EQ(sprite("moon"), cell(2, 6));
    ASSERT_TRUE(play("wait 0.3")) << harness().getFailure();
    EXPECT_TRUE(stepDone("PUZZLE_CATCH_GAME"));
    EXPECT_EQ(dialogs<S10CatchUI>(), 0);
}

TEST_F(Stage10ChaseTest, TheCloseButtonAfterTheWinDropsTheReport)
{
    ASSERT_TRUE(steps(kWinningSteps)) << harness().getFailure();
    ASSERT_TRUE(play("tapWidget BackBT\nwait 1.5")) << harness().getFailure();
    EXPECT_EQ(dialogs<S10CatchUI>(), 0);
    EXPECT_FALSE(stepDone("PUZZLE_CATCH_GAME"));
}

TEST_F(Stage10ChaseTest, AStepOntoTheSunOrBesideItIsACatchAndBothStartAgain)
{
    const struct {
        const char* what;
        std::vector<std::string> steps;
    } cases[] = {
        {"onto the sun", {"Grid_1", "MoveBT", "Grid_2", "Grid_3", "Grid_9", "Grid_11"}},
        {"beside the sun", {"MoveBT", "Grid_1", "Grid_2", "Grid_3", "Grid_9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reenter();
        ASSERT_TRUE(steps(c.steps)) << harness().getFailure();
        EXPECT_EQ(sprite("moon"), cell(0, 0));
        EXPECT_EQ(sprite("sun"), cell(2, 6));
        // The bridge stays where it was moved.
        EXPECT_EQ(sprite("Grid_9"), cell(1, 3));
        EXPECT_EQ(dialogs<S10CatchUI>(), 1);
        EXPECT_FALSE(stepDone("PUZZLE_CATCH_GAME"));
    }
}

TEST_F(Stage10ChaseTest, TouchesOffTheMoonsWayDuringAMoveOrOnAButtonWithoutAHoleMoveNothing)
{
    const int taps = timesPlayed(PuzzleDialog::TAP_SOUND);
    // A hole, a cell two away, the moon's own cell.
    ASSERT_TRUE(steps({"Grid_10", "Grid_2", "Grid_0"})) << harness().getFailure();
    EXPECT_EQ(sprite("moon"), cell(0, 0));
    EXPECT_EQ(sprite("sun"), cell(2, 6));
    EXPECT_EQ(timesPlayed(PuzzleDialog::TAP_SOUND), taps);

    // A second touch while the moon still moves.
    ASSERT_TRUE(play("tapNode Grid_1\ntapNode Grid_2\nwait 0.4")) << harness().getFailure();
    EXPECT_EQ(sprite("moon"), cell(0, 1));

    // With the hole beside the bridge filled in, its button only sounds.
    dialogNode("Grid_10")->setVisible(true);
    const int before = timesPlayed(PuzzleDialog::TAP_SOUND);
    ASSERT_TRUE(steps({"MoveBT"})) << harness().getFailure();
    EXPECT_EQ(timesPlayed(PuzzleDialog::TAP_SOUND) - before, 1);
    EXPECT_EQ(sprite("Grid_9"), cell(1, 2));
    EXPECT_EQ(sprite("ControlButton"), engine::Vec2(275, 69));
}

TEST_F(Stage10ChaseTest, TheBridgeCarriesTheMoonAndTheSunAndACutOffSunMakesNoWin)
{
    // The moon rides the bridge across; the sun, cut off, has not moved.
    ASSERT_TRUE(steps({"Grid_1", "Grid_2", "Grid_9", "MoveBT"})) << harness().getFailure();
    EXPECT_EQ(sprite("moon"), cell(1, 3));
    EXPECT_EQ(sprite("sun"), cell(2, 6));

    reenter();
    // The moon onto the bridge, and across with it.
    ASSERT_TRUE(steps({"MoveBT", "Grid_1", "Grid_2", "Grid_3", "Grid_2", "MoveBT", "Grid_3", "MoveBT"}))
        << harness().getFailure();
    EXPECT_EQ(sprite("ControlButton"), engine::Vec2(362, 69));
    ASSERT_TRUE(steps({"Grid_9", "Grid_11"})) << harness().getFailure();
    // The sun stands on the bridge now; moved back, it takes the sun along
    // and cuts it off from the moon.
    EXPECT_EQ(sprite("sun"), cell(1, 3));
    ASSERT_TRUE(steps({"MoveBT"})) << harness().getFailure();
    EXPECT_EQ(sprite("sun"), cell(1, 2));
    EXPECT_EQ(sprite("Grid_9"), cell(1, 2));
    EXPECT_EQ(sprite("ControlButton"), engine::Vec2(275, 69));
    ASSERT_TRUE(steps({"Grid_12", "Grid_13", "Grid_20"})) << harness().getFailure();
    EXPECT_EQ(sprite("moon"), cell(2, 6));
    EXPECT_EQ(sprite("sun"), cell(1, 2));
    ASSERT_TRUE(play("wait 1.5")) << harness().getFailure();
    EXPECT_FALSE(stepDone("PUZZLE_CATCH_GAME"));
    EXPECT_EQ(dialogs<S10CatchUI>(), 1);
}

// ---- The wall painting.

class Stage10PaintingTest : public Stage10DialogTest {
protected:
    Stage10PaintingTest()
        : Stage10DialogTest("LayerWallPainting", [](OpenStage10* opened) { opened->addDialog<S10SwapUI>(); })
    {
    }

    bool taps(const std::vector<std::string>& pieces)
    {
        std::string script;
        for (const std::string& piece : pieces)
            script += "tapNode " + piece + "\nwait 0.6\n";
        return play(script);
    }

    // The place a piece stands on (100 apart from 100).
    int place(const std::string& piece) const
    {
        return static_cast<int>(dialogNode(piece)->getPositionX() / 100) - 1;
    }
};

TEST_F(Stage10PaintingTest, FifteenMovesChangeTheSidesAndTheStageHearsItOnceASecondLater)
{
    // The pieces on the places 2, 4, 5, 3, 1, 0, 2, 4, 6, 5, 3, 1, 2, 4, 3 in turn.
    const std::vector<std::string> moves = {"left3", "right5", "right6", "left3",  "left2",
                                            "left1", "right5", "right6", "right7", "left3",
                                            "left2", "left1",  "right6", "right7", "left1"};
    const int sounds = timesPlayed(PuzzleDialog::TAP_SOUND);
    ASSERT_TRUE(taps(moves)) << harness().getFailure();
    EXPECT_EQ(timesPlayed(PuzzleDialog::TAP_SOUND) - sounds, 15);
    for (const char* right : {"right5", "right6", "right7"})
        EXPECT_LT(place(right), 3) << right;
    for (const char* left : {"left1", "left2", "left3"})
        EXPECT_GT(place(left), 3) << left;
    // Solved: the close button is dead until the stage is told.
    EXPECT_FALSE(stepDone("PUZZLE_SWAP_GAME"));
    ASSERT_TRUE(play("tapWidget BackBT\nwait 0.1")) << harness().getFailure();
    EXPECT_EQ(dialogs<S10SwapUI>(), 1);
    ASSERT_TRUE(play("wait 0.5")) << harness().getFailure();
    EXPECT_TRUE(stepDone("PUZZLE_SWAP_GAME"));
    EXPECT_EQ(dialogs<S10SwapUI>(), 0);
    EXPECT_TRUE(object("BrokenMirror")->touchable);
}

TEST_F(Stage10PaintingTest, APieceMovesOnlyTowardTheEmptyPlaceByAStepOrAJumpOverEitherKind)
{
    const struct {
        const char* what;
        std::vector<std::string> before;
        const char* piece;
        int to;  // -1: it stays
    } cases[] = {
        {"a left piece three places away", {}, "left1", -1},
        {"a right piece three places away", {}, "right7", -1},
        {"the empty place", {}, "Middle", -1},
        {"a left piece with the empty place behind it", {"left3"}, "left3", -1},
        {"a jump over a piece of its own kind", {}, "left2", 3},
        {"a jump over a piece of the other kind", {"left3"}, "right5", 2},
        {"a step", {}, "right5", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reenter();
        ASSERT_TRUE(taps(c.before)) << harness().getFailure();
        const int from = place(c.piece);
        const int sounds = timesPlayed(PuzzleDialog::TAP_SOUND);
        ASSERT_TRUE(taps({c.piece})) << harness().getFailure();
        EXPECT_EQ(place(c.piece), c.to < 0 ? from : c.to);
        EXPECT_EQ(timesPlayed(PuzzleDialog::TAP_SOUND) - sounds, 1);
    }

    // A touch during a move is not heard.
    reenter();
    ASSERT_TRUE(play("tapNode left3\ntapNode right5\nwait 0.6")) << harness().getFailure();
    EXPECT_EQ(place("left3"), 3);
    EXPECT_EQ(place("right5"), 4);
}

// ---- The sun ring.

class Stage10SunRingTest : public Stage10DialogTest {
protected:
    Stage10SunRingTest()
        : Stage10DialogTest("LayerSunCircle", [](OpenStage10* opened) { opened->addDialog<S10SunCircleUI>(true); })
    {
    }
};

TEST_F(Stage10SunRingTest, OneDragThroughTheFourArrowsInTheirWaysSolvesIt)
{
    // The ring to 108 (arrow 4) rising, 0 (arrow 1) falling, 288 (arrow 9)
    // rising and 324 (arrow 10) falling; the finger starts right of the
    // ring and crosses the zero line on the way back.
    ASSERT_TRUE(play("turn RingInUI 150 0 18 -108 288 -324")) << harness().getFailure();
    EXPECT_TRUE(stepDone("PUZZLE_SUN_CIRCLE_GAME"));
    EXPECT_EQ(dialogs<S10SunCircleUI>(), 0);
    // Each arrow lit once, those on the way too.
    EXPECT_EQ(timesPlayed(kLight), 10);
}

TEST_F(Stage10SunRingTest, AWrongWayOrALiftTooEarlyPutsTheRingBack)
{
    const struct {
        const char* what;
        const char* gesture;
        int lights;
    } cases[] = {
        // Clockwise first: the arrow at 72 degrees is met the wrong way and
        // the drag stays failed, past the arrow at 108 too.
        {"a first drag clockwise", "turn RingInUI 150 0 -30 60", 0},
        {"three arrows, then the finger lifts", "turn RingInUI 150 0 18 -108 288", 9},
        // The first move already turns the ring by the finger's own 3
        // degrees, so the arrow at 108 is reached.
        {"the first arrow only", "turn RingInUI 150 0 18", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reenter();
        ASSERT_TRUE(play(c.gesture)) << harness().getFailure();
        EXPECT_EQ(timesPlayed(kLight), c.lights);
        EXPECT_FALSE(stepDone("PUZZLE_SUN_CIRCLE_GAME"));
        EXPECT_EQ(dialogs<S10SunCircleUI>(), 1);
        EXPECT_FLOAT_EQ(dialogNode("RingInUI")->getRotation(), 0);
    }
}

} // namespace
