#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// A dial (a ring, an arrow, a pointer) held by a finger that turns it about
// the dial's position. Points are in the space of the dial's parent. The
// dial keeps the angle between the finger and its rotation from the grab
// on, so it turns by what the finger turns, not to where the finger is.
// Each dial measures the finger's angle by an operation of its own (most by
// a DialAngles formula) and hands the angle in.
class DialGrip {
public:
    // Whether `point` lies in the dial's box (null holds nothing).
    static bool holds(const engine::Node* dial, const engine::Vec2& point);
    // Takes the dial when `point` lies in its box, keeping no angle yet;
    // false, nothing taken, otherwise.
    bool take(engine::Node* dial, const engine::Vec2& point);
    // Keeps the finger's angle less the held dial's rotation.
    void keepAngle(float angle);
    // The held dial, if any, turns to a later angle less what was kept.
    void turnTo(float angle) const;
    // Lets the dial go; null when none was held.
    engine::Node* release();
    engine::Node* held() const { return m_dial; }

private:
    engine::Node* m_dial = nullptr;
    float m_grabOffset = 0;
};
