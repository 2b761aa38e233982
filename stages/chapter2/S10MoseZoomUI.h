#pragma once

#include "stage/PuzzleDialog.h"

class Stage10;

// Stage 10's close-up of the code on the wall of the hall's ledge; it only
// shows the code and closes.
class S10MoseZoomUI : public PuzzleDialog {
public:
    S10MoseZoomUI() = default;

    virtual bool init(Stage10* stage);

private:
    Stage10* m_stage = nullptr;
};
