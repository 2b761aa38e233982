#pragma once

#include "stage/PictureViewer.h"

class Stage19;

// Stage 19's formula on the wall, seen close: a picture viewer over the
// stage; it closes without a sound.
class S19FormulaUI : public PictureViewer {
public:
    S19FormulaUI() = default;
    ~S19FormulaUI() override;

    // False when the layer cannot be set up or its scene file cannot be
    // loaded.
    virtual bool init(Stage19* stage);

private:
    Stage19* m_stage = nullptr;
};
