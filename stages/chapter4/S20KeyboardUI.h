#pragma once

#include "foundation/BaseLayer.h"

class Stage20;

// Stage 20's dialog of the alien keyboard. Not built yet: its init declines, so the
// stage opens nothing.
class S20KeyboardUI : public BaseLayer {
public:
    S20KeyboardUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage20* stage, bool clockDone);
};
