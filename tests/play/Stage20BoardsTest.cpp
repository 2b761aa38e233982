// Stage 20's one-stroke boards through the harness: a path slid over the
// 5 x 5 cells by touching the free neighbours of its end, the arrows at
// those neighbours, the loss of a stuck path and the win of a full board.

#include "Stage20PlayFixture.h"

#include "stages/chapter4/S20ThreePuzzleUI.h"

#include "foundation/Format.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

#include <set>
#include <utility>
#include <vector>

namespace {

using test::Stage20DialogTest;
using Cells = std::vector<std::pair<int, int>>;

// Board `variant` opened as its arrow mechanism opens it.
class Stage20BoardTest : public Stage20DialogTest {
protected:
    explicit Stage20BoardTest(int variant)
        : Stage20DialogTest(kLayers[variant - 1], [variant](Stage20* opened) { opened->showThreePuzzleUI(variant); })
    {
    }

    // Each cell (row, column) touched in turn.
    bool touch(const Cells& cells)
    {
        std::string lines;
        for (const auto& cell : cells)
            lines += format("tapNode Grid_%d\nwait 0.1\n", cell.first * 5 + cell.second);
        return play(lines);
    }
    static engine::Node* cell(int row, int column) { return findNode(format("Grid_%d", row * 5 + column)); }
    static bool onPath(int row, int column)
    {
        auto* sprite = dynamic_cast<engine::Sprite*>(cell(row, column));
        engine::SpriteFrame* path =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("s_4_5_4_display_022.png");
        if (sprite == nullptr || path == nullptr || sprite->getSpriteFrame() == nullptr)
            return false;
        return sprite->getSpriteFrame()->getTexture() == path->getTexture() &&
               sprite->getSpriteFrame()->getRect() == path->getRect();
    }
    static int cellsOnPath()
    {
        int count = 0;
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column)
                count += onPath(row, column) ? 1 : 0;
        return count;
    }
    static std::set<int> arrowsShown()
    {
        std::set<int> shown;
        for (int n = 1; n <= 4; ++n)
            if (findNode(format("Arrow_%d", n))->isVisible())
                shown.insert(n);
        return shown;
    }
    // The arrow stands where the cell does, on screen.
    static void expectArrowAt(int arrow, int row, int column)
    {
        engine::Node* shown = findNode(format("Arrow_%d", arrow));
        engine::Node* at = cell(row, column);
        EXPECT_EQ(shown->getParent()->convertToWorldSpace(shown->getPosition()),
                  at->getParent()->convertToWorldSpace(at->getPosition()));
    }
    int boards() const { return dialogs<S20ThreePuzzleUI>(); }

private:
    static constexpr const char* kLayers[] = {"LayerThreeOrgan1", "LayerThreeOrgan2", "LayerThreeOrgan3"};
};

class Stage20FirstBoardTest : public Stage20BoardTest {
protected:
    Stage20FirstBoardTest() : Stage20BoardTest(1) {}
};

class Stage20SecondBoardTest : public Stage20BoardTest {
protected:
    Stage20SecondBoardTest() : Stage20BoardTest(2) {}
};

class Stage20ThirdBoardTest : public Stage20BoardTest {
protected:
    Stage20ThirdBoardTest() : Stage20BoardTest(3) {}
};

TEST_F(Stage20FirstBoardTest, ATouchNextToTheEndSlidesThePathAsFarAsFreeCellsGo)
{
    EXPECT_TRUE(arrowsShown().empty());
    ASSERT_TRUE(touch({{0, 0}}));
    EXPECT_EQ(cellsOnPath(), 1);
    EXPECT_EQ(arrowsShown(), (std::set<int>{1, 4}));
    ASSERT_TRUE(touch({{0, 1}}));
    for (int column = 0; column < 5; ++column)
        EXPECT_TRUE(onPath(0, column)) << column;
    EXPECT_EQ(cellsOnPath(), 5);
    EXPECT_EQ(arrowsShown(), std::set<int>{1});
    expectArrowAt(1, 1, 4);
    // Down from the corner to the border, then left along it.
    ASSERT_TRUE(touch({{1, 4}, {4, 3}}));
    EXPECT_EQ(cellsOnPath(), 13);
    EXPECT_EQ(arrowsShown(), std::set<int>{2});
    expectArrowAt(2, 3, 0);
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), 4);
}

