/*
 * Builds an autoreleased accelerometer listener with its callback already set; a caller that keeps
 * it past the frame must retain it.
 */
#include "engine/events/EventListenerAcceleration.h"

namespace engine {

EventListenerAcceleration* EventListenerAcceleration::create(AccelerationCallback callback) {
    auto* listener = new EventListenerAcceleration();
    listener->onAccelerationEvent = std::move(callback);
    listener->autorelease();
    return listener;
}

EventListenerAcceleration::EventListenerAcceleration() : EventListener(Type::ACCELERATION) {}

} // namespace engine
