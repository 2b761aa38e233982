// Stage 22's crane played through its controller: the codes each program of
// three commands plays, where they leave the box, when it hovers, when the
// hero may board it, and the win at the end of the boarding program.

#include "Stage22PlayFixture.h"

#include "foundation/GameNames.h"

#include <iterator>
#include <sstream>
#include <vector>

namespace {

// The crane's end events, by the code whose timeline reports each.
const char* const kCodeEnds[] = {
    "BOX_NONEACTION_END_CALLBACK",    "IronBoxadownUpOverCallBack",    "IronBoxadownOutOverCallBack",
    "AdownInOverCallBack",            "IronBoxadownDownOverCallBack",  "IronLeftUpOverCallBack",
    "IronLeftOutOverCallBack",        "LeftInOverCallBack",            "IronLeftDownOverCallBack",
    "IronUpwardsUpOverCallBack",      "IronUpwardsOutOverCallBack",    "UpwardsInOverCallBack",
    "IronUpwardsDownOverCallBack",    "IronUpwardsToLeftOverCallBack", "IronLeftToAdownOverCallBack",
    "IronBoxadownToLeftOverCallBack", "IronLeftToUpwardsOverCallBack",
};
// Where the box stands by height (out, raised, down) and by position
// (upwards, left, adown), as the scene file places it.
const float kHeightY[] = {620, 250, 100};
const float kPositionX[] = {800, 440, 620};

class Stage22CraneTest : public test::Stage22PlayTest {
protected:
    // The codes whose end events fired from the frame event `from` on.
    std::vector<int> codesSince(size_t from)
    {
        std::vector<int> codes;
        const std::vector<std::string>& events = harness().getFrameEvents();
        for (size_t i = from; i < events.size(); ++i)
            for (size_t code = 0; code < std::size(kCodeEnds); ++code)
                if (events[i] == kCodeEnds[code])
                    codes.push_back(static_cast<int>(code));
        return codes;
    }
    // The controller opened at "Control" and a program entered: "Up Left
    // Left" for UpBT, LeftBT, LeftBT; then OK.
    bool enter(const std::string& commands)
    {
        std::string lines = "tap Control\nuntil layer LayerControlUI timeout 15\n";
        std::istringstream words(commands);
        for (std::string word; words >> word;)
            lines += "tapWidget " + word + "BT\n";
        return play(lines + "tapWidget OkBT");
    }
    // Frames pass until `count` codes have ended since `from`.
    bool untilCodes(size_t from, size_t count)
    {
        for (int frame = 0; frame < 60 * 30 && codesSince(from).size() < count; ++frame)
            harness().advanceFrame();
        return codesSince(from).size() >= count;
    }
    engine::Vec2 boxAt() const { return node("IronBoxNode")->getPosition(); }
    // The box's body bobs while the crane holds it raised.
    bool hovering()
    {
        const float before = node("IronBoxBody")->getPositionY();
        EXPECT_TRUE(play("wait 0.5")) << harness().getFailure();
        return node("IronBoxBody")->getPositionY() != before;
    }
};

TEST_F(Stage22CraneTest, FromDownAtAdownUpLeftLeftTurnsTheRaisedBoxToTheLeftWhereItHovers)
{
    ASSERT_TRUE(playWalkthroughBefore("tap Control")) << harness().getFailure();
    const size_t from = harness().getFrameEvents().size();
    ASSERT_TRUE(enter("Up Left Left")) << harness().getFailure();
    ASSERT_TRUE(untilCodes(from, 4));
    EXPECT_EQ(codesSince(from), (std::vector<int>{1, 15, 16, 13}));
    EXPECT_EQ(boxAt(), engine::Vec2(kPositionX[1], kHeightY[1]));
    EXPECT_TRUE(hovering());
}

// One crane, from the knock on (the box down at the left), through
// programs whose codes together are all seventeen. Some rows send the hero
// to board while the program runs: he boards only when the box came down at
// the left and was not lifted since in mid-program, and the program lets
// him, ending out at the upwards or left position without turning toward
// adown; the box wins the stage only so, with him inside.
TEST_F(Stage22CraneTest, EachProgramPlaysItsCodesAndLetsTheHeroBoardOnlyAsItShould)
{
    const struct {
        const char* what;
        const char* commands;
        std::vector<int> codes;
        int height;
        int position;
        // The codes after which the hero heads for the box (-1: at once),
        // or none; and what he says there.
        int boardAfter;
        const char* says;
    } rows[] = {
        {"Left while down pauses; the last code lifts it", "Left Left Up", {0, 0, 5}, 1, 1, -2, nullptr},
        {"code 5 taken in mid-program: no boarding in its wait", "Down Up Up", {8, 5, 6}, 0, 1, 1,
         "TID_S_05_02_ENDBOX_MSG2"},
        {"Left while out pauses", "Left Left Down", {0, 0, 7}, 1, 1, -2, nullptr},
        {"code 5 last: the box stays boardable", "Down Down Up", {8, 0, 5}, 1, 1, -2, nullptr},
        {"a program turning toward adown never lets him in", "Left Left Up", {14, 15, 16, 10}, 0, 0, -1,
         "TID_S_05_02_ENDBOX_MSG4"},
        {"upwards down and up", "Down Down Up", {11, 12, 9}, 1, 0, -2, nullptr},
        {"upwards to adown, down", "Left Left Down", {13, 14, 4}, 2, 2, -2, nullptr},
        {"out at adown: no win", "Up Up Left", {1, 2, 0}, 0, 2, -2, nullptr},
        {"back to the left, raised", "Down Left Left", {3, 15, 16, 13}, 1, 1, -2, nullptr},
        {"up and out at the left: he boards and it wins", "Up Up Up", {6, 0, 0}, 0, 1, -1, nullptr},
    };
    ASSERT_TRUE(playWalkthroughThrough("until step CLICK_BOX")) << harness().getFailure();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const size_t from = harness().getFrameEvents().size();
        ASSERT_TRUE(enter(row.commands)) << harness().getFailure();
        if (row.boardAfter >= 0) {
            ASSERT_TRUE(untilCodes(from, static_cast<size_t>(row.boardAfter)));
        }
        if (row.boardAfter != -2) {
            ASSERT_TRUE(play("tap IronBox\nwait 0.9")) << harness().getFailure();
        }
        if (row.says != nullptr) {
            EXPECT_EQ(lastWords(), text(row.says));
            EXPECT_FALSE(stepDone("SUCCESS"));
        }
        ASSERT_TRUE(untilCodes(from, row.codes.size()));
        const bool boarded = row.boardAfter == -1 && row.says == nullptr;
        ASSERT_TRUE(play(boarded ? "until layer LayerGameSuccess timeout 2" : "wait 0.2")) << harness().getFailure();
        EXPECT_EQ(codesSince(from), row.codes);
        EXPECT_EQ(boxAt(), engine::Vec2(kPositionX[row.position], kHeightY[row.height]));
        EXPECT_EQ(stepDone("SUCCESS"), boarded);
        if (boarded) {
            EXPECT_FALSE(hero()->isVisible());
            EXPECT_TRUE(stage->isLock());
        } else {
            EXPECT_EQ(hovering(), row.height == 1);
            EXPECT_FALSE(onShow("LayerGameSuccess"));
        }
    }
}

