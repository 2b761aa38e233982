#pragma once

#include "stage/TileBoard.h"
#include "stage/PuzzleDialog.h"

#include <vector>

class Stage15;

// Stage 15's king's painting cut into four strips, which stand in the wrong
// columns: one row of tiles. A tap sets a strip bobbing, the next tap swaps
// it with the strip tapped (or stops it, tapped again). Once every strip
// stands in its own column the dialog locks, and 1.5 s later it reports to
// the stage and goes.
class S15KingPaintUI : public PuzzleDialog {
public:
    // Made in two phases (createDialog).
    S15KingPaintUI() = default;
    ~S15KingPaintUI() override = default;

    // "layer_king_painting.csb" and its close button; false when the file
    // cannot be loaded.
    virtual bool init(Stage15* stage);
    void onEnter() override;

    // Every strip in its own column (true for none).
    bool isRight() const { return m_board.isWhole(); }

private:
    bool createUINode();
    void setCloseBTEvent();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The strip bobs up and down, higher and slower than a Grid's own lift,
    // until its actions stop.
    static void doFloatAction(engine::Node* node);

    Stage15* m_stage = nullptr;
    // The strips, and the one that bobs.
    TileBoard m_board;
    bool m_isTouchEnabled = false;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
