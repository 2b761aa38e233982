/*
 * Moves a node by a fresh random offset on each update, measured from the position saved at the
 * start, and puts it back there at the stop.
 */
#include "menus/Shake.h"

#include "engine/base/Random.h"
#include "engine/nodes/Node.h"

#include <cstdlib>

namespace {

// One draw of the C library's generator, uniform in [-strength, +strength).
float randomOffset(float strength)
{
    // Adding 1.0 as a double avoids integer overflow and keeps unit below 1. With strength 4, a
    // unit of 0 gives -4, 0.5 gives 0 and 0.75 gives 2.
    const double unit = static_cast<double>(engine::Random::rand()) / (static_cast<double>(RAND_MAX) + 1.0);
    return static_cast<float>(unit * 2 * strength - strength);
}

} // namespace

Shake* Shake::create(float duration, float strengthX, float strengthY)
{
    auto* shake = new Shake();
    shake->m_strengthX = strengthX;
    shake->m_strengthY = strengthY;
    return engine::autoreleaseIfInitialised(shake, shake->initWithDuration(duration));
}

Shake* Shake::clone() const
{
    // The start position is not passed on; onStart takes it anew for the copy's own target.
    return create(m_duration, m_strengthX, m_strengthY);
}

void Shake::onStart(engine::Node* target)
{
    m_startPosition = target->getPosition();
}

void Shake::onUpdate(engine::Node* target, float)
{
    // x is drawn before y.
    const float dx = randomOffset(m_strengthX);
    // Separate statements fix the order of the draws, which C++ leaves open for constructor
    // arguments.
    const float dy = randomOffset(m_strengthY);
    // Offsetting from the saved place, not the current one, keeps the node from drifting.
    target->setPosition(m_startPosition + engine::Vec2(dx, dy));
}

void Shake::onStop(engine::Node* target)
{
    target->setPosition(m_startPosition);
}
