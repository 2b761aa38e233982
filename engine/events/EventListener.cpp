/*
 * Fixes the listener's type, which the dispatcher filters and casts by.
 */
#include "engine/events/EventListener.h"

namespace engine {

EventListener::EventListener(Type type) : m_type(type) {}

} // namespace engine
