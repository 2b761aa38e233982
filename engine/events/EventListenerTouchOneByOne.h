#pragma once

#include "engine/base/RefVector.h"
#include "engine/events/Event.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

#include <functional>

namespace engine {

// Gets each touch on its own. `onTouchBegan` decides whether the listener
// claims the touch; only a claimant hears that touch's moves, end or cancel.
// A swallowing listener that claims a touch hides it from the listeners
// after it.
class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using TouchCallback = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { m_swallowTouches = swallow; }
    bool isSwallowTouches() const { return m_swallowTouches; }
    bool hasClaimed(const Touch* touch) const { return m_claimedTouches.contains(touch); }

    BeganCallback onTouchBegan;
    TouchCallback onTouchMoved;
    TouchCallback onTouchEnded;
    TouchCallback onTouchCancelled;

protected:
    EventListenerTouchOneByOne();

private:
    friend class EventDispatcher;

    bool m_swallowTouches = false;
    RefVector<Touch> m_claimedTouches;
};

} // namespace engine
