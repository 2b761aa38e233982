#pragma once

#include "stage/CodeEntry.h"
#include "stage/PuzzleDialog.h"

class Stage18;

// Stage 18's end-door pad: eight symbol keys "BT1" to "BT8", each usable
// once, three slots "S1" to "S3" that show the keys taken, "OkBT" (hands
// the keys to the stage and closes) and "BackBT" (closes). It swallows
// every touch and plays the tap sound for every button, closing included.
class S18SCodeInputUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_end_door_ui_04_03_04.csb";
    static constexpr int KEYS = 8;
    static constexpr int MAX_ENTRIES = 3;

    // Made in two phases (createDialog).
    S18SCodeInputUI() = default;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage18* stage);

    // Shows the newest entry: a copy of its key, disabled, in its slot.
    void refreshPassword();

private:
    // The keys (by their tags 1 to 8), "OkBT" and "BackBT": a key while the
    // code has room, else the button by its name.
    void onButton(engine::ui::Widget* button);

    Stage18* m_stage = nullptr;
    CodeEntry m_entries{MAX_ENTRIES};
};
