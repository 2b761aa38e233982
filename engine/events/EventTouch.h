/*
 * Carries one touch phase together with the touches it applies to; the phase is fixed at
 * construction, while touches are added before the event is dispatched.
 */
#pragma once

#include "engine/base/RefVector.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"

namespace engine {

// A touch phase for one or more touches.
class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    explicit EventTouch(EventCode code);

    EventCode getEventCode() const { return m_code; }
    const RefVector<Touch>& getTouches() const { return m_touches; }
    void addTouch(Touch* touch);

private:
    EventCode m_code;
    RefVector<Touch> m_touches;
};

} // namespace engine
