#pragma once

#include "foundation/BaseLayer.h"

class Stage19;

// Stage 19's dialog of the formula on the wall. Not built yet: its init declines, so
// the stage opens nothing.
class S19FormulaUI : public BaseLayer {
public:
    S19FormulaUI() = default;

    using BaseLayer::init;
    virtual bool init(Stage19* stage);};
