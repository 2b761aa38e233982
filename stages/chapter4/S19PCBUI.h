#pragma once

#include "foundation/BaseLayer.h"

class Stage19;

// Stage 19's dialog of the circuit board of lift 1. Not built yet: its init declines, so
// the stage opens nothing.
class S19PCBUI : public BaseLayer {
public:
    S19PCBUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage19* stage);
    // Shows the kept board again.
    void showAction() {}
};
