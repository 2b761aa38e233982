/*
 * Wraps a std::function as an instant action, with the call itself made in update().
 */
#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->m_function = std::move(function);
    action->autorelease();
    return action;
}

// The clone gets its own copy of the function object; whatever it captured by pointer or reference
// is still shared.
CallFunc* CallFunc::clone() const { return create(m_function); }

void CallFunc::update(float /*progress*/) {
    if (m_function) m_function();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* action = new CallFuncN();
    action->m_function = std::move(function);
    action->autorelease();
    return action;
}

CallFuncN* CallFuncN::clone() const { return create(m_function); }

void CallFuncN::update(float /*progress*/) {
    // An empty function is skipped, since calling one would throw.
    if (m_function && m_target) m_function(m_target);
}

} // namespace engine
