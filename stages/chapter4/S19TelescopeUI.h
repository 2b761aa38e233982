#pragma once

#include "foundation/BaseLayer.h"

class Stage19;

// Stage 19's dialog of the view through the alien telescope. Not built yet: its init declines, so
// the stage opens nothing.
class S19TelescopeUI : public BaseLayer {
public:
    S19TelescopeUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage19* stage);};
