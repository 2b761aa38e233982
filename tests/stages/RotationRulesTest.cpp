// The whole-degree rules of the dials of stages 9, 13 and 15 at the edges of
// the int range and past it: each rule gives within the range what it always
// gave, and a rotation past 2^31 degrees is reduced before any cast.

#include "stages/chapter2/Stage9.h"
#include "stages/chapter3/S13SafetyBoxUI.h"
#include "stages/chapter3/S15NumbersRoundUI.h"
#include "stages/chapter3/S15ThreeArrowUI.h"
#include "stage/DialAngles.h"

#include "engine/nodes/Node.h"

#include "tests/stage/StageTestFixture.h"

#include <gtest/gtest.h>

namespace {

// The largest float below 2^31 (a whole number of turns), the lowest int, and
// two rotations past the int range whose remainders are 184 and 0.
constexpr float kTopOfInt = 2147483520.0f;
constexpr float kBottomOfInt = -2147483648.0f;
constexpr float kPast = 3000008704.0f;
constexpr float kPastWhole = 3000003840.0f;

class RotationRulesTest : public test::StageTest {};

// Stage 9: the signed whole degrees, then the distance to the angle modulo 360.
TEST_F(RotationRulesTest, StageNineKeepsTheSign)
{
    const struct {
        float rotation;
        float angle;
        bool holds;
    } rows[] = {
        {359.9f, 0, true},    {-359.9f, 0, true},     {-9.9f, 0, true},        {-10, 0, false},
        {kTopOfInt, 0, true}, {kBottomOfInt, -128, true}, {kBottomOfInt, 232, true}, {kBottomOfInt, 128, false},
        {kPast, 184, true},   {kPast, 0, false},      {-kPast, -184, true},    {-kPast, 0, false},
    };
    engine::Node* hand = engine::Node::create();
    for (const auto& row : rows) {
        hand->setRotation(row.rotation);
        EXPECT_EQ(Stage9::isRotateByAngle(hand, row.angle, 10), row.holds) << row.rotation << " at " << row.angle;
    }
}

// Stage 13: truncated, the signed remainder, plus 360 when negative; then the
// nearest of ten positions 36 degrees apart, 18 rounding up.
TEST_F(RotationRulesTest, StageThirteenTruncatesThenAddsATurn)
{
    const struct {
        float rotation;
        int position;
    } rows[] = {
        {-18.5f, 0}, {-19.5f, 9},        {359.9f, 0}, {-0.5f, 0},  {kTopOfInt, 0},
        {kBottomOfInt, 6}, {kPast, 5}, {-kPast, 5}, {kPastWhole, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(S13SafetyBoxUI::snapPosition(row.rotation), row.position) << row.rotation;
}

// Stage 15: the same whole degrees from 0 to 359; a ring of the number organ
// or an arrow points to zero when its signed whole degrees are below 2 or
// above 358.
TEST_F(RotationRulesTest, StageFifteenTakesWholeDegreesFromZeroTo359)
{
    const struct {
        float rotation;
        int degrees;
        bool pointsToZero;
    } rows[] = {
        {-18.5f, 342, true},          {359.9f, 359, true},  {358.5f, 358, false}, {1.9f, 1, true},
        {2, 2, false},                {-0.5f, 0, true},     {kTopOfInt, 0, true}, {kBottomOfInt, 232, true},
        {kPast, 184, false},          {-kPast, 176, true},  {kPastWhole, 0, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DialAngles::wholeDegrees(row.rotation), row.degrees) << row.rotation;
        EXPECT_EQ(S15NumbersRoundUI::pointsToZero(row.rotation), row.pointsToZero) << row.rotation;
        EXPECT_EQ(S15ThreeArrowUI::pointsToZero(row.rotation), row.pointsToZero) << row.rotation;
    }
    // The telescope's snap to 5 degrees, 3 and 4 rounding up.
    EXPECT_FLOAT_EQ(DialAngles::snapped(kPast, 5, 2), 185);
    EXPECT_FLOAT_EQ(DialAngles::snapped(-kPast, 5, 2), 175);
}

} // namespace
