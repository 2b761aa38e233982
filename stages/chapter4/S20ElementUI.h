#pragma once

#include "stage/PictureViewer.h"

class Stage20;

// Stage 20's element chart: a picture viewer over the stage; closing
// plays "ui_close.mp3" once it is gone.
class S20ElementUI : public PictureViewer {
public:
    S20ElementUI() = default;
    ~S20ElementUI() override;

    // False when the layer cannot be set up or its scene file cannot be
    // loaded.
    virtual bool init(Stage20* stage);

private:
    Stage20* m_stage = nullptr;
};
