/*
 * Tracks one held dial without owning it: take, then keepAngle, then turnTo for each later angle,
 * and release.
 */
#include "stage/DialGrip.h"

#include "engine/nodes/Node.h"

#include <utility>

bool DialGrip::holds(const engine::Node* dial, const engine::Vec2& point)
{
    return dial != nullptr && dial->getBoundingBox().containsPoint(point);
}

engine::Node* DialGrip::release()
{
    return std::exchange(m_dial, nullptr);
}

bool DialGrip::take(engine::Node* dial, const engine::Vec2& point)
{
    if (!holds(dial, point))
        return false;
    m_dial = dial;
    m_grabOffset = 0;
    return true;
}

void DialGrip::keepAngle(float angle)
{
    // A finger at 100 on a dial at 30 keeps 70, so moving to 120 turns it to 50.
    if (m_dial != nullptr)
        m_grabOffset = angle - m_dial->getRotation();
}

void DialGrip::turnTo(float angle) const
{
    if (m_dial != nullptr)
        m_dial->setRotation(angle - m_grabOffset);
}
