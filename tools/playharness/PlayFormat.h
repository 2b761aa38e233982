#pragma once

#include "engine/base/Geometry.h"

#include <cstdio>
#include <string>

// How the harness writes times and points in its messages.
inline std::string formatSeconds(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", value);
    return text;
}

inline std::string formatPoint(const engine::Vec2& p)
{
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.y);
    return text;
}
