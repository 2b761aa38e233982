#pragma once

#include "foundation/BaseLayer.h"

#include <vector>

namespace engine {
class Node;
namespace ui {
class Widget;
} // namespace ui
} // namespace engine

class Stage18;

// Stage 18's computer lock: eight symbol keys "B1" to "B8", three slots
// "S1" to "S3" that show the keys pressed (at most three, a key may come
// again), "BOk" and "BackBT". The right code turns "Round" and opens
// "Lock", and tells the stage 1 s later; any other verdict at once. It
// swallows every touch.
class S18MonitorUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_monitor_unlock_ui.csb";
    static constexpr int KEYS = 8;
    static constexpr int MAX_ENTRIES = 3;
    // The keys of the right code, in order.
    static constexpr int CODE[MAX_ENTRIES] = {1, 4, 7};

    static S18MonitorUI* create(Stage18* stage);
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage18* stage);

protected:
    S18MonitorUI() = default;

private:
    void onButton(engine::ui::Widget* button);
    void refreshPassword();
    void checkResult();

    Stage18* m_stage = nullptr;
    engine::Node* m_root = nullptr;
    std::vector<int> m_entries;
    bool m_inputOn = true;
};
