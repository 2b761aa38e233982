#pragma once

#include "foundation/BaseLayer.h"

class Stage19;

// Stage 19's dialog of the star computer. Not built yet: its init declines, so
// the stage opens nothing.
class S19StarComputerUI : public BaseLayer {
public:
    S19StarComputerUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage19* stage);};
