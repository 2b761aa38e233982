/*
 * Runs a move, a fade or a spawn inside each ease action and samples the node half way and at the
 * end. The ease bends only the progress passed to the inner action: its duration stays as it was
 * and its end point is still reached. Progress may leave the range 0 to 1 on the way, so the fades
 * check that opacity does not follow it there.
 */
#include "ActionTestFixture.h"

#include "engine/actions/Actions.h"

#include <functional>

using namespace engine;

namespace {

class EaseActionsTest : public ActionTest {};

// Without an ease this would stand at x 50 after 30 frames, so any other value at that point comes
// from the curve.
MoveTo* moveRight() { return MoveTo::create(1, Vec2(100, 0)); }

TEST_F(EaseActionsTest, CurvesAtHalfTimeAndAtTheEnd) {
    // A one second move from x 0 to 100 under each curve: x at frame 30 is
    // 100 times the eased progress at one half.
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
        // Ease-in raises the progress to the rate and ease-out to one over the rate, so 0.8 gives
        // 0.5^1.25, or 42.045. The out curves of the back and cubic pairs mirror the in curves:
        // 100 + 8.770 is 108.770, and 100 - 12.5 is 87.5.
        float atMiddle;
    } cases[] = {
        {"EaseIn 1.5", [] { return EaseIn::create(moveRight(), 1.5f); }, 35.355f},   // 0.5^1.5
        {"EaseIn 3", [] { return EaseIn::create(moveRight(), 3); }, 12.5f},          // 0.5^3
        {"EaseOut 0.8", [] { return EaseOut::create(moveRight(), 0.8f); }, 42.045f}, // 0.5^1.25
        {"EaseOut 1.5", [] { return EaseOut::create(moveRight(), 1.5f); }, 62.996f}, // 0.5^(2/3)
        {"EaseOut 3", [] { return EaseOut::create(moveRight(), 3); }, 79.370f},      // 0.5^(1/3)
        {"EaseBackIn", [] { return EaseBackIn::create(moveRight()); }, -8.770f},     // backs off first
        {"EaseBackOut", [] { return EaseBackOut::create(moveRight()); }, 108.770f},  // overshoots
        {"EaseCubicActionIn", [] { return EaseCubicActionIn::create(moveRight()); }, 12.5f},
        {"EaseCubicActionOut", [] { return EaseCubicActionOut::create(moveRight()); }, 87.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        // Built when its own case runs, not with the table, as the earlier cases have run frames
        // in between.
        ActionInterval* action = c.make();
        ASSERT_NE(action, nullptr);
        EXPECT_FLOAT_EQ(action->getDuration(), 1);
        node->runAction(action);
        ticks(30);
        EXPECT_NEAR(node->getPositionX(), c.atMiddle, 1e-2);
        ticks(30);
        EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
        // A finished action leaves the node in the same frame in which it reaches its end.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(EaseActionsTest, OvershootKeepsOpacityInRange) {
    Node* node = addNode();
    node->setOpacity(0);
    node->runAction(EaseBackOut::create(FadeIn::create(1)));
    // Half way the eased progress is 1.0877, and 255 times that is 277. Cut to eight bits it would
    // show as 21, an almost invisible node.
    ticks(30);
    EXPECT_EQ(node->getOpacity(), 255);  // 277 clamped
    node->setOpacity(255);
    node->runAction(EaseBackIn::create(FadeOut::create(1)));
    ticks(5);
    EXPECT_EQ(node->getOpacity(), 255);  // backing off past full stays full
}

TEST_F(EaseActionsTest, EasesAWholeSpawn) {
    // An ease-out around a scale and a move run together: both follow the
    // same curve.
    Node* node = addNode();
    node->runAction(EaseOut::create(Spawn::create(ScaleTo::create(0.5f, 3), MoveTo::create(0.5f, Vec2(100, 0))), 1.5f));
    ticks(15);
    EXPECT_NEAR(node->getPositionX(), 62.996f, 1e-2);
    // The scale goes from 1 to 3, so it has covered 0.62996 of a distance of 2, the same share as
    // the move.
    EXPECT_NEAR(node->getScale(), 1 + 2 * 0.62996f, 1e-3);
    ticks(15);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getScale(), 3, 1e-3);
}

TEST_F(EaseActionsTest, BadRateOrMissingActionLogsAndGivesNoAction) {
    EXPECT_EQ(EaseIn::create(moveRight(), 0), nullptr);
    EXPECT_EQ(EaseOut::create(moveRight(), -2), nullptr);
    EXPECT_EQ(EaseBackOut::create(nullptr), nullptr);
    // One log line for each bad rate; the missing action has a message of its own.
    EXPECT_EQ(Log::count("rate"), 2u);
    EXPECT_TRUE(Log::contains("no action to ease"));
}

} // namespace
