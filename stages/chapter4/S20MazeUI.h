#pragma once

#include "foundation/BaseLayer.h"

class Stage20;

// Stage 20's dialog of the moving maze. Not built yet: its init declines, so the
// stage opens nothing.
class S20MazeUI : public BaseLayer {
public:
    S20MazeUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage20* stage, bool first);
};
