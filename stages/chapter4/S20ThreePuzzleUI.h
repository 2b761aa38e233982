#pragma once

#include "stage/PuzzleDialog.h"

#include "engine/base/Geometry.h"

#include <memory>
#include <vector>

namespace engine {
class Event;
class Node;
class Sprite;
class Touch;
} // namespace engine

class Stage20;

// Stage 20's one-stroke board, one of three variants
// ("layer_three_organ_<variant>.csb"): a 5 x 5 board of cells "Grid_0" to
// "Grid_24" in "Puzzle", some blocked, on which the player draws one path
// over every free cell. The first touched free cell starts the path; a
// touched free neighbour of its end slides it that way as far as free
// cells go. The arrows "Arrow_1" to "Arrow_4" in "Root" mark the free
// neighbours of the end. A stuck path loses at once and the stage opens a
// fresh board; a full one wins, and the stage is told a second later.
//
// It takes every touch while it is open and leaves the stage running.
class S20ThreePuzzleUI : public PuzzleDialog {
public:
    // One cell of the board: filled when it is blocked or on the path; the
    // end of the path is the one cell with `end` set.
    struct Grid {
        int row = 0;
        int column = 0;
        int filled = 0;
        engine::Sprite* node = nullptr;
        bool end = false;
    };

    static constexpr int SIZE = 5;

    S20ThreePuzzleUI() = default;
    ~S20ThreePuzzleUI() override;

    // The listener, the variant's scene file with its opening, "BackBT", the
    // cells with the variant's blocked ones filled; "ui_open.mp3". False
    // when the layer cannot be set up, the variant is not 1 to 3 or its
    // scene file cannot be loaded.
    virtual bool init(Stage20* stage, int variant);

    // The move of a touch at `point` in "Puzzle" space over the cells, then
    // the arrows, the end test and "tap_icon.mp3"; nothing at all off the
    // free cells.
    void checkTouch(const std::vector<Grid*>& grids, const engine::Vec2& point);
    // The arrows at the free neighbours of the path's end.
    void refreshArrow(const std::vector<Grid*>& grids);
    void hideAllArrow();
    bool isAllArrowsHidden() const;
    // Lost when the path is stuck with free cells left, won when none is.
    void checkIsAllPageCompleted();

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    // The board's cells, row by row.
    std::vector<Grid*> grids() const;
    // The cell at (row, column), null off the board.
    static Grid* cellAt(const std::vector<Grid*>& grids, int row, int column);
    static Grid* endCell(const std::vector<Grid*>& grids);
    static void fill(Grid& cell);

    Stage20* m_stage = nullptr;
    int m_variant = 0;
    // Owned; freed with the dialog.
    std::vector<std::unique_ptr<Grid>> m_grids;
    bool m_isInputEnabled = true;
    engine::Node* m_puzzle = nullptr;
    engine::Node* m_arrowSpace = nullptr;
    std::vector<engine::Node*> m_arrows;
};
