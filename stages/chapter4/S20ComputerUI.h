#pragma once

#include "stage/CodeEntry.h"
#include "stage/PuzzleDialog.h"

class Stage20;

// Stage 20's computer of the crashed ship, a symbol pad
// ("layer_spaceship_down_computer.csb"): twelve keys "B1" to "B12" tagged
// with their symbols, each pressed one copied into the next of the slots
// "PT1" to "PT4" as "Entry1" to "Entry4"; "DeleteBT" takes the last one
// back, "OKBT" checks. OK with the symbols 1, 4 and 12 in any order brings
// the ship down a second later; any other entry closes the dialog. Every
// button acts while the input is on. Each opening starts with an empty
// entry.
//
// It takes every touch while it is open and leaves the stage running.
class S20ComputerUI : public PuzzleDialog {
public:
    static constexpr int KEYS = 12;
    static constexpr size_t SLOTS = 4;

    S20ComputerUI() = default;
    ~S20ComputerUI() override;

    // The listener, the scene file with its whole timeline played once,
    // the keys; "ui_open.mp3". False when the layer cannot be set up or its
    // scene file cannot be loaded.
    virtual bool init(Stage20* stage);
    // The keys' and buttons' one handler, while the input is on: a key
    // (tag 1 to 12) with a slot free is entered and taps; else by the
    // button's name "DeleteBT" and "OKBT" act and tap, "BackBT" closes.
    void onButton(engine::ui::Widget* button);
    // A disabled copy of the key in the next slot.
    void addPassword(engine::ui::Widget* key);
    // The last copy goes; nothing on an empty entry.
    void deletePassword();
    // The right three: the input goes off and, 1 s later, the stage is told
    // and the dialog goes; anything else closes it at once.
    void checkResult();

private:
    Stage20* m_stage = nullptr;
    CodeEntry m_entry{SLOTS};
    bool m_isTouchEnabled = true;
};
