/*
 * Restarts an owned clone of an action round after round. Repeat has a fixed total duration and
 * works out from its progress which rounds are over, while RepeatForever steps the inner action's
 * own clock and carries the excess over. In both, a callback inside the inner action may stop the
 * repeat, so the target is checked again after the inner action has run.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* repeat = new Repeat();
    return autoreleaseIfInitialised(repeat, repeat->initWithAction(action, times));
}

Repeat::~Repeat() {
    if (m_inner) m_inner->release();
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat: no action to repeat");
        return false;
    }
    assignRetained(m_inner, action->clone());
    m_times = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const { return create(m_inner, m_times); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerRunning = false;
}

// Starts the round first if no update fell inside it, so a round skipped over by a long frame
// still gets its start, final update and stop.
bool Repeat::finishRound() {
    if (!m_innerRunning) {
        m_inner->startWithTarget(m_target);
        m_innerRunning = true;
    }
    m_inner->update(1);
    // The stop that cleared the target has already stopped the inner action, so this round is
    // neither stopped again nor counted.
    if (!m_target) return false;
    m_inner->stop();
    m_innerRunning = false;
    ++m_completed;
    return true;
}

void Repeat::update(float progress) {
    if (!m_target) return;
    double round = m_inner->getDuration();
    if (round <= 0) {
        // Rounds without duration all happen at once.
        while (m_completed < m_times)
            if (!finishRound()) return;
        return;
    }
    double time = static_cast<double>(progress) * m_duration;
    // The tolerance grows with the total duration, so rounding cannot leave a round just short of
    // its end.
    double tolerance = TIME_TOLERANCE * std::max(1.0, static_cast<double>(m_duration));
    // With 4 rounds of 0.5 s, progress 0.6 is 1.2 s: two rounds finish here and the third is
    // updated to 0.4 below.
    while (m_completed < m_times && time + tolerance >= (m_completed + 1) * round)
        if (!finishRound()) return;
    if (m_completed == m_times) return;
    if (!m_innerRunning) {
        m_inner->startWithTarget(m_target);
        m_innerRunning = true;
    }
    m_inner->update(static_cast<float>((time - m_completed * round) / round));
}

void Repeat::stop() {
    if (m_innerRunning) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* repeat = new RepeatForever();
    return autoreleaseIfInitialised(repeat, repeat->initWithAction(action));
}

RepeatForever::~RepeatForever() {
    if (m_inner) m_inner->release();
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return false;
    }
    assignRetained(m_inner, action->clone());
    return true;
}

RepeatForever* RepeatForever::clone() const { return create(m_inner); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!m_target) return;
    m_inner->step(dt);
    // Loops because one long frame can cover several short rounds.
    while (m_target && m_inner->isDone()) {
        // Measured before the restart: a 1 s round that reached 1.3 s passes 0.3 s on to the next.
        double over = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        // Without this return, an action of no duration would be done again at once and the loop
        // would never end.
        if (m_inner->getDuration() <= 0 || over <= ActionInterval::TIME_TOLERANCE) return;
        m_inner->step(static_cast<float>(over));
    }
}

void RepeatForever::stop() {
    if (m_target) m_inner->stop();
    Action::stop();
}

} // namespace engine
