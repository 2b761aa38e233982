#pragma once

#include "stage/PuzzleDialog.h"

// Stage 21's tablet: one text, the lift's number, and a button that closes
// it. Each arrival at the tablet opens a new one; it does not pause the
// stage, and its full-screen root keeps touches off the stage.
class S21TabletUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_tablet_ui.csb";

    S21TabletUI() = default;

    // False when the layer or its scene file cannot be had.
    bool init() override;

private:
    // The clue in "PasswordText", then the close button.
    void createUINode();
    // "CloseBT" closes with "ui_close.mp3".
    void setCloseBTEvent();
};
