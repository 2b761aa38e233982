#pragma once

#include "foundation/BaseLayer.h"

class Stage20;

// Stage 20's dialog of the one-stroke board. Not built yet: its init declines, so the
// stage opens nothing.
class S20ThreePuzzleUI : public BaseLayer {
public:
    S20ThreePuzzleUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage20* stage, int variant);
};
