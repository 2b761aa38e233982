#pragma once

#include "engine/actions/Action.h"

namespace engine {

// A camera swinging round the target, drawn flat. The target is seen from a
// direction tilted `angleZ` degrees away from straight on (0 faces the
// viewer, 90 is edge-on, 180 shows it from behind, mirrored), the tilt
// leaning towards `angleX` degrees (0 swings the camera sideways, so the
// target turns about its vertical axis, as a card flips; 90 swings it over
// the top). Both angles move by their deltas over the duration.
//
// The flat projection squeezes the target by cos(angleZ) along the lean and
// is folded into its scale: a sideways turn is an x-scale of cos(angleZ).
// Leans between the axes keep only the squeeze along each axis. The radius
// sets how far the camera stands, which a flat projection does not show.
//
// The turn is taken to start from where the node is shown: its own scale is
// its current scale with the start angle's squeeze taken out, so a second
// turn from 180 to 360 brings a card turned from 0 to 180 back to normal.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);

    OrbitCamera* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    struct Squeeze {
        float x = 1;
        float y = 1;
    };

    OrbitCamera() = default;
    static Squeeze squeezeAt(float angleZ, float angleX);

    float m_radius = 0;
    float m_deltaRadius = 0;
    float m_angleZ = 0;
    float m_deltaAngleZ = 0;
    float m_angleX = 0;
    float m_deltaAngleX = 0;
    float m_ownScaleX = 1;
    float m_ownScaleY = 1;
};

} // namespace engine
