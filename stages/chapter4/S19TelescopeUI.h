#pragma once

#include "stages/chapter4/PictureViewerUI.h"

class Stage19;

// Stage 19's view through the alien telescope: a picture viewer over the
// stage; closing plays "ui_close.mp3" first.
class S19TelescopeUI : public PictureViewerUI {
public:
    S19TelescopeUI() = default;
    ~S19TelescopeUI() override;

    using BaseLayer::init;
    // False when the layer cannot be set up or its scene file cannot be
    // loaded.
    virtual bool init(Stage19* stage);

private:
    Stage19* m_stage = nullptr;
};
