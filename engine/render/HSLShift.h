#pragma once

#include "engine/base/Color.h"

namespace engine {

// The recolouring of a sprite in HSL mode, done on its pixels.
//
// Each pixel's straight-alpha colour is converted to hue H (degrees),
// saturation S and lightness L (both 0..1), then
//   H' = hue mod 360                (the hue is replaced: the sprite takes that colour)
//   S' = clamp(S + saturation / 100, 0, 1)
//   L' = clamp(L + lightness, 0, 1)
// and converted back. Alpha is kept. So (50, 100, 0.1) turns every coloured or
// grey pixel a fully saturated gold, a tenth lighter; black and white stay
// nearly black and white.
struct HSLShift {
    float hue = 0;         // degrees
    float saturation = 0;  // percent points added
    float lightness = 0;   // added to 0..1

    Color4B apply(const Color4B& color) const;
    bool operator==(const HSLShift& o) const {
        return hue == o.hue && saturation == o.saturation && lightness == o.lightness;
    }
};

} // namespace engine
