#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the gear box of the stairs room: four gears to seat on their shafts.
class S15GearBoxUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15GearBoxUI() = default;
    ~S15GearBoxUI() override = default;

    // "layer_gear_box.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage);

private:
    Stage15* m_stage = nullptr;
};
