#include "engine/actions/CustomIntervalAction.h"

namespace engine {

void CustomIntervalAction::startWithTarget(Node* target) {
    // Starting again without a stop in between still closes the first start.
    if (m_started) stop();
    ActionInterval::startWithTarget(target);
    m_started = true;
    onStart(target);
}

void CustomIntervalAction::update(float progress) {
    if (m_started && m_target) onUpdate(m_target, progress);
}

void CustomIntervalAction::stop() {
    if (m_started) {
        m_started = false;
        onStop(m_target);
    }
    ActionInterval::stop();
}

} // namespace engine
