/*
 * Moves a node by adding a share of a distance to a start position that shifts along with outside
 * movement. MoveTo reuses this by working out its distance at the start.
 */
#include "engine/actions/MoveActions.h"

#include "engine/nodes/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    return autoreleaseIfInitialised(action, action->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    ActionInterval::initWithDuration(duration);
    m_delta = delta;
    return true;
}

MoveBy* MoveBy::clone() const { return create(m_duration, m_delta); }

MoveBy* MoveBy::reverse() const { return create(m_duration, -m_delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    m_previousPosition = m_startPosition;
}

void MoveBy::update(float progress) {
    if (!m_target) return;
    // Fold in what moved the node since our last step, then add our share.
    m_startPosition += m_target->getPosition() - m_previousPosition;
    // Say x starts at 0 with delta 100 and was last set to 50. If other code moves it to 60, the
    // start becomes 10, and progress 0.6 gives 70.
    Vec2 position = m_startPosition + m_delta * progress;
    m_target->setPosition(position);
    m_previousPosition = position;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    action->m_endPosition = position;
    // The zero delta only fills the slot until startWithTarget computes the real one.
    return autoreleaseIfInitialised(action, action->initWithDuration(duration, Vec2::ZERO));
}

MoveTo* MoveTo::clone() const { return create(m_duration, m_endPosition); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // From x 30 to 100 the delta is 70; started again at 100, it is 0.
    m_delta = m_endPosition - target->getPosition();
}

} // namespace engine