TEST_F(Stage22CraneTest, LeftWhileTheBoxIsDownPausesTwoSecondsAndChangesNothing)
{
    ASSERT_TRUE(playWalkthroughThrough("until step CLICK_BOX")) << harness().getFailure();
    const engine::Vec2 box = boxAt();
    const size_t from = harness().getFrameEvents().size();
    ASSERT_TRUE(enter("Left Left Left")) << harness().getFailure();
    const double entered = engine::Director::getInstance()->getElapsedSeconds();
    for (const double at : {4.0, 7.0, 10.0}) {
        const size_t ended = codesSince(from).size();
        ASSERT_TRUE(untilCodes(from, ended + 1));
        EXPECT_NEAR(engine::Director::getInstance()->getElapsedSeconds() - entered, at, 2.5 / 60);
        EXPECT_EQ(boxAt(), box);
    }
    EXPECT_EQ(codesSince(from), (std::vector<int>{0, 0, 0}));
}

TEST_F(Stage22CraneTest, TheBoxGoingOutMakesTheHeroRemarkOnceHeHasKnocked)
{
    ASSERT_TRUE(playWalkthroughThrough("until step CLICK_BOX")) << harness().getFailure();
    const size_t from = harness().getFrameEvents().size();
    ASSERT_TRUE(enter("Up Up Down")) << harness().getFailure();
    ASSERT_TRUE(untilCodes(from, 1));
    // Code 6 starts a second after code 5's end.
    ASSERT_TRUE(play("wait 1.1")) << harness().getFailure();
    EXPECT_EQ(lastWords(), text("TID_S_05_02_ENDBOX_MSG5"));
}

} // namespace
