#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the telescope of the iron-plate room: two rings and the eyepiece.
class S15TelescopeUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15TelescopeUI() = default;
    ~S15TelescopeUI() override = default;

    // "layer_telescope_magnify.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage);

private:
    Stage15* m_stage = nullptr;
};
