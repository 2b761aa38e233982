#pragma once

#include "foundation/BaseLayer.h"

class Stage20;

// Stage 20's dialog of the steam pipes. Not built yet: its init declines, so the
// stage opens nothing.
class S20PipeUI : public BaseLayer {
public:
    S20PipeUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage20* stage);
    // Shows the kept dialog again.
    void showAction() {}
};
