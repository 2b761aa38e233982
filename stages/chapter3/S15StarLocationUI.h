#pragma once

#include "foundation/BaseLayer.h"

// Stage 15's dialog: the picture of where the stars stand.
class S15StarLocationUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15StarLocationUI() = default;
    ~S15StarLocationUI() override = default;

    using BaseLayer::init;
    // "layer_star_location.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    bool init() override;
};
