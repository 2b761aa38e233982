/*
 * Tags the event as acceleration and keeps its own sample copy.
 */
#include "engine/events/EventAcceleration.h"

namespace engine {

EventAcceleration::EventAcceleration(const Acceleration& sample) : Event(Type::ACCELERATION), m_sample(sample) {}

} // namespace engine
