#pragma once

#include "foundation/BaseLayer.h"

class Stage20;

// Stage 20's dialog of the ship computer's code pad. Not built yet: its init declines, so the
// stage opens nothing.
class S20ComputerUI : public BaseLayer {
public:
    S20ComputerUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage20* stage);
};
