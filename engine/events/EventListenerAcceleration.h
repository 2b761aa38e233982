#pragma once

#include "engine/events/EventAcceleration.h"
#include "engine/events/EventListener.h"

#include <functional>

namespace engine {

// Hears accelerometer samples; the device sends them only while its
// accelerometer is switched on (Device::setAccelerometerEnabled).
class EventListenerAcceleration : public EventListener {
public:
    using AccelerationCallback = std::function<void(Acceleration*, Event*)>;

    static EventListenerAcceleration* create(AccelerationCallback callback);

    AccelerationCallback onAccelerationEvent;

protected:
    EventListenerAcceleration();
};

} // namespace engine
