#pragma once

#include "stage/DialAngles.h"

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// A dial (a ring, an arrow, a pointer) held by a finger that turns it about
// the dial's position. Points are in the space of the dial's parent. The
// dial keeps the angle between the finger and its rotation from the grab
// on, so it turns by what the finger turns, not to where the finger is.
class DialGrip {
public:
    // The angle of a point about a dial's centre, growing clockwise.
    using AngleRule = float (*)(const engine::Vec2& centre, const engine::Vec2& point);

    // Angles by DialAngles::touchAngle unless the dial's rule is another.
    explicit DialGrip(AngleRule angle = &DialAngles::touchAngle) : m_angle(angle) {}

    // Whether `point` lies in the dial's box (null holds nothing).
    static bool holds(const engine::Node* dial, const engine::Vec2& point);
    // Takes the dial when `point` lies in its box, keeping the point's angle
    // about it less its rotation; false, nothing taken, otherwise.
    bool grab(engine::Node* dial, const engine::Vec2& point);
    // The held dial, if any, turns with the point.
    void follow(const engine::Vec2& point) const;
    // Lets the dial go; null when none was held.
    engine::Node* release();
    engine::Node* held() const { return m_dial; }

    // For a dial whose design measures the finger itself (an operation of
    // its own taking the touch): take the dial when `point` lies in its box,
    // keeping no angle yet (false, nothing taken, otherwise); keepAngle then
    // keeps the finger's angle less the dial's rotation, and turnTo turns the
    // held dial, if any, to a later angle less what was kept.
    bool take(engine::Node* dial, const engine::Vec2& point);
    void keepAngle(float angle);
    void turnTo(float angle) const;

private:
    AngleRule m_angle;
    engine::Node* m_dial = nullptr;
    float m_grabOffset = 0;
};
