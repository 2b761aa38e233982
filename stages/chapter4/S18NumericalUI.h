#pragma once

#include "stages/chapter4/Stage18.h"

#include "stage/PuzzleDialog.h"

#include <vector>

namespace engine {
class Sprite;
} // namespace engine

// Stage 18's programming panel of the suction arm: the arm's post and up to
// four commands ("ToLeftBT", "ToCenterBT", "ToRightBT", "StartBT" suck,
// "StopBT" blow) shown in "DisplayStep1" to "DisplayStep5" and written into
// the stage's program; "SureBT" runs it, "BackBT" closes the panel. It has
// no listener of its own: its scene file's full-screen panel keeps touches
// off the stage.
class S18NumericalUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_numerical_control_ui.csb";

    // Made in two phases (createDialog).
    S18NumericalUI() = default;
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage18* stage);
    ~S18NumericalUI() override;

    // One more command, while the program has room; 0 stands for the
    // arm's post.
    void setNumericalTypes(Stage18::NumericalType command);

private:
    // The five command buttons: each adds its command.
    void setToleftBTEvent();
    void setToCenterBTEvent();
    void setToRightBTEvent();
    void setStartBTEvent();
    void setStopBTEvent();
    // The press of a command's button.
    ButtonHandler commandEvent(Stage18::NumericalType command);
    void setSureBTEvent();
    void setBackBTEvent();

    Stage18* m_stage = nullptr;
    // Held while the panel lives.
    std::vector<engine::Sprite*> m_displaySteps;
};