// Between the two blocked cells of the second board only up and down are
// open.
TEST_F(Stage20SecondBoardTest, TheArrowsMarkOnlyTheFreeNeighboursOfTheEnd)
{
    ASSERT_TRUE(touch({{2, 3}}));
    EXPECT_EQ(arrowsShown(), (std::set<int>{1, 2}));
    expectArrowAt(1, 3, 3);
    expectArrowAt(2, 1, 3);
}

TEST_F(Stage20SecondBoardTest, AFreeCellAwayFromTheEndOnlyTapsAndABlockedOrFilledOneIsSilent)
{
    ASSERT_TRUE(touch({{0, 0}}));
    const struct {
        std::pair<int, int> cell;
        int taps;
    } cases[] = {
        {{0, 2}, 1}, // two away
        {{1, 1}, 1}, // diagonal
        {{2, 2}, 0}, // blocked
        {{0, 0}, 0}, // on the path
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell.first * 5 + c.cell.second);
        const int before = timesPlayed("tap_icon.mp3");
        ASSERT_TRUE(touch({c.cell}));
        EXPECT_EQ(timesPlayed("tap_icon.mp3") - before, c.taps);
        EXPECT_EQ(cellsOnPath(), 1);
        EXPECT_EQ(arrowsShown(), (std::set<int>{1, 4}));
    }
}

// The third board's twenty free cells: its last slide fills the last
// one; nothing acts in the second before the stage opens the bunk.
TEST_F(Stage20ThirdBoardTest, TheLastFreeCellWinsAndTheBoardGoesASecondLater)
{
    ASSERT_TRUE(touch({{2, 1}, {1, 1}, {1, 0}, {2, 0}, {4, 1}, {3, 1}, {3, 2}, {2, 4}, {0, 3}, {1, 2}, {2, 3}}));
    EXPECT_EQ(cellsOnPath(), 19);
    ASSERT_TRUE(touch({{1, 3}}));
    EXPECT_EQ(cellsOnPath(), 20);
    EXPECT_TRUE(arrowsShown().empty());
    ASSERT_TRUE(play("tapWidget BackBT\nwait 0.5\n"));
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 0);
    EXPECT_FALSE(stepDone("PUZZLE_THREE_3"));
    ASSERT_TRUE(play("wait 0.5"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(boards(), 0);
    EXPECT_TRUE(stepDone("PUZZLE_THREE_3"));
    EXPECT_TRUE(touchable("Lens"));
    EXPECT_FALSE(touchable("ArrowMachanism_3"));
    EXPECT_EQ(timesPlayed("password_right.mp3"), 1);
    EXPECT_EQ(timesPlayed("error.mp3"), 0);
}

TEST_F(Stage20ThirdBoardTest, AStuckPathReopensAFreshBoardOfTheSameVariant)
{
    // Down the left edge into the corner the blocked cells close.
    ASSERT_TRUE(touch({{0, 2}, {0, 3}, {1, 4}, {3, 3}, {4, 0}}));
    EXPECT_EQ(timesPlayed("error.mp3"), 0);
    ASSERT_TRUE(touch({{4, 1}}));
    EXPECT_EQ(timesPlayed("error.mp3"), 1);
    EXPECT_EQ(boards(), 1);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(cellsOnPath(), 0);
    EXPECT_TRUE(arrowsShown().empty());
    EXPECT_FALSE(stepDone("PUZZLE_THREE_3"));
}

TEST_F(Stage20FirstBoardTest, BackClosesWithItsSoundAndTellsTheStageNothing)
{
    ASSERT_TRUE(touch({{0, 0}, {0, 1}}));
    ASSERT_TRUE(play("tapWidget BackBT\nwait 0.1\n"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(boards(), 0);
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
    EXPECT_EQ(timesPlayed("error.mp3"), 0);
    EXPECT_FALSE(stepDone("PUZZLE_THREE_1"));
}

} // namespace
