/*
 * Runs the one-stroke board over the cells held in m_grids, which the move code receives as plain
 * pointers. A touch picks a free cell and either starts the path or slides its end in a straight
 * line. The arrows are then set again, and the end test reads their visibility to tell a stuck
 * path from one that can go on, so the arrows must be refreshed before the test. Both results
 * reach the stage through threePuzzleCompleted, with false for a stuck path and true for a full
 * board.
 */
#include "stages/chapter4/S20ThreePuzzleUI.h"

#include "stages/chapter4/Stage20.h"

#include "foundation/Format.h"

#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kOnPath = "s_4_5_4_display_022.png";
constexpr int kArrows = 4;
constexpr float kWinDelay = 1;

struct Cell {
    int row;
    int column;
};

// The blocked cells of each variant.
const std::vector<Cell> kBlocked[] = {
    {},
    {{2, 2}, {2, 4}},
    {{0, 0}, {0, 1}, {4, 2}, {4, 3}, {4, 4}},
};

// The neighbour each arrow marks, as a step from the end of the path.
const Cell kArrowSteps[kArrows] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};

} // namespace

S20ThreePuzzleUI::~S20ThreePuzzleUI() = default;

bool S20ThreePuzzleUI::init(Stage20* stage, int variant)
{
    // The board reports to its stage: without one it has nobody to tell.
    if (stage == nullptr || variant < 1 || variant > 3 || !initDialog(format("layer_three_organ_%d.csb", variant)))
        return false;
    m_stage = stage;
    m_variant = variant;
    m_isInputEnabled = true;
    takeTouches();
    // The condition turns false once the board is full, while the report of the win is still
    // pending.
    closeOn("BackBT", CLOSE_SOUND, [this] { return m_isInputEnabled; });
    m_puzzle = findNode("Puzzle");
    m_arrowSpace = findNode("Root");
    m_arrows.clear();
    for (int n = 1; n <= kArrows; ++n)
        m_arrows.push_back(findNode(format("Arrow_%d", n)));
    m_grids.clear();
    for (int row = 0; row < SIZE; ++row)
        for (int column = 0; column < SIZE; ++column) {
            auto cell = std::make_unique<Grid>();
            cell->row = row;
            cell->column = column;
            // The sprites are numbered row by row: row 2, column 3 is "Grid_13" (2 * 5 + 3).
            cell->node = findSprite(format("Grid_%d", row * SIZE + column));
            m_grids.push_back(std::move(cell));
        }
    const std::vector<Grid*> cells = grids();
    // The range check above keeps variant - 1 inside kBlocked. Variant 1 blocks nothing; variant 3
    // blocks five cells and leaves 20 to draw.
    for (const Cell& blocked : kBlocked[variant - 1])
        cellAt(cells, blocked.row, blocked.column)->filled = 1;
    play(OPEN_SOUND);
    return true;
}

bool S20ThreePuzzleUI::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (!m_isInputEnabled)
        return true;
    if (event != nullptr)
        event->stopPropagation();
    // A bounding box is in the space of the node's parent, so the touch is brought into "Puzzle",
    // where the cells lie.
    if (m_puzzle != nullptr)
        checkTouch(grids(), m_puzzle->convertToNodeSpace(touch->getLocation()));
    return true;
}

std::vector<S20ThreePuzzleUI::Grid*> S20ThreePuzzleUI::grids() const
{
    std::vector<Grid*> cells;
    for (const auto& cell : m_grids)
        cells.push_back(cell.get());
    return cells;
}

