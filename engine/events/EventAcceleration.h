#pragma once

#include "engine/events/Event.h"

namespace engine {

// One accelerometer sample in g, with the simulated time it was taken at.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& sample);

    const Acceleration& getAcceleration() const { return m_sample; }

private:
    Acceleration m_sample;
};

} // namespace engine
