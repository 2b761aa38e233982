#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the keyhole of the hub's door 4: three locks turned about their centres.
class S15KeyHoleUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15KeyHoleUI() = default;
    ~S15KeyHoleUI() override = default;

    // "layer_key_hole.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage);

private:
    Stage15* m_stage = nullptr;
};
