#pragma once

#include "foundation/BaseLayer.h"

class Stage19;

// Stage 19's formula on the wall, seen close: a picture over the stage
// until its back button closes it (without a sound). It takes every touch
// while it is open and tells the stage nothing.
class S19FormulaUI : public BaseLayer {
public:
    S19FormulaUI() = default;
    ~S19FormulaUI() override;

    using BaseLayer::init;
    // The listener, the scene file, its back button; "ui_open.mp3". False
    // when the layer cannot be set up or the scene file cannot be loaded.
    virtual bool init(Stage19* stage);

private:
    Stage19* m_stage = nullptr;
};
