#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Turns the target to `angle` degrees (clockwise) the short way round: the
// start angle is first brought within one turn, then the turn never exceeds
// 180 degrees either way.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);

    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    RotateTo() = default;
    bool initWithDuration(float duration, float angle);

    float m_endAngle = 0;
    float m_startAngle = 0;
    float m_turn = 0;
};

// Turns the target by `angle` degrees (clockwise) from where it stands.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);

    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    RotateBy() = default;
    bool initWithDuration(float duration, float angle);

    float m_angle = 0;
    float m_startAngle = 0;
};

} // namespace engine
