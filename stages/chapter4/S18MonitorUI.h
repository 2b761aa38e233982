#pragma once

#include "stage/CodeEntry.h"
#include "stage/PuzzleDialog.h"

namespace engine {
class Node;
} // namespace engine

class Stage18;

// Stage 18's computer lock: eight symbol keys "B1" to "B8", three slots
// "S1" to "S3" that show the keys pressed (at most three, a key may come
// again), "BOk" and "BackBT". The right code turns "Round" and opens
// "Lock", and tells the stage 1 s later; any other verdict at once. It
// swallows every touch.
class S18MonitorUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_monitor_unlock_ui.csb";
    static constexpr int KEYS = 8;
    static constexpr int MAX_ENTRIES = 3;
    // The keys of the right code, in order.
    static constexpr int CODE[MAX_ENTRIES] = {1, 4, 7};

    // Made in two phases (createDialog).
    S18MonitorUI() = default;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage18* stage);

    // Shows the newest entry: a copy of its key in its slot.
    void refreshPassword();
    // Judges the code: right, "Round" turns and "Lock" opens and the stage
    // hears 1 s later; short or wrong, the stage hears at once.
    void checkResult();

private:
    // The keys (by their tags 1 to 8), "BOk" and "BackBT", while input is
    // on: a key while the code has room, else the button by its name.
    void onButton(engine::ui::Widget* button);

    Stage18* m_stage = nullptr;
    CodeEntry m_entries{MAX_ENTRIES};
    bool m_inputOn = true;
};
