#pragma once

#include "foundation/BaseLayer.h"

class Stage19;

// Stage 19's dialog of the octagram lock of the hexagonal safe. Not built yet: its init declines, so
// the stage opens nothing.
class S19HexagonUI : public BaseLayer {
public:
    S19HexagonUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage19* stage);};
