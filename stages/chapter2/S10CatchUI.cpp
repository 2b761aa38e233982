/*
 * Runs a chase on a grid in which the player moves the moon and the sun follows. Each legal touch
 * moves the moon one cell, after which a path search moves the sun one cell along its route and
 * the result is judged. A separate button swaps the movable bridge cell with a neighbouring hole,
 * which changes the routes. Cells carry their own row, column and position, so lookups go by those
 * values and not by the order of the list.
 */
#include "stages/chapter2/S10CatchUI.h"

#include "stages/chapter2/Stage10.h"

#include "foundation/Format.h"
#include "foundation/UIHelper.h"
#include "stage/AStar.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Touch.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kFile = "layer_puzzle_2_5.csb";
constexpr const char* kBackground = "Bg";
constexpr const char* kMoveButton = "MoveBT";
constexpr const char* kControl = "ControlButton";
constexpr const char* kSun = "sun";
constexpr const char* kMoon = "moon";
// Cell n = column + 7 x row.
constexpr const char* kCellFormat = "Grid_%d";
// The lever under the board stands left while the hole lies in column 3.
constexpr int kLeverColumn = 3;
const engine::Vec2 kLeverLeft(275, 69);
const engine::Vec2 kLeverRight(362, 69);

} // namespace

// The cell records are created with new in init and owned here. Their scene nodes are not deleted
// with them.
S10CatchUI::~S10CatchUI()
{
    for (AStar* cell : m_cells)
        delete cell;
}

bool S10CatchUI::init(Stage10* stage)
{
    if (!initDialog(kFile))
        return false;
    m_stage = stage;
    takeTouches();
    m_touchEnabled = true;
    m_isFinished = false;
    closeOn("BackBT");
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            auto* cell = new AStar(row, column);
            // Row 2, column 3 gives 3 + 7 x 2 = 17, hence "Grid_17". A cell whose node is missing
            // stays in the list but counts as closed.
            engine::Node* node = UIHelper::getChild(m_rootNode, format(kCellFormat, column + COLUMNS * row));
            cell->setNode(node);
            if (node != nullptr)
                cell->setPosition(node->getPosition());
            m_cells.push_back(cell);
        }
    }
    // Needs the finished cell list, because getAStar searches it.
    initSunMoon();
    getAStar(BRIDGE_ROW, BRIDGE_COLUMN)->setMoveEnabled(true);
    play(OPEN_SOUND);
    return true;
}

AStar* S10CatchUI::getAStar(int row, int column) const
{
    for (AStar* cell : m_cells)
        if (cell->getRow() == row && cell->getCol() == column)
            return cell;
    return nullptr;
}

void S10CatchUI::initSunMoon()
{
    setFrom(getAStar(GOAL_ROW, GOAL_COLUMN));
    setEnd(getAStar(0, 0));
}

void S10CatchUI::setFrom(AStar* cell)
{
    m_fromCell = cell;
    moveSprite(kSun, cell);
}

void S10CatchUI::setEnd(AStar* cell)
{
    m_endCell = cell;
    moveSprite(kMoon, cell);
}

void S10CatchUI::moveSprite(const char* name, AStar* cell)
{
    // Touches stay off while a sprite slides and come back at the end of the slide, or at once if
    // there is no sprite to move.
    m_touchEnabled = false;
    engine::Node* sprite = UIHelper::getChild(this, name);
    if (sprite == nullptr) {
        m_touchEnabled = true;
        return;
    }
    sprite->stopAllActions();
    sprite->runAction(engine::Sequence::create(engine::MoveTo::create(MOVE_SECONDS, cell->getPosition()),
                                               engine::CallFunc::create([this] { m_touchEnabled = true; })));
}

bool S10CatchUI::isPathEqual(const AStar* a, const AStar* b)
{
    return a->getRow() == b->getRow() && a->getCol() == b->getCol();
}

