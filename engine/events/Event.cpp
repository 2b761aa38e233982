/*
 * Stores the event's type, which the dispatcher later switches on.
 */
#include "engine/events/Event.h"

namespace engine {

Event::Event(Type type) : m_type(type) {}

} // namespace engine
