#pragma once

#include "foundation/BaseLayer.h"

class Stage20;

// Stage 20's dialog of the time machine's clock. Not built yet: its init declines, so the
// stage opens nothing.
class S20ClockUI : public BaseLayer {
public:
    S20ClockUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage20* stage);
};
