#pragma once

#include "stage/PuzzleDialog.h"

// Stage 15's dialog: the picture of where the stars stand.
class S15StarLocationUI : public PuzzleDialog {
public:
    // Made in two phases (createDialog).
    S15StarLocationUI() = default;
    ~S15StarLocationUI() override = default;

    using PuzzleDialog::init;
    // "layer_star_location.csb" over the dialog, and its close button; false when
    // the file cannot be loaded.
    bool init() override;

private:
    bool createUINode();
    void setCloseBTEvent();
};
