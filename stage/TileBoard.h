#pragma once

#include "stage/Grid.h"

#include "engine/base/Geometry.h"

#include <vector>

namespace engine {
class Node;
}

// A tile-swap board: Grid tiles whose pictures lie side by side under one
// parent. A tap on a tile lifts it (it bobs); the next tap on another tile
// swaps the two, on the lifted one puts it down again. The board owns its
// tiles; the dialog keeps its own rules of when the picture counts as whole
// and what a tap sounds like.
class TileBoard {
public:
    // What a tap did.
    enum class Tap { MISSED, LIFTED, PUT_DOWN, SWAPPED };

    TileBoard() = default;
    TileBoard(const TileBoard&) = delete;
    TileBoard& operator=(const TileBoard&) = delete;
    ~TileBoard();

    // A tile at home in (`row`, `col`) with the picture `node` (which may be
    // null: the tile then counts but shows nothing and is never touched).
    Grid& addTile(int row, int col, engine::Node* node);
    // `swaps` exchanges of two tiles, each drawn from the engine's random
    // source, the first then the second (a tile drawn twice stays put).
    void shuffle(int swaps);
    // A tap at `worldPoint` on the tiles, whose pictures are children of
    // `parent`: the first tile whose box holds the point takes it. A lifted
    // tile floats by `floatAction`, the dialog's own.
    Tap tap(const engine::Node* parent, const engine::Vec2& worldPoint, const Grid::FloatAction& floatAction);

    // Every tile in its home cell.
    bool isWhole() const { return Grid::allInPlace(m_tiles); }
    const std::vector<Grid*>& tiles() const { return m_tiles; }
    Grid* lifted() const { return m_lifted; }

private:
    std::vector<Grid*> m_tiles;
    Grid* m_lifted = nullptr;
};
