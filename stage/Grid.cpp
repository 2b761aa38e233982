/*
 * Picks, floats, puts back and exchanges the tiles of a swap puzzle. The field pos ties the steps
 * together: lift stores it, putDown returns the node to it, and swapPlaces renews it for both
 * tiles.
 */
#include "stage/Grid.h"

#include "engine/actions/EaseActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Node.h"

#include <utility>

namespace {

constexpr float kBobRate = 0.8f;

} // namespace

void Grid::putDown()
{
    if (node == nullptr)
        return;
    // Stopped first, or a running bob would go on moving the node away from pos.
    node->stopAllActions();
    node->setPosition(pos);
}

void Grid::swapPlaces(Grid& other)
{
    std::swap(curRow, other.curRow);
    std::swap(curCol, other.curCol);
    if (node == nullptr || other.node == nullptr)
        return;
    // The positions are taken as they stand, so both tiles should be put down first; one caught in
    // mid-bob would hand its floated height on as a resting place.
    const engine::Vec2 mine = node->getPosition();
    node->setPosition(other.node->getPosition());
    other.node->setPosition(mine);
    pos = node->getPosition();
    other.pos = other.node->getPosition();
}

Grid* Grid::touchedAt(const std::vector<Grid*>& grids, const engine::Node* parent, const engine::Vec2& worldPoint)
{
    const engine::Vec2 point = parent->convertToNodeSpace(worldPoint);
    for (Grid* grid : grids)
        if (grid->node != nullptr && grid->node->getBoundingBox().containsPoint(point))
            return grid;
    return nullptr;
}

bool Grid::allInPlace(const std::vector<Grid*>& grids)
{
    for (const Grid* grid : grids)
        if (!grid->isInPlace())
            return false;
    return true;
}

void Grid::lift(const FloatAction& floatAction)
{
    if (node == nullptr)
        return;
    pos = node->getPosition();
    floatAction(node);
}

void Grid::bob(engine::Node* node, float share, float seconds)
{
    // A height of 100 and a share of 0.1 give 10 up and 10 down, so repeating does not drift.
    const float rise = node->getContentSize().height * share;
    auto* up = engine::EaseOut::create(engine::MoveBy::create(seconds, engine::Vec2(0, rise)), kBobRate);
    auto* down = engine::EaseOut::create(engine::MoveBy::create(seconds, engine::Vec2(0, -rise)), kBobRate);
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(up, down)));
}
