#pragma once

#include "engine/base/Geometry.h"

// Angles and rotations of the dials a finger turns. The degrees come from
// atan2 in single precision times DEGREES_PER_RADIAN, each formula keeping
// its operands in the order the dial's rule gives them, so every dial reads
// the very floats it always read. (The engine's radiansToDegrees holds the
// same single-precision factor and gives the same values.)
class DialAngles {
public:
    DialAngles() = delete;

    static constexpr float DEGREES_PER_RADIAN = 57.29578f;
    static constexpr float FULL_TURN = 360;
    static constexpr float QUARTER_TURN = 90;

    // atan2(dy, dx) x 57.29578: the direction of (dx, dy) in degrees
    // counter-clockwise from +x, -180 to 180.
    static float degrees(float dy, float dx);
    // atan2(dy, dx) x -57.29578: the same direction growing clockwise, as
    // the engine's rotations grow.
    static float clockwiseDegrees(float dy, float dx);
    // The direction of `point` seen from `centre` (degrees), plus 360 when
    // negative: 0 to 360 counter-clockwise from +x.
    static float angleAround(const engine::Vec2& point, const engine::Vec2& centre);
    // atan2(centre.y - touch.y, centre.x - touch.x) x -57.29578 + 90: the
    // angle of a touch about a dial's centre, both in one space, growing
    // clockwise like the dial's rotation.
    static float touchAngle(const engine::Vec2& centre, const engine::Vec2& touch);
    // How far a finger went round from the angle `from` to the angle `to`
    // (0 to 360 each): the shorter way, so crossing the 0/360 line is a small
    // step, and at most `maxStep` either way.
    static float turnStep(float from, float to, float maxStep);

    // The remainder of a rotation (degrees) by a full turn, taken in floating
    // point with the rotation's sign: -360 < r < 360. Every rotation is
    // reduced through this before it is cast to int, so a dial turned past
    // the int range still gives its whole degrees instead of an undefined
    // cast; within the int range the result truncates to what the cast and
    // the integer remainder give. A rotation that is not finite has no
    // remainder and gives 0.
    static float turnRemainder(float degrees);
    // A rotation's whole degrees with its sign: the remainder truncated
    // toward zero, -359 to 359.
    static int signedWholeDegrees(float rotation);
    // A rotation's whole degrees from 0 to 359: signedWholeDegrees, plus 360
    // when negative (so -18.5 gives 342).
    static int wholeDegrees(float rotation);
    // A rotation snapped to a multiple of `step`: its whole degrees (as
    // wholeDegrees gives them) rounded down, or up when the remainder is
    // above `roundUpAbove`; 360 stays 360.
    static float snapped(float rotation, int step, int roundUpAbove);
};
