#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <vector>

namespace engine {
class Node;
}

// One tile of a tile-swap puzzle. The puzzle dialog creates one per tile and
// deletes them when it goes.
struct Grid {
    // Home row and column: where the picture is whole.
    int row = 0;
    int col = 0;
    // Where the tile stands now.
    int curRow = 0;
    int curCol = 0;
    // The tile's picture: a widget or a sprite of the dialog's scene file.
    engine::Node* node = nullptr;
    // Where the node rests when it is not lifted.
    engine::Vec2 pos;

    // In place whatever its node's position: only the cell counts.
    bool isInPlace() const { return curRow == row && curCol == col; }

    // How a dialog floats a lifted tile's node (most by `bob`).
    using FloatAction = std::function<void(engine::Node*)>;
    // Lifted: its resting place kept, its node floating by `floatAction`
    // until it is put down.
    void lift(const FloatAction& floatAction);
    // Put down where it rested.
    void putDown();
    // The two tiles exchange their cells and the places of their nodes.
    void swapPlaces(Grid& other);

    // The first of `grids` whose node's box holds the touch at `worldPoint`,
    // the nodes being children of `parent`; null for none.
    static Grid* touchedAt(const std::vector<Grid*>& grids, const engine::Node* parent, const engine::Vec2& worldPoint);
    // Every one of `grids` in its home cell: the picture is whole.
    static bool allInPlace(const std::vector<Grid*>& grids);

    // `node` bobs up by `share` of its height and down again, `seconds` each
    // way, easing out at rate 0.8, until its actions stop.
    static void bob(engine::Node* node, float share, float seconds);
};
