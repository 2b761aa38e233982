/*
 * Plays copied steps along one timeline. initWithSteps gives each step its start time in seconds;
 * update turns progress into seconds and walks on from m_current, starting, updating and stopping
 * steps as time passes them. The position only moves forward until startWithTarget resets it.
 */
#include "engine/actions/Sequence.h"

#include "engine/actions/StepList.h"
#include "engine/base/RefVector.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& steps) {
    auto* action = new Sequence();
    return autoreleaseIfInitialised(action, action->initWithSteps(steps));
}

bool Sequence::initWithSteps(const std::vector<FiniteTimeAction*>& steps) {
    RefVector<FiniteTimeAction> copies;
    cloneSteps("Sequence", steps, copies);
    double total = 0;
    for (FiniteTimeAction* action : copies) {
        // m_steps holds plain pointers, so it needs its own reference to each step; the destructor
        // gives it back.
        action->retain();
        // Steps of 0.5, 0 and 1 s start at 0, 0.5 and 0.5, with a total of 1.5.
        m_steps.push_back(Step{action, total});
        total += action->getDuration();
    }
    return initWithDuration(static_cast<float>(total));
}

Sequence::~Sequence() {
    for (const Step& step : m_steps) step.action->release();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> actions;
    for (const Step& step : m_steps) actions.push_back(step.action);
    return create(actions);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::update(float progress) {
    if (!m_target) return;
    double time = static_cast<double>(progress) * m_duration;
    // The tolerance grows with the length so the float progress still hits
    // the step boundaries of a long sequence.
    double tolerance = TIME_TOLERANCE * std::max(1.0, static_cast<double>(m_duration));
    while (m_current < m_steps.size()) {
        FiniteTimeAction* step = m_steps[m_current].action;
        double start = m_steps[m_current].start;
        double end = start + step->getDuration();
        if (!m_currentStarted) {
            if (time + tolerance < start) return;
            step->startWithTarget(m_target);
            m_currentStarted = true;
        }
        // A step of length 0 ends where it starts, so it skips this branch and the division.
        if (time + tolerance < end) {
            step->update(static_cast<float>((time - start) / step->getDuration()));
            return;
        }
        // A step gets its final 1 even when a frame jumps past its end. With two 0.5 s steps, time
        // 0.7 finishes the first and gives the second 0.2 / 0.5 = 0.4.
        step->update(1);
        // A step's callback may have stopped this sequence (and the step).
        if (!m_target) return;
        step->stop();
        m_currentStarted = false;
        ++m_current;
    }
}

void Sequence::stop() {
    // Earlier steps were stopped in update and later ones have not started, so at most one needs
    // stopping.
    if (m_currentStarted && m_current < m_steps.size()) m_steps[m_current].action->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

} // namespace engine
