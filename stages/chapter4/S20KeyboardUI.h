#pragma once

#include "stage/CodeEntry.h"
#include "stage/PuzzleDialog.h"

class Stage20;

// Stage 20's alien keyboard, a symbol pad ("layer_alien_keyboard.csb"):
// twelve keys "B1" to "B12" tagged with their symbols, each pressed one
// copied into the next of the slots "PT1" to "PT4" as "Entry1" to "Entry4";
// "DeleteBT" takes the last one back, "OKBT" checks. The code is the
// symbols 3, 10, 4 and 8 in this order; it shows its card and, 3 s later,
// the stage hands the hero a photo. Any other entry closes the keyboard.
// Its idle animation follows the time machine: "animation1" before it is
// set, "animation2" after; "animation0" opens it, "animation3" is the card.
//
// It takes every touch while it is open and leaves the stage running.
class S20KeyboardUI : public PuzzleDialog {
public:
    static constexpr int KEYS = 12;
    static constexpr size_t SLOTS = 4;

    S20KeyboardUI() = default;
    ~S20KeyboardUI() override;

    // The listener, the scene file with its opening, the keys, the idle
    // animation half a second later; "ui_open.mp3". False when the layer
    // cannot be set up or its scene file cannot be loaded.
    virtual bool init(Stage20* stage, bool clockDone);
    // The idle animation, looped, from half a second on.
    void passwordMoveAction();
    // The keys' and buttons' one handler, while the input is on: a key
    // (tag 1 to 12) with a slot free is entered and taps; else by the
    // button's name "DeleteBT" and "OKBT" act and tap, "BackBT" closes.
    void onButton(engine::ui::Widget* button);
    // A disabled copy of the key in the next slot.
    void addPassword(engine::ui::Widget* key);
    // The last copy goes; nothing on an empty entry.
    void deletePassword();
    void showCard();
    // The right code: "camera_activate.mp3", the input off, the card, and
    // 3 s later the stage is told and the dialog goes. Anything else closes
    // it at once.
    void checkResult();

private:
    Stage20* m_stage = nullptr;
    bool m_isClockDone = false;
    CodeEntry m_entry{SLOTS};
    bool m_isTouchEnabled = true;
};
