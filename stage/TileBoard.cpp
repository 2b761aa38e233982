/*
 * Holds the tiles of a swap puzzle and turns taps into moves, with m_lifted carrying the first tap
 * over to the second.
 */
#include "stage/TileBoard.h"

#include "engine/base/Random.h"
#include "engine/nodes/Node.h"

TileBoard::~TileBoard()
{
    for (Grid* tile : m_tiles)
        delete tile;
}

Grid& TileBoard::addTile(int row, int col, engine::Node* node)
{
    auto* tile = new Grid();
    // Home and current cell start out equal, so a new tile counts as in place until it is swapped.
    tile->row = tile->curRow = row;
    tile->col = tile->curCol = col;
    tile->node = node;
    if (node != nullptr)
        tile->pos = node->getPosition();
    m_tiles.push_back(tile);
    return *tile;
}

void TileBoard::shuffle(int swaps)
{
    // With no tiles the count would be 0 and the remainder below undefined.
    if (m_tiles.empty())
        return;
    const auto count = static_cast<uint32_t>(m_tiles.size());
    for (int i = 0; i < swaps; ++i) {
        Grid* first = m_tiles[engine::Random::arc4random() % count];
        Grid* second = m_tiles[engine::Random::arc4random() % count];
        if (first != second)
            first->swapPlaces(*second);
    }
}

TileBoard::Tap TileBoard::tap(const engine::Node* parent, const engine::Vec2& worldPoint,
                              const Grid::FloatAction& floatAction)
{
    Grid* touched = parent != nullptr ? Grid::touchedAt(m_tiles, parent, worldPoint) : nullptr;
    // A miss leaves a lifted tile up.
    if (touched == nullptr)
        return Tap::MISSED;
    if (m_lifted == nullptr) {
        m_lifted = touched;
        touched->lift(floatAction);
        return Tap::LIFTED;
    }
    Grid* lifted = m_lifted;
    m_lifted = nullptr;
    // Put down before any swap, so swapPlaces works on two tiles at rest.
    lifted->putDown();
    if (lifted == touched)
        return Tap::PUT_DOWN;
    lifted->swapPlaces(*touched);
    return Tap::SWAPPED;
}