// A hidden node is a hole: neither the moon nor the search can enter it.
bool S10CatchUI::isOpen(const AStar* cell)
{
    return cell->getNode() != nullptr && cell->getNode()->isVisible();
}

bool S10CatchUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    engine::Node* background = UIHelper::getChild(m_rootNode, kBackground);
    if (!m_touchEnabled || m_isFinished || background == nullptr)
        return true;
    engine::Node* moveButton = findNode(kMoveButton);
    // Tested before the cells, so a touch on the button never moves the moon as well.
    if (moveButton != nullptr &&
        moveButton->getBoundingBox().containsPoint(background->convertToNodeSpace(touch->getLocation()))) {
        const auto bridge =
            std::find_if(m_cells.begin(), m_cells.end(), [](const AStar* cell) { return cell->getMoveEnabled(); });
        if (bridge != m_cells.end())
            move(*bridge);
        return true;
    }
    for (AStar* cell : m_cells) {
        engine::Node* node = cell->getNode();
        if (!isOpen(cell) || node->getParent() == nullptr)
            continue;
        if (node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(touch->getLocation()))) {
            isMove(cell);
            break;
        }
    }
    return true;
}

// Accepts only an open cell directly beside the moon; diagonals and distant cells are refused. The
// sun answers each accepted step through doAI.
bool S10CatchUI::isMove(AStar* cell)
{
    const std::vector<AStar*> steps = getADJ(m_endCell, true);
    if (!isPathInList(steps, cell))
        return false;
    setEnd(cell);
    doAI();
    return true;
}

void S10CatchUI::move(AStar* bridge)
{
    play(TAP_SOUND);
    AStar* hole = nullptr;
    // Closed neighbours are included here, because the hole being looked for is one of them.
    for (AStar* next : getADJ(bridge, false))
        if (next->getNode() != nullptr && !next->getNode()->isVisible()) {
            hole = next;
            break;
        }
    if (hole == nullptr)
        return;
    const bool moonOnBridge = isPathEqual(m_endCell, bridge);
    const bool sunOnBridge = isPathEqual(m_fromCell, bridge);
    exchanged(bridge, hole);
    // The moon is still on the same cell object, but that object has just moved. Setting it again,
    // after exchanged has updated the position, slides the sprite along with it.
    if (moonOnBridge)
        setEnd(bridge);
    if (sunOnBridge)
        setFrom(bridge);
    if (engine::Node* lever = findNode(kControl))
        lever->runAction(
            engine::MoveTo::create(MOVE_SECONDS, hole->getCol() == kLeverColumn ? kLeverLeft : kLeverRight));
}

void S10CatchUI::exchanged(AStar* a, AStar* b)
{
    const int row = a->getRow();
    const int column = a->getCol();
    a->setRow(b->getRow());
    a->setCol(b->getCol());
    b->setRow(row);
    b->setCol(column);
    // Kept because a's position is overwritten below while b still needs the old one.
    const engine::Vec2 aPosition = a->getPosition();
    if (a->getNode() != nullptr)
        a->getNode()->runAction(engine::MoveTo::create(MOVE_SECONDS, b->getPosition()));
    if (b->getNode() != nullptr)
        b->getNode()->runAction(engine::MoveTo::create(MOVE_SECONDS, aPosition));
    a->setPosition(b->getPosition());
    b->setPosition(aPosition);
}

// The parent links matter most: computePath walks them until it meets null, so one left from an
// earlier search would lead it astray.
void S10CatchUI::resetMap()
{
    for (AStar* cell : m_cells) {
        cell->setG(0);
        cell->setH(0);
        cell->setParent(nullptr);
    }
    m_openList.clear();
    m_closeList.clear();
    m_pathCells.clear();
}

