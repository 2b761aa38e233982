/*
 * Runs copied steps side by side on one clock. update turns the progress into seconds and gives
 * each shorter step its own fraction of its length. m_running marks the steps that have started
 * and not yet ended, so update skips finished ones and stop ends only those still open.
 */
#include "engine/actions/Spawn.h"

#include "engine/actions/StepList.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& steps) {
    auto* action = new Spawn();
    return autoreleaseIfInitialised(action, action->initWithSteps(steps));
}

bool Spawn::initWithSteps(const std::vector<FiniteTimeAction*>& steps) {
    cloneSteps("Spawn", steps, m_steps);
    float longest = 0;
    for (FiniteTimeAction* step : m_steps) longest = std::max(longest, step->getDuration());
    // The flags match m_steps index for index and stay false until startWithTarget, so a stop
    // before that touches no step.
    m_running.assign(m_steps.size(), false);
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const { return create(m_steps.items()); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < m_steps.size(); ++i) {
        m_steps.at(i)->startWithTarget(target);
        m_running[i] = true;
    }
}

void Spawn::update(float progress) {
    if (!m_target) return;
    double time = static_cast<double>(progress) * m_duration;
    double tolerance = TIME_TOLERANCE * std::max(1.0, static_cast<double>(m_duration));
    for (size_t i = 0; i < m_steps.size(); ++i) {
        if (!m_running[i]) continue;
        FiniteTimeAction* step = m_steps.at(i);
        float length = step->getDuration();
        if (length >= m_duration) {
            // A step as long as the spawn follows its progress as given, so
            // easing that overshoots reaches it too; it stops with the spawn.
            step->update(progress);
        } else if (time + tolerance >= length) {
            step->update(1);
            // If the callback stopped the spawn, stop has already ended this step, as its flag was
            // still set; a second stop is avoided.
            if (!m_target) return;
            step->stop();
            m_running[i] = false;
        } else {
            // In a 2 s spawn, progress 0.1 is 0.2 s, so a 0.5 s step gets 0.4.
            step->update(static_cast<float>(time / length));
        }
        // A step's callback may have stopped this spawn.
        if (!m_target) return;
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < m_steps.size(); ++i) {
        if (m_running[i]) m_steps.at(i)->stop();
        m_running[i] = false;
    }
    ActionInterval::stop();
}

} // namespace engine
