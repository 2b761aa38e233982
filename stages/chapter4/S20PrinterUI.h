#pragma once

#include "stage/PuzzleDialog.h"

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

class Stage20;

// Stage 20's printer panel ("layer_printer_operate.csb"): "LBT" and "RBT"
// turn the printer's four pages, "OKBT" prints and closes the panel, a
// touch off the panel "Bg" closes it. It keeps nothing: the stage holds
// the page shown.
//
// It takes every touch while it is open and leaves the stage running.
class S20PrinterUI : public PuzzleDialog {
public:
    S20PrinterUI() = default;
    ~S20PrinterUI() override;

    // The listener, the scene file with its whole timeline played once, the
    // buttons; "ui_open.mp3". False when the layer cannot be set up or its
    // scene file cannot be loaded.
    virtual bool init(Stage20* stage);
    // The three buttons' one handler, by the button's name, while the input
    // is on: each passes on to the stage with a tap ("OKBT" closes too).
    void onButton(engine::ui::Widget* button);

protected:
    // Off the panel: "ui_close.mp3" and the panel goes; always true.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    Stage20* m_stage = nullptr;
    engine::Node* m_panel = nullptr;
    bool m_isTouchEnabled = true;
};