void S20ThreePuzzleUI::checkTouch(const std::vector<Grid*>& grids, const engine::Vec2& point)
{
    const auto touched = std::find_if(grids.begin(), grids.end(), [&point](const Grid* cell) {
        return cell->filled == 0 && cell->node != nullptr && cell->node->getBoundingBox().containsPoint(point);
    });
    if (touched == grids.end())
        return;
    Grid* end = endCell(grids);
    if (end == nullptr) {
        fill(**touched);
        (*touched)->end = true;
    } else if (std::abs((*touched)->row - end->row) + std::abs((*touched)->column - end->column) == 1) {
        // The row and column distances add up to 1 here, which rules out diagonals (2). One of the
        // two steps is therefore 0 and the other 1 or -1.
        const int rowStep = (*touched)->row - end->row;
        const int columnStep = (*touched)->column - end->column;
        // The slide stops before a filled cell or at the edge, where cellAt gives null. On variant
        // 2, with the end at (2, 0), a touch on (2, 1) fills that cell alone, as (2, 2) is
        // blocked; from (0, 0) a touch on (0, 1) runs on to (0, 4) if the row is free.
        for (Grid* next = *touched; next != nullptr && next->filled == 0;
             next = cellAt(grids, next->row + rowStep, next->column + columnStep)) {
            fill(*next);
            // The mark moves with each cell, so that endCell finds exactly one end.
            end->end = false;
            next->end = true;
            end = next;
        }
    }
    // A free cell away from the end leaves the path as it was but still comes here, so it sounds
    // too.
    refreshArrow(grids);
    checkIsAllPageCompleted();
    play(TAP_SOUND);
}

void S20ThreePuzzleUI::refreshArrow(const std::vector<Grid*>& grids)
{
    // The loop below only shows arrows, so those of the previous end have to go first.
    hideAllArrow();
    const Grid* end = endCell(grids);
    if (end == nullptr)
        return;
    for (int n = 0; n < kArrows; ++n) {
        const Grid* next = cellAt(grids, end->row + kArrowSteps[n].row, end->column + kArrowSteps[n].column);
        engine::Node* arrow = m_arrows[static_cast<size_t>(n)];
        if (next == nullptr || next->filled != 0 || arrow == nullptr || next->node == nullptr || m_arrowSpace == nullptr)
            continue;
        engine::Node* cellParent = next->node->getParent();
        // Arrows and cells hang under different parents, so the position goes through world space.
        arrow->setPosition(m_arrowSpace->convertToNodeSpace(cellParent->convertToWorldSpace(next->node->getPosition())));
        arrow->setVisible(true);
    }
}

void S20ThreePuzzleUI::hideAllArrow()
{
    for (engine::Node* arrow : m_arrows)
        if (arrow != nullptr)
            arrow->setVisible(false);
}

bool S20ThreePuzzleUI::isAllArrowsHidden() const
{
    return std::none_of(m_arrows.begin(), m_arrows.end(),
                        [](const engine::Node* arrow) { return arrow != nullptr && arrow->isVisible(); });
}

void S20ThreePuzzleUI::checkIsAllPageCompleted()
{
    const bool freeLeft =
        std::any_of(m_grids.begin(), m_grids.end(), [](const auto& cell) { return cell->filled == 0; });
    if (freeLeft) {
        // No visible arrow means no free neighbour. An unstarted board shows none either, but
        // checkTouch has put a cell on the path before it asks.
        if (!isAllArrowsHidden())
            return;
        // The stage opens the next board beside this one, which then goes.
        m_stage->threePuzzleCompleted(m_variant, false);
        close();
        return;
    }
    // Input goes off before the delay, so no touch can move the path while the win waits.
    m_isInputEnabled = false;
    reportLater(kWinDelay, [this] { m_stage->threePuzzleCompleted(m_variant, true); });
}

S20ThreePuzzleUI::Grid* S20ThreePuzzleUI::cellAt(const std::vector<Grid*>& grids, int row, int column)
{
    for (Grid* cell : grids)
        if (cell->row == row && cell->column == column)
            return cell;
    return nullptr;
}

S20ThreePuzzleUI::Grid* S20ThreePuzzleUI::endCell(const std::vector<Grid*>& grids)
{
    const auto end = std::find_if(grids.begin(), grids.end(), [](const Grid* cell) { return cell->end; });
    return end != grids.end() ? *end : nullptr;
}

// Leaves the end mark alone; the callers set it.
void S20ThreePuzzleUI::fill(Grid& cell)
{
    cell.filled = 1;
    if (cell.node != nullptr)
        cell.node->setSpriteFrame(kOnPath);
}
