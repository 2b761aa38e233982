#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the look through the microscope of the botany room.
class S15MicroscopeUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15MicroscopeUI() = default;
    ~S15MicroscopeUI() override = default;

    // "layer_microscope.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage, bool ladybugInside);

private:
    Stage15* m_stage = nullptr;
};
