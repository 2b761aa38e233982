/*
 * Waits purely through the inherited interval timing, and update is not overridden here.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    return autoreleaseIfInitialised(action, action->initWithDuration(duration));
}

DelayTime* DelayTime::clone() const { return create(m_duration); }

} // namespace engine
