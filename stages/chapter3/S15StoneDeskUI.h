#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the stone desk of the first room with the pieces put on it.
class S15StoneDeskUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15StoneDeskUI() = default;
    ~S15StoneDeskUI() override = default;

    // "layer_stone_desk.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage);

private:
    Stage15* m_stage = nullptr;
};
