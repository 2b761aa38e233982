/*
 * Turns a node over time, either to an absolute angle or by a relative amount. Both actions read
 * the node's rotation in startWithTarget and compute each angle from that stored start, not from
 * the previous frame, so rounding errors do not add up. startWithTarget must therefore run before
 * update.
 */
#include "engine/actions/RotateActions.h"

#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) {
    auto* action = new RotateTo();
    return autoreleaseIfInitialised(action, action->initWithDuration(duration, angle));
}

bool RotateTo::initWithDuration(float duration, float angle) {
    ActionInterval::initWithDuration(duration);
    m_endAngle = angle;
    return true;
}

RotateTo* RotateTo::clone() const { return create(m_duration, m_endAngle); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod keeps the sign, so -370 becomes -10 and 370 becomes 10.
    m_startAngle = std::fmod(target->getRotation(), 360.0f);
    m_turn = m_endAngle - m_startAngle;
    // Start 350 and end 10 differ by -340, which becomes 20, so the node goes on through 360
    // instead of turning back. A difference of exactly 180 stays as it is.
    if (m_turn > 180) m_turn -= 360;
    if (m_turn < -180) m_turn += 360;
}

void RotateTo::update(float progress) {
    if (m_target) m_target->setRotation(m_startAngle + m_turn * progress);
}

RotateBy* RotateBy::create(float duration, float angle) {
    auto* action = new RotateBy();
    return autoreleaseIfInitialised(action, action->initWithDuration(duration, angle));
}

bool RotateBy::initWithDuration(float duration, float angle) {
    ActionInterval::initWithDuration(duration);
    m_angle = angle;
    return true;
}

RotateBy* RotateBy::clone() const { return create(m_duration, m_angle); }

// The copy undoes the turn from wherever the target stands when the copy starts.
RotateBy* RotateBy::reverse() const { return create(m_duration, -m_angle); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startAngle = target->getRotation();
}

void RotateBy::update(float progress) {
    if (m_target) m_target->setRotation(m_startAngle + m_angle * progress);
}

} // namespace engine
