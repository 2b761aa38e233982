/*
 * Carries an action from start to end: starting binds the target and clears progress, each step
 * turns time into a progress value for `update`, and stopping unbinds the target.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    m_originalTarget = target;
    m_target = target;
}

// Keeps `m_originalTarget`; a null `m_target` lets ActionManager::addAction accept the action
// again.
void Action::stop() { m_target = nullptr; }

bool ActionInterval::initWithDuration(float duration) {
    m_duration = duration > 0 ? duration : 0;
    m_elapsed = 0;
    return true;
}

bool ActionInterval::isDone() const { return m_elapsed + TIME_TOLERANCE >= m_duration; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    double progress = m_duration > 0 ? m_elapsed / m_duration : 1.0;
    // The same test as isDone, so the step that finishes an action has also applied progress 1
    // exactly.
    if (m_elapsed + TIME_TOLERANCE >= m_duration) progress = 1.0;
    update(static_cast<float>(std::clamp(progress, 0.0, 1.0)));
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float /*dt*/) {
    m_done = true;
    update(1);
}

} // namespace engine
