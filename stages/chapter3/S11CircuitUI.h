#pragma once

#include "stage/PuzzleDialog.h"
#include "stage/TileBoard.h"

class Stage11;

// Stage 11's circuit dialog: five circuit pieces lie in a row out of order
// and are put in order two at a time. A touch on a piece lifts it (it bobs);
// a touch on another piece swaps the two, a touch on the lifted one puts it
// down. Once every piece is home the dialog goes dead, and 1.5 s later it
// hands the result to the stage and closes. Its close button leaves without
// a result; the next one opened starts from the start order again.
//
// It takes every touch while it is open and leaves the stage running.
class S11CircuitUI : public PuzzleDialog {
public:
    static constexpr int PIECES = 5;
    // The column each piece 1 to 5 starts in; piece i belongs in column i.
    static constexpr int START_COLUMNS[PIECES] = {2, 5, 1, 3, 4};

    // Made in two phases (createDialog).
    S11CircuitUI() = default;

    // "layer_circuit_ui.csb" and its close button; false when the file
    // cannot be loaded.
    virtual bool init(Stage11* stage);
    // The touch listener and the pieces.
    void onEnter() override;

    // Every piece in its home row and column.
    bool isRight() const { return m_board.isWhole(); }

private:
    bool createUINode();
    void setCloseBTEvent();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The lifted piece bobs up and down until it is put down.
    static void doFloatAction(engine::Node* node);
    // The pieces in order: the dialog goes dead and closes with the result.
    void finishSolved();

    Stage11* m_stage = nullptr;
    bool m_isTouchEnabled = false;
    // The pieces, and the one lifted by the previous tap.
    TileBoard m_board;
};
