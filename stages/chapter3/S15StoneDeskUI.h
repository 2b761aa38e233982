#pragma once

#include "stage/PuzzleDialog.h"

class Stage15;

// Stage 15's view of the stone desk of the first room: the crown, the
// sceptre and the crystal shown as far as they were put on it.
class S15StoneDeskUI : public PuzzleDialog {
public:
    // Made in two phases (createDialog).
    S15StoneDeskUI() = default;
    ~S15StoneDeskUI() override = default;

    // "layer_stone_desk.csb" with the pieces placed so far, and its close
    // button; false when the file cannot be loaded.
    virtual bool init(Stage15* stage);

private:
    bool createUINode();
    void setCloseBTEvent();

    Stage15* m_stage = nullptr;
};
