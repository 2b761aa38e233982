#pragma once

#include "engine/base/Geometry.h"

namespace engine::ui {
class Widget;
}

// One tile of a tile-swap puzzle. The puzzle dialog creates one per tile and
// deletes them when it goes. Swapping two tiles swaps their (curRow, curCol)
// pairs and their widgets' positions.
struct Grid {
    // Home row and column: where the picture is whole.
    int row = 0;
    int col = 0;
    // Where the tile stands now.
    int curRow = 0;
    int curCol = 0;
    engine::ui::Widget* node = nullptr;
    // Where the widget rests when it is not lifted.
    engine::Vec2 pos;

    // In place whatever its widget's position: only the cell counts.
    bool isInPlace() const { return curRow == row && curCol == col; }
};
