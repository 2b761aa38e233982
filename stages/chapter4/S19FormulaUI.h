#pragma once

#include "stages/chapter4/PictureViewerUI.h"

class Stage19;

// Stage 19's formula on the wall, seen close: a picture viewer over the
// stage; it closes without a sound.
class S19FormulaUI : public PictureViewerUI {
public:
    S19FormulaUI() = default;
    ~S19FormulaUI() override;

    using BaseLayer::init;
    // False when the layer cannot be set up or its scene file cannot be
    // loaded.
    virtual bool init(Stage19* stage);

private:
    Stage19* m_stage = nullptr;
};
