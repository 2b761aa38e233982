#pragma once

#include "stage/PuzzleDialog.h"

namespace engine {
class Timeline;
} // namespace engine

class Stage18;

// Stage 18's camera viewer: "NextBT" steps through five camera pictures in
// "BackGround" with the markers "Pass1" to "Pass5", "BackBT" closes it. It
// has no touch listener of its own: its scene file's full-screen panel
// keeps touches off the stage.
class S18MonitorFrameUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_monitor_frame_ui.csb";
    static constexpr int CAMERAS = 5;

    // Made in two phases (createDialog).
    S18MonitorFrameUI() = default;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage18* stage);
    ~S18MonitorFrameUI() override;

    // Shows the current camera's picture and marker.
    void chgNextScene();

private:
    // "NextBT" and "BackBT", told apart by name.
    void onButton(engine::ui::Widget* button);

    Stage18* m_stage = nullptr;
    // Held while the viewer lives.
    engine::Timeline* m_timeline = nullptr;
    int m_camera = 1;
};
