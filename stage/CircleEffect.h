#pragma once

#include "foundation/BaseLayer.h"

// The iris shown when the hero enters a scene: the screen goes dark except
// for a circle around a point; the circle shrinks, holds, then opens wide,
// and the effect removes itself after 0.8 s. Meanwhile it swallows every
// touch, so nothing beneath can be touched.
class CircleEffect : public BaseLayer {
public:
    static constexpr const char* CIRCLE_PICTURE = "white_circle.png";
    // The whole effect, from the first shrink to its removal.
    static constexpr float DURATION = 0.8f;

    // Centred on `point`, in the coordinates of the effect's parent (the
    // stage, whose origin is the screen's). The caller adds it.
    static CircleEffect* create(const engine::Vec2& point);
    using BaseLayer::init;
    virtual bool init(const engine::Vec2& point);

protected:
    CircleEffect() = default;
};
