#pragma once

#include "foundation/BaseLayer.h"

class Stage20;

// Stage 20's dialog of the tuning machine. Not built yet: its init declines, so the
// stage opens nothing.
class S20CoordinateUI : public BaseLayer {
public:
    S20CoordinateUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage20* stage);
};
