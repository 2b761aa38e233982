#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the lock of the hub's door 3: a turning disc and two sliders.
class S15Scene3DoorUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15Scene3DoorUI() = default;
    ~S15Scene3DoorUI() override = default;

    // "layer_door3_switch.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage);

private:
    Stage15* m_stage = nullptr;
};
