#pragma once

#include "foundation/BaseLayer.h"

class Stage15;

// Stage 15's dialog: the beam device of the first room: three mirrors that lead the light onto the crystal.
class S15MirrorReflectionUI : public BaseLayer {
public:
    // Made in two phases (S15DialogKit::create).
    S15MirrorReflectionUI() = default;
    ~S15MirrorReflectionUI() override = default;

    // "layer_mirror_reflection.csb" over the dialog, and its close button; false when
    // the file cannot be had.
    virtual bool init(Stage15* stage);

private:
    Stage15* m_stage = nullptr;
};
