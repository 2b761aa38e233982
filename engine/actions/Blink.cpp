/*
 * Switches a node's visibility on and off from the progress alone, keeping no count of blinks
 * done.
 */
#include "engine/actions/Blink.h"

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <cmath>

namespace engine {

Blink* Blink::create(float duration, int times) {
    auto* action = new Blink();
    return autoreleaseIfInitialised(action, action->initWithDuration(duration, times));
}

bool Blink::initWithDuration(float duration, int times) {
    if (times < 1) {
        log("Blink: %d blinks asked for; it needs at least one", times);
        return false;
    }
    ActionInterval::initWithDuration(duration);
    m_times = times;
    return true;
}

Blink* Blink::clone() const { return create(m_duration, m_times); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float progress) {
    if (!m_target) return;
    // With 2 blinks a slice is 0.5: progress 0.2 hides the node, 0.3 shows it, and 0.5 starts the
    // second blink hidden.
    float slice = 1.0f / static_cast<float>(m_times);
    float within = std::fmod(progress, slice);
    m_target->setVisible(within > slice / 2);
}

// The restore comes before the base stop, while the target is still set.
void Blink::stop() {
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

} // namespace engine
