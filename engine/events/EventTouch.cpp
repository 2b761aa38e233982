/*
 * Builds a touch event for one phase and appends touches.
 */
#include "engine/events/EventTouch.h"

namespace engine {

EventTouch::EventTouch(EventCode code) : Event(Type::TOUCH), m_code(code) {}

void EventTouch::addTouch(Touch* touch) { m_touches.pushBack(touch); }

} // namespace engine
