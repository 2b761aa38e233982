#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the wire machine of the last room: seven pairs of terminals to join.
class S15WireMachineUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15WireMachineUI() = default;
    ~S15WireMachineUI() override = default;

    // "layer_wire_machine.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage);

private:
    Stage15* m_stage = nullptr;
};
