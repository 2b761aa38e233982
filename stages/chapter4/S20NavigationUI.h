#pragma once

#include "foundation/BaseLayer.h"

class Stage20;

// Stage 20's dialog of the navigation panel. Not built yet: its init declines, so the
// stage opens nothing.
class S20NavigationUI : public BaseLayer {
public:
    S20NavigationUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage20* stage);
};
