// The dials' angles in single precision, and rotations reduced to a turn
// before any cast to int.

#include "stage/DialAngles.h"

#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A 3-4-5 triangle: 36.8698976 degrees exactly, 36.8698959 as the dials
// compute it. A change of factor, precision or operand order shows here.
TEST(DialAnglesTest, AnglesComeFromTheSinglePrecisionFactorInTheirRulesOrder)
{
    EXPECT_EQ(DialAngles::degrees(3, 4), 36.8698959f);
    EXPECT_EQ(DialAngles::clockwiseDegrees(3, 4), -36.8698959f);
    // atan2(0 - 3, 0 - 4) x -57.29578 + 90, and atan2(-3, 4) x 57.29578 + 360.
    EXPECT_EQ(DialAngles::touchAngle(engine::Vec2(0, 0), engine::Vec2(4, 3)), 233.130112f);
    EXPECT_EQ(DialAngles::angleAround(engine::Vec2(4, -3), engine::Vec2(0, 0)), 323.130096f);
    EXPECT_EQ(DialAngles::angleAround(engine::Vec2(4, 3), engine::Vec2(0, 0)), 36.8698959f);
    // The engine's conversion holds the same factor, so it may serve too.
    EXPECT_EQ(engine::radiansToDegrees(std::atan2(3.0f, 4.0f)), DialAngles::degrees(3, 4));
}

// Half a turn either way counts as forward.
TEST(DialAnglesTest, AFingersStepGoesTheShorterWayAndIsClamped)
{
    const struct {
        float from;
        float to;
        float step;
    } rows[] = {{10, 15, 5},  {15, 10, -5}, {355, 3, 8},  {3, 355, -8}, {10, 30, 9},
                {30, 10, -9}, {0, 180, 9},  {180, 0, 9},  {90, 270, 9}, {350, 175, -9}};
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(DialAngles::turnStep(row.from, row.to, 9), row.step) << row.from << " to " << row.to;
}

// The remainder keeps the rotation's sign; whole degrees truncate it, and
// from 0 to 359 add a turn when negative. 2147483520 is the largest float
// below 2^31 and a whole number of turns; 3000008704 lies 184 past one.
TEST(DialAnglesTest, ARotationIsReducedToATurnBeforeItsCast)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        float rotation;
        float remainder;
        int signedWhole;
        int whole;
    } rows[] = {
        {0, 0, 0, 0},
        {359.9f, 359.9f, 359, 359},
        {360, 0, 0, 0},
        {-0.5f, -0.5f, 0, 0},
        {-18.5f, -18.5f, -18, 342},
        {-360, 0, 0, 0},
        {-725.25f, -5.25f, -5, 355},
        {2147483520.0f, 0, 0, 0},
        {-2147483648.0f, -128, -128, 232},
        {3000008704.0f, 184, 184, 184},
        {-3000008704.0f, -184, -184, 176},
        {1e20f, 272, 272, 272},
        {infinity, 0, 0, 0},
        {-infinity, 0, 0, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
    };
    for (const auto& row : rows) {
        EXPECT_FLOAT_EQ(DialAngles::turnRemainder(row.rotation), row.remainder) << row.rotation;
        EXPECT_EQ(DialAngles::signedWholeDegrees(row.rotation), row.signedWhole) << row.rotation;
        EXPECT_EQ(DialAngles::wholeDegrees(row.rotation), row.whole) << row.rotation;
    }
}

// To 5 degrees with 3 and 4 rounding up, as the telescope's rings snap.
TEST(DialAnglesTest, ARotationSnapsToTheNearerStepOfItsWholeDegrees)
{
    const struct {
        float rotation;
        float snapped;
    } rows[] = {{0, 0}, {2.9f, 0}, {3, 5}, {357.5f, 355}, {358, 360}, {-2, 360}, {-3, 355}, {3000008704.0f, 185}};
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(DialAngles::snapped(row.rotation, 5, 2), row.snapped) << row.rotation;
}

} // namespace