// Searches from the sun to the moon with an open list sorted by cost. Finding the moon hands over
// to computePath; if the moon has stepped onto the sun, the result is judged straight away.
void S10CatchUI::doAI()
{
    play(TAP_SOUND);
    resetMap();
    if (isPathEqual(m_fromCell, m_endCell)) {
        checkResult();
        return;
    }
    insertToOpenList(m_fromCell);
    while (!m_openList.empty()) {
        AStar* current = m_openList.front();
        m_closeList.push_back(current);
        m_openList.pop_front();
        if (isPathEqual(current, m_endCell)) {
            computePath(current);
            return;
        }
        for (AStar* next : getADJ(current, true)) {
            if (isPathInList(m_closeList, next))
                continue;
            const int cost = current->getG() + computeG(current, next);
            if (isPathInList(m_openList, next)) {
                if (cost >= next->getG())
                    continue;
                next->setG(cost);
                next->setParent(current);
                // The list is sorted only on insertion, so a cell whose cost has fallen must be
                // taken out and put in again.
                eraseFromOpen(next);
                insertToOpenList(next);
            } else {
                next->setParent(current);
                next->setG(cost);
                next->setH(computeF(next));
                insertToOpenList(next);
            }
        }
    }
    // No route: the sun stays, and nothing is judged.
}

// Neighbours come in the order right, left, next row, previous row. Places off the board give null
// and are dropped.
std::vector<AStar*> S10CatchUI::getADJ(const AStar* cell, bool openOnly) const
{
    const int row = cell->getRow();
    const int column = cell->getCol();
    const int places[][2] = {{row, column + 1}, {row, column - 1}, {row + 1, column}, {row - 1, column}};
    std::vector<AStar*> next;
    for (const auto& place : places) {
        AStar* found = getAStar(place[0], place[1]);
        if (found != nullptr && (!openOnly || isOpen(found)))
            next.push_back(found);
    }
    return next;
}

void S10CatchUI::insertToOpenList(AStar* cell)
{
    // In front of the first that is no better, so of equal ones the newest
    // comes first.
    const int f = cell->getG() + cell->getH();
    // Adding a cell of 6 to a list of 4, 6, 8 gives 4, new 6, old 6, 8.
    const auto place = std::find_if(m_openList.begin(), m_openList.end(),
                                    [f](const AStar* other) { return other->getG() + other->getH() >= f; });
    m_openList.insert(place, cell);
}

void S10CatchUI::eraseFromOpen(AStar* cell)
{
    m_openList.remove(cell);
}

template <class List>
bool S10CatchUI::isPathInList(const List& list, const AStar* cell)
{
    return std::find(list.begin(), list.end(), cell) != list.end();
}

int S10CatchUI::computeG(const AStar* /*from*/, const AStar* /*to*/)
{
    return STEP_COST;
}

// Returns only the estimated part, which insertToOpenList adds to G. A cell 2 rows and 3 columns
// away gives 5 times STEP_COST.
int S10CatchUI::computeF(const AStar* cell)
{
    // Measured to the sun's start, not to the moon.
    return STEP_COST * (std::abs(cell->getRow() - GOAL_ROW) + std::abs(cell->getCol() - GOAL_COLUMN));
}

void S10CatchUI::computePath(AStar* moonCell)
{
    // Collected from the moon backwards, without the start cell, whose parent is null. For the
    // route A, B, C with the sun on A the list is C, B, and its last entry, B, is the sun's single
    // step.
    for (AStar* cell = moonCell; cell->getParent() != nullptr; cell = cell->getParent())
        m_pathCells.push_back(cell);
    if (!m_pathCells.empty())
        setFrom(m_pathCells.back());
    checkResult();
}

void S10CatchUI::checkResult()
{
    // Being caught is tested first, so reaching the goal doesn't count if the sun lands there in
    // the same turn. A loss puts both back at their starts.
    if (isPathEqual(m_fromCell, m_endCell)) {
        initSunMoon();
        m_stage->catchGameCompleted(false);
    } else if (m_endCell->getRow() == GOAL_ROW && m_endCell->getCol() == GOAL_COLUMN) {
        // Blocks further touches while the delayed report is pending.
        m_isFinished = true;
        reportLater(RESULT_DELAY, [this] { m_stage->catchGameCompleted(true); });
    }
}
