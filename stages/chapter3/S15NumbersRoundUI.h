#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the number rings of the last room, turned one at a time to zero.
class S15NumbersRoundUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15NumbersRoundUI() = default;
    ~S15NumbersRoundUI() override = default;

    // "layer_numbers_round.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage);

private:
    Stage15* m_stage = nullptr;
};
