#pragma once

#include "foundation/BaseLayer.h"

class Stage19;

// Stage 19's dialog of the lock of the hammer's window. Not built yet: its init declines, so
// the stage opens nothing.
class S19HammerMechanismUI : public BaseLayer {
public:
    S19HammerMechanismUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage19* stage);};
