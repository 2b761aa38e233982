#pragma once

#include "stage/PuzzleDialog.h"

class Stage15;

// Stage 15's look through the microscope of the botany room: the ladybug
// under the lens, turning to show its spots, once the hero has put it there
// (which marks the stage's step), else the empty glass.
class S15MicroscopeUI : public PuzzleDialog {
public:
    // Made in two phases (createDialog).
    S15MicroscopeUI() = default;
    ~S15MicroscopeUI() override = default;

    // "layer_microscope.csb" playing the ladybug's animations or the empty
    // view, and its close button; false when the file or its timeline cannot
    // be had.
    virtual bool init(Stage15* stage, bool ladybugInside);

private:
    bool createUINode(bool ladybugInside);
    void setCloseBT1Event();

    Stage15* m_stage = nullptr;
};
