#pragma once

#include "engine/actions/CustomIntervalAction.h"
#include "engine/base/Geometry.h"

// Shakes its target around the place it had when the shake started: every
// frame a fresh random offset in [-strength, +strength) on each axis, and
// back at that place when the shake ends or is stopped.
class Shake : public engine::CustomIntervalAction {
public:
    // Null when the duration is refused.
    static Shake* create(float duration, float strengthX, float strengthY);
    Shake* clone() const override;

protected:
    Shake() = default;

    void onStart(engine::Node* target) override;
    void onUpdate(engine::Node* target, float progress) override;
    void onStop(engine::Node* target) override;

private:
    float m_strengthX = 0;
    float m_strengthY = 0;
    engine::Vec2 m_startPosition;
};
