#pragma once

#include "foundation/BaseLayer.h"

#include <string>

// A clue picture of stage 24 over the stage until its "CloseBT" closes it
// (with "ui_close.mp3"); it tells the stage nothing and does not pause it.
// Its scene file's root is a touch-enabled panel over the whole screen, so
// a tap beside the picture stays in the dialog. S24TipsUI and
// S24Scene4PasswordUI differ only in their file.
class S24PictureUI : public BaseLayer {
protected:
    S24PictureUI() = default;

    // False when the layer or the scene file cannot be had.
    bool initWithFile(const std::string& file);
};
