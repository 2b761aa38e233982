#pragma once

#include "engine/events/EventAcceleration.h"
#include "engine/events/EventListener.h"

#include <functional>

namespace engine {

// Hears accelerometer samples while the accelerometer is switched on
// (EventDispatcher::setAccelerometerEnabled).
class EventListenerAcceleration : public EventListener {
public:
    using AccelerationCallback = std::function<void(Acceleration*, Event*)>;

    static EventListenerAcceleration* create(AccelerationCallback callback);

    AccelerationCallback onAccelerationEvent;

protected:
    EventListenerAcceleration();
};

} // namespace engine
