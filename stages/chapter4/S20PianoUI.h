#pragma once

#include "foundation/BaseLayer.h"

class Stage20;

// Stage 20's dialog of the piano. Not built yet: its init declines, so the
// stage opens nothing.
class S20PianoUI : public BaseLayer {
public:
    S20PianoUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage20* stage, bool sheetPut);
};
