#pragma once

#include "stage/PuzzleDialog.h"
#include "stage/TileBoard.h"

#include <vector>

class Stage17;

// What stage 17's two tile boards share: the door lock's picture
// (S17OpenDoorUI) and the left lift's circuit (S17Scene2LiftUI). The board
// comes shuffled; a tapped tile bobs, and the next tapped tile swaps places
// with it (the bobbing one tapped again only drops back). After either each
// board judges whether it is solved and says what its solving does. Its
// close button leaves without a result and gives the stage its touch back;
// every opening shuffles anew.
//
// It takes every touch while it is open and leaves the stage running.
class S17TileSwapUI : public PuzzleDialog {
public:
    // Whether the board counts as solved.
    virtual bool isRight() = 0;

protected:
    // How a board's tiles are named: the tile of row r, column c is
    // `tileName` formatted with cols * r + c + firstTile.
    struct BoardShape {
        int rows;
        int cols;
        const char* tileName;
        int firstTile;
    };

    S17TileSwapUI() = default;

    // After initDialog: the board's tiles home under `tilesParent` (where
    // touches are taken), then shuffled; the board takes every touch.
    void initBoard(Stage17* stage, engine::Node* tilesParent, const BoardShape& shape);
    // 50 swaps of two tiles drawn from the engine's random source (the same
    // tile may be drawn twice).
    virtual void randGrid();
    // The first and the last tile change places, as in the shuffle.
    void swapFirstAndLast();
    // The board's close button: while the board is live, "ui_close.mp3",
    // the stage gets its touch back and the board closes.
    void wireCloseButton(engine::ui::Widget* button);
    // A lifted tile's bob: up by a twentieth of its height and down again,
    // 0.4 s each way, until it is put down.
    void doFloatAction(engine::Node* node);
    // After every second tap on a tile, whether it swapped or put the lifted
    // tile down again.
    virtual void onSwapped() = 0;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    const std::vector<Grid*>& tiles() const { return m_board.tiles(); }
    bool allHome() const { return m_board.isWhole(); }

    Stage17* m_stage = nullptr;
    bool m_isTouchEnabled = true;

private:
    TileBoard m_board;
    engine::Node* m_tilesParent = nullptr;
};
