/*
 * Makes one change to the target in update() and puts nothing back when stopped, so the change
 * outlasts the action.
 */
#include "engine/actions/InstantActions.h"

#include "engine/nodes/Node.h"

namespace engine {

Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}

Show* Show::clone() const { return create(); }

void Show::update(float /*progress*/) {
    // The target is checked because update does nothing useful without a node to act on.
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

Hide* Hide::clone() const { return create(); }

void Hide::update(float /*progress*/) {
    if (m_target) m_target->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->m_cleanup = cleanup;
    action->autorelease();
    return action;
}

// The cleanup choice has to travel with the clone, or a copy inside a sequence would fall back to
// the default.
RemoveSelf* RemoveSelf::clone() const { return create(m_cleanup); }

void RemoveSelf::update(float /*progress*/) {
    // With cleanup this stops the action itself; touch nothing afterwards.
    if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);
}

} // namespace engine
