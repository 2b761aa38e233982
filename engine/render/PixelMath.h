#pragma once

#include "engine/base/Color.h"

#include <cstdint>

namespace engine {

// The one rounding of premultiplied alpha that every picture path shares,
// so a picture converted back and forth comes out as it went in. A pixel of
// a cairo ARGB32 surface is a native-endian uint32: alpha in the top byte,
// then red, green, blue, each already multiplied by alpha.

// A straight channel scaled by alpha (0..255), rounded to nearest.
inline uint32_t premultiplyChannel(uint32_t channel, uint32_t alpha) { return (channel * alpha + 127) / 255; }

// A premultiplied channel back to straight; 0 where alpha is 0.
inline uint8_t unpremultiplyChannel(uint32_t channel, uint32_t alpha) {
    return static_cast<uint8_t>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
}

// One ARGB32 pixel from straight r, g, b, a.
inline uint32_t premultipliedPixel(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return a << 24 | premultiplyChannel(r, a) << 16 | premultiplyChannel(g, a) << 8 | premultiplyChannel(b, a);
}

// One ARGB32 pixel to straight r, g, b, a bytes.
inline void unpremultiplyPixel(uint32_t argb, uint8_t* rgba) {
    const uint32_t a = argb >> 24;
    if (a == 255) {  // most pixels of a picture: no division
        rgba[0] = static_cast<uint8_t>(argb >> 16);
        rgba[1] = static_cast<uint8_t>(argb >> 8);
        rgba[2] = static_cast<uint8_t>(argb);
    } else {
        rgba[0] = unpremultiplyChannel(argb >> 16 & 0xff, a);
        rgba[1] = unpremultiplyChannel(argb >> 8 & 0xff, a);
        rgba[2] = unpremultiplyChannel(argb & 0xff, a);
    }
    rgba[3] = static_cast<uint8_t>(a);
}

// The same as colours.
inline Color4B straightColor(uint32_t argb) {
    uint8_t rgba[4];
    unpremultiplyPixel(argb, rgba);
    return Color4B(rgba[0], rgba[1], rgba[2], rgba[3]);
}

inline uint32_t premultipliedPixel(const Color4B& c) { return premultipliedPixel(c.r, c.g, c.b, c.a); }

} // namespace engine
