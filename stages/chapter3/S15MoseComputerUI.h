#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the Morse keyer of the last room: a five-letter word in dots and dashes.
class S15MoseComputerUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15MoseComputerUI() = default;
    ~S15MoseComputerUI() override = default;

    // "layer_mose_computer.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage);

private:
    Stage15* m_stage = nullptr;
};
