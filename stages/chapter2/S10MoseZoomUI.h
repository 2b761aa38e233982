#pragma once

#include "stages/chapter2/S10PuzzleUI.h"

// Stage 10's close-up of the code on the wall of the hall's ledge; it only
// shows the code and closes.
class S10MoseZoomUI : public S10PuzzleUI {
public:
    S10MoseZoomUI() = default;

    virtual bool init(Stage10* stage);
};
