#pragma once

#include "stage/PuzzleDialog.h"

// Stage 17's paper from the clothes in the cell: the hint to the end door's
// symbols, read and closed. It has no touch listener of its own; its scene
// file's full-screen panel keeps the touches off the stage while it is open.
class S17PaperUI : public PuzzleDialog {
public:
    // Made in two phases (createDialog).
    S17PaperUI() = default;
    // False when the paper's file or its close button cannot be had.
    bool init() override;

private:
    bool createUINode();
    bool setCloseBTEvent();
};
