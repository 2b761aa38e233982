/*
 * Turns finger positions into angles and brings dial rotations into range, using degrees
 * throughout. Whole-degree results all pass through turnRemainder before the integer cast.
 */
#include "stage/DialAngles.h"

#include <algorithm>
#include <cmath>

float DialAngles::degrees(float dy, float dx)
{
    return std::atan2(dy, dx) * DEGREES_PER_RADIAN;
}

float DialAngles::clockwiseDegrees(float dy, float dx)
{
    return std::atan2(dy, dx) * -DEGREES_PER_RADIAN;
}

float DialAngles::angleAround(const engine::Vec2& point, const engine::Vec2& centre)
{
    const float angle = degrees(point.y - centre.y, point.x - centre.x);
    return angle < 0 ? angle + FULL_TURN : angle;
}

float DialAngles::touchAngle(const engine::Vec2& centre, const engine::Vec2& touch)
{
    return clockwiseDegrees(centre.y - touch.y, centre.x - touch.x) + QUARTER_TURN;
}

float DialAngles::turnStep(float from, float to, float maxStep)
{
    float step = to - from;
    // From 350 to 10 the difference is -340, which becomes 20; exactly half a turn counts as +180.
    // The limit applies only after this correction.
    if (step > FULL_TURN / 2)
        step -= FULL_TURN;
    else if (step <= -FULL_TURN / 2)
        step += FULL_TURN;
    return std::clamp(step, -maxStep, maxStep);
}

float DialAngles::turnRemainder(float degrees)
{
    if (!std::isfinite(degrees))
        return 0;
    return std::fmod(degrees, FULL_TURN);
}

int DialAngles::signedWholeDegrees(float rotation)
{
    return static_cast<int>(turnRemainder(rotation));
}

int DialAngles::wholeDegrees(float rotation)
{
    const int degrees = signedWholeDegrees(rotation);
    return degrees < 0 ? degrees + static_cast<int>(FULL_TURN) : degrees;
}

float DialAngles::snapped(float rotation, int step, int roundUpAbove)
{
    const int degrees = wholeDegrees(rotation);
    // With step 45 and roundUpAbove 22, 50 leaves 5 and gives 45, while 70 leaves 25 and gives 90.
    // The step must not be 0.
    return static_cast<float>((degrees / step + (degrees % step > roundUpAbove ? 1 : 0)) * step);
}
