/*
 * Runs a board on which two taps swap two tiles. initBoard collects the tiles and shuffles them;
 * from then on onTouchBegan passes each tap to the tile board and calls the subclass's onSwapped
 * once a lifted tile has been dealt with. One flag, m_isTouchEnabled, gates both the taps and the
 * close button, so a subclass freezes the whole board by clearing it.
 */
#include "stages/chapter4/S17TileSwapUI.h"

#include "stages/chapter4/Stage17.h"

#include "foundation/Format.h"

#include "engine/events/Touch.h"

namespace {

constexpr int kShuffleSwaps = 50;
constexpr float kBobShare = 0.05f;
constexpr float kBobSeconds = 0.4f;

} // namespace

void S17TileSwapUI::initBoard(Stage17* stage, engine::Node* tilesParent, const BoardShape& shape)
{
    m_stage = stage;
    m_tilesParent = tilesParent;
    m_isTouchEnabled = true;
    takeTouches();
    // Tiles are added row by row: on a board 4 wide whose names start at 2, row 1, column 0 is
    // tile 4 * 1 + 0 + 2 = 6.
    for (int row = 0; row < shape.rows; ++row)
        for (int col = 0; col < shape.cols; ++col)
            m_board.addTile(row, col, findWidget(format(shape.tileName, shape.cols * row + col + shape.firstTile)));
    randGrid();
}

void S17TileSwapUI::randGrid()
{
    m_board.shuffle(kShuffleSwaps);
}

void S17TileSwapUI::swapFirstAndLast()
{
    tiles().front()->swapPlaces(*tiles().back());
}

void S17TileSwapUI::wireCloseButton(engine::ui::Widget* button)
{
    onRelease(button, [this](engine::ui::Widget*) {
        if (!m_isTouchEnabled)
            return;
        play(CLOSE_SOUND);
        if (m_stage != nullptr)
            m_stage->setTouchEnable(true);
        close();
    });
}

void S17TileSwapUI::doFloatAction(engine::Node* node)
{
    Grid::bob(node, kBobShare, kBobSeconds);
}

bool S17TileSwapUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled)
        return true;
    const TileBoard::Tap tap =
        m_board.tap(m_tilesParent, touch->getLocation(), [this](engine::Node* node) { doFloatAction(node); });
    if (tap == TileBoard::Tap::MISSED)
        return true;
    play(TAP_SOUND);
    // A first tap only lifts a tile, so no tile has changed places and there is nothing to judge.
    if (tap != TileBoard::Tap::LIFTED)
        onSwapped();
    return true;
}
