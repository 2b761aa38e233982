#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// How a node places and sizes itself relative to its parent's content size.
// The scene-file loader fills this in; the layout pass (ui::LayoutPass)
// applies it. Values are fractions: 0.5 is half the parent's size. An axis
// whose flag is off keeps the node's own position or size.
struct PercentLayout {
    bool usePercentPositionX = false;
    bool usePercentPositionY = false;
    Vec2 percentPosition;
    bool usePercentWidth = false;
    bool usePercentHeight = false;
    Size percentSize;

    bool isActive() const { return usePercentPositionX || usePercentPositionY || usePercentWidth || usePercentHeight; }
};

} // namespace engine
