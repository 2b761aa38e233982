/*
 * Moves both scale axes of a node linearly from the scale found at the start to an end scale.
 * ScaleBy inherits this update and differs only in startWithTarget, which derives the end scale
 * from the start scale and the factors. Running it again therefore multiplies again.
 */
#include "engine/actions/ScaleActions.h"

#include "engine/nodes/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    return autoreleaseIfInitialised(action, action->initWithDuration(duration, scaleX, scaleY));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    ActionInterval::initWithDuration(duration);
    m_endScaleX = scaleX;
    m_endScaleY = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const { return create(m_duration, m_endScaleX, m_endScaleY); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startScaleX = target->getScaleX();
    m_startScaleY = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (!m_target) return;
    m_target->setScale(m_startScaleX + (m_endScaleX - m_startScaleX) * progress,
                       m_startScaleY + (m_endScaleY - m_startScaleY) * progress);
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy();
    action->m_factorX = factorX;
    action->m_factorY = factorY;
    // The end scale given here is provisional: startWithTarget overwrites it before update reads
    // it.
    return autoreleaseIfInitialised(action, action->initWithDuration(duration, 1, 1));
}

ScaleBy* ScaleBy::clone() const { return create(m_duration, m_factorX, m_factorY); }

ScaleBy* ScaleBy::reverse() const {
    // A factor of 0 has no inverse, so callers must expect null. A factor of 2 reverses to 0.5,
    // taking 6 back to 3.
    if (m_factorX == 0 || m_factorY == 0) return nullptr;
    return create(m_duration, 1 / m_factorX, 1 / m_factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    // The base call must come first, as it fills the start scale multiplied below: 1.5 with factor
    // 2 ends at 3.
    ScaleTo::startWithTarget(target);
    m_endScaleX = m_startScaleX * m_factorX;
    m_endScaleY = m_startScaleY * m_factorY;
}

} // namespace engine
