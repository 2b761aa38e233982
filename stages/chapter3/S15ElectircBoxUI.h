#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the electric box of the stairs room: three sliders to set on their contacts.
class S15ElectircBoxUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15ElectircBoxUI() = default;
    ~S15ElectircBoxUI() override = default;

    // "layer_electric_box.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage);

private:
    Stage15* m_stage = nullptr;
};
