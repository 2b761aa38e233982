#pragma once

#include "stages/chapter4/KeypadDialog.h"

class Stage20;

// Stage 20's alien keyboard, a symbol pad ("layer_alien_keyboard.csb"):
// the code is the symbols 3, 10, 4 and 8 in this order; it shows its card
// and, 3 s later, the stage hands the hero a photo. Any other entry closes
// the keyboard. Its idle animation follows the time machine: "animation1"
// before it is set, "animation2" after; "animation0" opens it,
// "animation3" is the card.
class S20KeyboardUI : public KeypadDialog {
public:
    S20KeyboardUI() = default;
    ~S20KeyboardUI() override;

    using BaseLayer::init;
    // The listener, the scene file with its opening, the keys, the idle
    // animation half a second later; "ui_open.mp3". False when the layer
    // cannot be set up or its scene file cannot be loaded.
    virtual bool init(Stage20* stage, bool clockDone);
    // The idle animation, looped, from half a second on.
    void passwordMoveAction();
    void showCard();
    // The right code: "camera_activate.mp3", the input off, the card, and
    // 3 s later the stage is told and the dialog goes. Anything else closes
    // it at once.
    void checkResult() override;

private:
    void runAnimation(const std::string& animation, bool loop);

    Stage20* m_stage = nullptr;
    bool m_isClockDone = false;
};
