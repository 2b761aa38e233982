#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the code machine of the botany room: nine buttons and Enter.
class S15CodeMachineUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15CodeMachineUI() = default;
    ~S15CodeMachineUI() override = default;

    // "layer_code_machine.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage);

private:
    Stage15* m_stage = nullptr;
};
