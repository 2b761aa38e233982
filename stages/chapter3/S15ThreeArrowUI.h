#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the three arrows of the last room, turned to zero.
class S15ThreeArrowUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15ThreeArrowUI() = default;
    ~S15ThreeArrowUI() override = default;

    // "layer_three_arrow.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage);

private:
    Stage15* m_stage = nullptr;
};
