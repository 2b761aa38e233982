#pragma once

#include "stages/chapter4/KeypadDialog.h"

class Stage20;

// Stage 20's computer of the crashed ship, a symbol pad
// ("layer_spaceship_down_computer.csb"): OK with the symbols 1, 4 and 12 in
// any order brings the ship down a second later; any other entry closes the
// dialog. Each opening starts with an empty entry.
class S20ComputerUI : public KeypadDialog {
public:
    S20ComputerUI() = default;
    ~S20ComputerUI() override;

    using BaseLayer::init;
    // The listener, the scene file with its whole timeline played once,
    // the keys; "ui_open.mp3". False when the layer cannot be set up or its
    // scene file cannot be loaded.
    virtual bool init(Stage20* stage);
    // The right three: the input goes off and, 1 s later, the stage is told
    // and the dialog goes; anything else closes it at once.
    void checkResult() override;

private:
    Stage20* m_stage = nullptr;
};
