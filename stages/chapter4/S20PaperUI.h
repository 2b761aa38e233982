#pragma once

#include "foundation/BaseLayer.h"

class Stage20;

// Stage 20's dialog of the blackboard with its papers. Not built yet: its init declines, so the
// stage opens nothing.
class S20PaperUI : public BaseLayer {
public:
    S20PaperUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage20* stage);
};
