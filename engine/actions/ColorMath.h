#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// A colour or opacity channel part way from `from` to `to`. Eased progress
// may run past 0..1; the result stays a valid channel value.
inline uint8_t blendChannel(uint8_t from, uint8_t to, float progress) {
    float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * progress;
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

} // namespace engine
