#pragma once

#include "stage/PictureViewer.h"

class Stage19;

// Stage 19's view through the alien telescope: a picture viewer over the
// stage; closing plays "ui_close.mp3" first.
class S19TelescopeUI : public PictureViewer {
public:
    S19TelescopeUI() = default;
    ~S19TelescopeUI() override;

    // False when the layer cannot be set up or its scene file cannot be
    // loaded.
    virtual bool init(Stage19* stage);

private:
    Stage19* m_stage = nullptr;
};
