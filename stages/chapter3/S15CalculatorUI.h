#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the number pad of the iron-plate room.
class S15CalculatorUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15CalculatorUI() = default;
    ~S15CalculatorUI() override = default;

    // "layer_code_panel_15.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage);

private:
    Stage15* m_stage = nullptr;
};
