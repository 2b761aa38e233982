/*
 * Recolours one colour by taking its saturation and lightness, shifting both within 0..1 and
 * building RGB again around the new hue. The old hue is never worked out, as it is replaced.
 */
#include "engine/render/HSLShift.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint8_t toByte(double value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); }

} // namespace

Color4B HSLShift::apply(const Color4B& color) const {
    double r = color.r / 255.0, g = color.g / 255.0, b = color.b / 255.0;
    double maxC = std::max({r, g, b}), minC = std::min({r, g, b});
    double l = (maxC + minC) / 2;
    // Greys, black and white included, skip the division, whose divisor is 0 at lightness 0 or 1.
    double s = maxC == minC ? 0 : (maxC - minC) / (1 - std::fabs(2 * l - 1));

    double h = std::fmod(hue, 360.0);
    // fmod keeps the sign: -30 becomes 330.
    if (h < 0) h += 360;
    s = std::clamp(s + saturation / 100.0, 0.0, 1.0);
    l = std::clamp(l + lightness, 0.0, 1.0);

    // Hue 50, S 1, L 0.6: chroma 0.8, x 0.667, m 0.2, giving (255, 221, 51).
    double chroma = (1 - std::fabs(2 * l - 1)) * s;
    double sector = h / 60;
    double x = chroma * (1 - std::fabs(std::fmod(sector, 2.0) - 1));
    double m = l - chroma / 2;
    double rgb[3];
    switch (static_cast<int>(sector)) {
    case 0: rgb[0] = chroma, rgb[1] = x, rgb[2] = 0; break;
    case 1: rgb[0] = x, rgb[1] = chroma, rgb[2] = 0; break;
    case 2: rgb[0] = 0, rgb[1] = chroma, rgb[2] = x; break;
    case 3: rgb[0] = 0, rgb[1] = x, rgb[2] = chroma; break;
    case 4: rgb[0] = x, rgb[1] = 0, rgb[2] = chroma; break;
    default: rgb[0] = chroma, rgb[1] = 0, rgb[2] = x; break;
    }
    return Color4B(toByte(rgb[0] + m), toByte(rgb[1] + m), toByte(rgb[2] + m), color.a);
}

} // namespace engine
