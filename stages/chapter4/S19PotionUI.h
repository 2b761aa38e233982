#pragma once

#include "foundation/BaseLayer.h"

class Stage19;

// Stage 19's dialog of the potion machine's control board. Not built yet: its init declines, so
// the stage opens nothing.
class S19PotionUI : public BaseLayer {
public:
    S19PotionUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage19* stage);};
