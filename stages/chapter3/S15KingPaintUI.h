#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the king's painting cut into four strips to put in order.
class S15KingPaintUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15KingPaintUI() = default;
    ~S15KingPaintUI() override = default;

    // "layer_king_painting.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage);

private:
    Stage15* m_stage = nullptr;
};
