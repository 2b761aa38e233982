#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the foundry's mould: three panels slid into the shape of a blade.
class S15MouldUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15MouldUI() = default;
    ~S15MouldUI() override = default;

    // "layer_mould.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage);

private:
    Stage15* m_stage = nullptr;
};
