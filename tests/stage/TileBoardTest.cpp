// A tile-swap board: a tap lifts a tile, the next swaps it with another or
// puts it down again, and the shuffle draws its pairs as the boards always
// drew them.

#include "stage/TileBoard.h"

#include "engine/base/Random.h"
#include "engine/nodes/Node.h"

#include "tests/stage/StageUiFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr int kSide = 3;
constexpr float kCell = 100;

class TileBoardTest : public test::StageUiTest {
protected:
    void SetUp() override
    {
        StageUiTest::SetUp();
        m_parent = engine::Node::create();
        runScene()->addChild(m_parent);
        for (int row = 0; row < kSide; ++row)
            for (int col = 0; col < kSide; ++col) {
                engine::Node* picture = engine::Node::create();
                picture->setContentSize(engine::Size(kCell, kCell));
                // Anchored in the middle, so a node's position is the centre of its cell.
                picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                picture->setPosition(cellCentre(row, col));
                m_parent->addChild(picture);
                // Tiles are added row by row, so tile i starts at row i / 3, column i % 3: tile 4
                // at (1, 1).
                m_board.addTile(row, col, picture);
            }
    }

    // Columns run along x and rows up y: row 1, column 2 gives (250, 150).
    static engine::Vec2 cellCentre(int row, int col) { return engine::Vec2(col * kCell + 50, row * kCell + 50); }
    // The index names the tile and not the cell it lies in: after a swap, tile(0) is still the
    // same tile somewhere else.
    Grid* tile(int index) const { return m_board.tiles()[static_cast<size_t>(index)]; }
    // A tap where a dialog's tiles bob by a twentieth of their height, 0.4 s
    // each way.
    TileBoard::Tap tapAt(const engine::Vec2& point)
    {
        return m_board.tap(m_parent, point, [](engine::Node* node) { Grid::bob(node, 0.05f, 0.4f); });
    }
    // Aims at where the node is now, so it follows a tile that has been swapped or is bobbing.
    TileBoard::Tap tapTile(int index) { return tapAt(tile(index)->node->getPosition()); }

    engine::Node* m_parent = nullptr;
    TileBoard m_board;
};

TEST_F(TileBoardTest, ATapLiftsATileTheNextSwapsItOrPutsItDown)
{
    EXPECT_TRUE(m_board.isWhole());
    EXPECT_EQ(tapAt(engine::Vec2(-40, -40)), TileBoard::Tap::MISSED);

    EXPECT_EQ(tapTile(0), TileBoard::Tap::LIFTED);
    EXPECT_EQ(m_board.lifted(), tile(0));
    EXPECT_GT(tile(0)->node->getNumberOfRunningActions(), 0u);
    // Lets the bob carry the tile off its centre, at most 5 of its 100 units, so the put-down has
    // something to undo. A tap on the cell's centre still hits it.
    director()->runFor(0.2);
    EXPECT_EQ(tapAt(cellCentre(0, 0)), TileBoard::Tap::PUT_DOWN);
    EXPECT_EQ(tile(0)->node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(tile(0)->node->getPosition(), cellCentre(0, 0));

    EXPECT_EQ(tapTile(0), TileBoard::Tap::LIFTED);
    director()->runFor(0.2);
    EXPECT_EQ(tapTile(4), TileBoard::Tap::SWAPPED);
    EXPECT_EQ(m_board.lifted(), nullptr);
    EXPECT_EQ(tile(0)->node->getPosition(), cellCentre(1, 1));
    EXPECT_EQ(tile(4)->node->getPosition(), cellCentre(0, 0));
    // The tile's own row and column have to move along with its picture, since the board is whole
    // only when every tile is back in its cell.
    EXPECT_EQ(std::make_pair(tile(0)->curRow, tile(0)->curCol), std::make_pair(1, 1));
    EXPECT_FALSE(m_board.isWhole());
    EXPECT_EQ(tapTile(4), TileBoard::Tap::LIFTED);
    EXPECT_EQ(tapTile(0), TileBoard::Tap::SWAPPED);
    EXPECT_TRUE(m_board.isWhole());
}

TEST_F(TileBoardTest, ADialogMayLiftATileWithItsOwnFloatAction)
{
    std::vector<engine::Node*> floated;
    const Grid::FloatAction floatAction = [&floated](engine::Node* node) {
        floated.push_back(node);
        Grid::bob(node, 0.1f, 0.6f);
    };
    tile(0)->node->setPosition(cellCentre(0, 0));
    EXPECT_EQ(m_board.tap(m_parent, cellCentre(0, 0), floatAction), TileBoard::Tap::LIFTED);
    EXPECT_EQ(floated, std::vector<engine::Node*>{tile(0)->node});
    EXPECT_EQ(tile(0)->pos, cellCentre(0, 0));
    // A tenth of its height in 0.6 s: at the top after 0.6 s, back after 1.2 s.
    director()->runFor(0.6);
    // The tolerance of half a unit allows for the clock moving in frames.
    EXPECT_NEAR(tile(0)->node->getPositionY(), cellCentre(0, 0).y + 10, 0.5f);
    director()->runFor(0.6);
    EXPECT_NEAR(tile(0)->node->getPositionY(), cellCentre(0, 0).y, 0.5f);
    EXPECT_EQ(m_board.tap(m_parent, cellCentre(0, 0), floatAction), TileBoard::Tap::PUT_DOWN);
    // The action ran for the lift only; putting the tile down didn't call it again.
    EXPECT_EQ(floated.size(), 1u);
    EXPECT_EQ(tile(0)->node->getPosition(), cellCentre(0, 0));
}

TEST_F(TileBoardTest, TheShuffleSwapsThePairsItDrawsInOrder)
{
    // The same seed is used twice: first to work out the expected cells by hand, then for the
    // board's own shuffle, which must draw the same numbers in the same order.
    engine::Random::seed(7);
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < kSide * kSide; ++i)
        cells.emplace_back(i / kSide, i % kSide);
    for (int swap = 0; swap < 50; ++swap) {
        // Each draw is a statement of its own, which fixes the order; two draws among the
        // arguments of one call could be made in either order.
        const uint32_t first = engine::Random::arc4random() % cells.size();
        const uint32_t second = engine::Random::arc4random() % cells.size();
        // cells[i] is where tile i lies, so the draws pick tiles: 0 and 4 on a whole board leave
        // tile 0 at (1, 1) and tile 4 at (0, 0). Drawing the same index twice changes nothing but
        // still uses up two numbers.
        std::swap(cells[first], cells[second]);
    }
    engine::Random::seed(7);
    m_board.shuffle(50);
    for (int i = 0; i < kSide * kSide; ++i) {
        EXPECT_EQ(std::make_pair(tile(i)->curRow, tile(i)->curCol), cells[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(tile(i)->node->getPosition(), cellCentre(cells[static_cast<size_t>(i)].first,
                                                           cells[static_cast<size_t>(i)].second))
            << i;
    }
}

} // namespace
