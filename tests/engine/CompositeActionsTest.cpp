/*
 * Tests how actions are combined: in sequence, side by side, repeated a number of times or without
 * end. Tests advance the director in frames of 1/60 s, so durations turn into exact frame numbers,
 * such as 0.5 s into 30 frames. They then look at the node's position, opacity, running actions
 * and the calls made on the way. Further tests cover what happens when an action is paused,
 * stopped, reused, given missing steps or loses its node in mid-run.
 */
#include "ActionTestFixture.h"

#include "engine/actions/Actions.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class CompositeActionsTest : public ActionTest {
protected:
    // Ticks until `node` has no action left (at most `limit` frames) and
    // returns the frame on which the last one ended, or -1.
    int framesUntilDone(Node* node, int limit = 1000) {
        for (int frame = 1; frame <= limit; ++frame) {
            director()->tick();
            if (node->getNumberOfRunningActions() == 0) return frame;
        }
        return -1;
    }
    // A call that notes the frame it ran on.
    CallFunc* noteFrame(std::vector<int>& frames) {
        return CallFunc::create([this, &frames] { frames.push_back(static_cast<int>(director()->getTotalFrames()) + 1); });
    }
};

TEST_F(CompositeActionsTest, DurationsAndEndFrames) {
    struct Case {
        const char* name;
        // A factory and not a ready action, because checking one row ticks the director, and an
        // action created up front would be gone with the frame's pool before its turn.
        std::function<FiniteTimeAction*()> make;
        float duration;
        // Duration times 60, but at least 1: an action without duration still needs one tick to
        // run and be removed.
        int endFrame;
    } cases[] = {
        {"two half-second moves",
         [] { return Sequence::create(MoveBy::create(0.5f, Vec2(1, 0)), MoveBy::create(0.5f, Vec2(1, 0))); }, 1, 60},
        {"sequence with a delay", [] { return Sequence::create(DelayTime::create(0.3f), FadeOut::create(0.2f)); }, 0.5f,
         30},
        {"only instants", [] { return Sequence::create(Show::create(), Hide::create()); }, 0, 1},
        {"empty sequence", [] { return Sequence::create(); }, 0, 1},
        {"spawn lasts its longest step",
         [] { return Spawn::create(MoveBy::create(0.5f, Vec2(1, 0)), FadeOut::create(1.5f)); }, 1.5f, 90},
        {"repeat three times", [] { return Repeat::create(MoveBy::create(0.25f, Vec2(1, 0)), 3); }, 0.75f, 45},
        {"repeat of a sequence",
         [] { return Repeat::create(Sequence::create(DelayTime::create(0.1f), DelayTime::create(0.15f)), 4); }, 1, 60},
        {"repeat zero times", [] { return Repeat::create(MoveBy::create(1, Vec2(1, 0)), 0); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FiniteTimeAction* action = c.make();
        // Fatal, since the next lines use the pointer.
        ASSERT_NE(action, nullptr);
        EXPECT_NEAR(action->getDuration(), c.duration, 1e-6);
        Node* node = addNode();
        node->runAction(action);
        EXPECT_EQ(framesUntilDone(node), c.endFrame);
    }
}

TEST_F(CompositeActionsTest, SequenceCarriesLeftOverTimeIntoTheNextStep) {
    // Steps of 1.5 frames: the second starts part way through frame 2.
    Node* node = addNode();
    node->runAction(Sequence::create(MoveBy::create(0.025f, Vec2(10, 0)), MoveBy::create(0.025f, Vec2(10, 0))));
    // In frame 2 the first step uses its last half frame to reach 10, and the other half frame is
    // a third of the second step: 10 + 3.333. Without the carry the node would stand at 10 there
    // and finish a frame late.
    const float expected[] = {6.667f, 13.333f, 20};
    for (float x : expected) {
        director()->tick();
        EXPECT_NEAR(node->getPositionX(), x, 1e-2);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionsTest, InstantStepsRunAtTheirPointInTime) {
    std::vector<int> frames;
    Node* node = addNode();
    node->runAction(Sequence::create(noteFrame(frames), DelayTime::create(0.5f), noteFrame(frames),
                                     MoveBy::create(0.1f, Vec2(10, 0)), noteFrame(frames), noteFrame(frames)));
    ticks(40);
    // Calls take no time of their own: the first runs in the first tick, the next when the delay
    // ends at frame 30, and the last two share frame 36, where the six-frame move ends.
    EXPECT_EQ(frames, (std::vector<int>{1, 30, 36, 36}));
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
}

TEST_F(CompositeActionsTest, CallFuncNGetsItsNode) {
    Node* node = addNode();
    Node* seen = nullptr;
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&seen](Node* n) { seen = n; })));
    ticks(6);
    EXPECT_EQ(seen, node);
}

TEST_F(CompositeActionsTest, OneActionObjectListedTwiceRunsTwice) {
    Node* node = addNode();
    MoveBy* step = MoveBy::create(0.5f, Vec2(10, 0));
    step->retain();  // kept past the frame's pool for the second use below
    node->runAction(Sequence::create(step, step, step->reverse(), step));
    // Four steps of half a second make 120 frames, and the distances 10 + 10 - 10 + 10 leave the
    // node at 20.
    EXPECT_EQ(framesUntilDone(node), 120);
    EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
    // The given action itself never ran and is still free to run.
    Node* other = addNode();
    other->runAction(step);
    // Released only after runAction(), when the node has taken hold of the action.
    step->release();
    ticks(30);
    EXPECT_NEAR(other->getPositionX(), 10, 1e-3);
}

TEST_F(CompositeActionsTest, RunningActionCannotRunTwice) {
    Node* a = addNode();
    Node* b = addNode();
    MoveBy* move = MoveBy::create(1, Vec2(10, 0));
    a->runAction(move);
    b->runAction(move);
    // The second runAction() is refused with a log message and leaves the first run untouched; a
    // clone is independent and may run on the other node.
    EXPECT_TRUE(Log::contains("already running"));
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    b->runAction(move->clone());
    ticks(60);
    EXPECT_NEAR(a->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(b->getPositionX(), 10, 1e-3);
}

TEST_F(CompositeActionsTest, SpawnEndsShorterStepsAtTheirOwnEnd) {
    std::vector<int> frames;
    Node* node = addNode();
    node->runAction(Spawn::create(MoveBy::create(0.25f, Vec2(10, 0)), Sequence::create(DelayTime::create(0.5f), noteFrame(frames)),
                                  FadeOut::create(1)));
    ticks(15);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    ticks(15);
    EXPECT_EQ(frames, std::vector<int>{30});
    // Halfway through the fade 255 * 0.5 is 127.5, which is cut to 127.
    EXPECT_EQ(node->getOpacity(), 127);
    // The 30 frames already ticked and these 30 make up the one-second fade, the longest step.
    EXPECT_EQ(framesUntilDone(node), 30);
}

TEST_F(CompositeActionsTest, RepeatCountsAndRestartsFromTheNodesState) {
    int calls = 0;
    Node* node = addNode();
    node->runAction(Repeat::create(Sequence::create(MoveBy::create(0.2f, Vec2(5, 0)), CallFunc::create([&calls] { ++calls; })), 3));
    ticks(12);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-3);
    ticks(24);
    EXPECT_EQ(calls, 3);
    // Each round moves on from where the node stands, giving 5, 10 and 15. Rounds that restarted
    // from the first position would end at 5.
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // One more round's worth of frames shows that no fourth round follows.
    ticks(12);
    EXPECT_EQ(calls, 3);
}

TEST_F(CompositeActionsTest, RepeatOfAnInstantRunsEveryRoundAtOnce) {
    int calls = 0;
    Node* node = addNode();
    node->runAction(Repeat::create(CallFunc::create([&calls] { ++calls; }), 4));
    // Rounds without duration don't wait for a new frame, so a counted repeat finishes in a single
    // tick.
    ticks(1);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionsTest, RepeatForeverLoopsUntilStopped) {
    // A bob of 0.25 s up and 0.25 s down, then a call: one round every 30 frames.
    int rounds = 0;
    Node* node = addNode();
    MoveBy* up = MoveBy::create(0.25f, Vec2(0, 10));
    node->runAction(RepeatForever::create(Sequence::create(up, up->reverse(), CallFunc::create([&rounds] { ++rounds; }))));
    ticks(15);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-3);
    ticks(15);
    EXPECT_EQ(rounds, 1);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
    // Together with the first 30 frames this makes 300, or ten rounds. Position is checked again
    // because a small error per round would add up here.
    ticks(270);
    EXPECT_EQ(rounds, 10);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Long enough for two more rounds, had the action survived the stop.
    ticks(60);
    EXPECT_EQ(rounds, 10);
}

TEST_F(CompositeActionsTest, RepeatForeverCarriesLeftOverTimeAcrossRounds) {
    // Rounds of 0.4 frames: several end within one frame.
    int rounds = 0;
    Node* node = addNode();
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(1.0f / 150), CallFunc::create([&rounds] { ++rounds; }))));
    ticks(6);
    // Six frames divided by 0.4 is 15 rounds. If a round's left-over time were lost, at most one
    // would end per frame, giving 6.
    EXPECT_EQ(rounds, 15);
}

// A round without duration uses up no time, so running rounds until the frame's time is spent
// would never end. Unlike the counted repeat, the endless one therefore stops after one round per
// frame.
TEST_F(CompositeActionsTest, RepeatForeverOfAnInstantRunsOnceAFrame) {
    int calls = 0;
    Node* node = addNode();
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&calls] { ++calls; }))));
    ticks(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(CompositeActionsTest, RemovalWithCleanupCancelsPendingCalls) {
    struct Case {
        const char* name;
        bool cleanup;
        bool called;
    } cases[] = {{"with cleanup", true, false}, {"without cleanup, re-added", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool called = false;
        Node* node = addNode();
        // Keeps the node alive while it has no parent; the reference is given back once the scene
        // holds it again.
        node->retain();
        node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&called] { called = true; })));
        ticks(10);
        node->removeFromParentAndCleanup(c.cleanup);
        ticks(10);
        m_scene->addChild(node);
        node->release();
        // The delay needs 30 frames and at most 20 have passed, so a surviving call runs here,
        // while the captured variable still exists.
        ticks(60);
        EXPECT_EQ(called, c.called);
    }
}

TEST_F(CompositeActionsTest, CallThatRemovesItsNodeEndsTheRestOfTheSequence) {
    bool later = false;
    Node* node = addNode();
    // The next step has no delay and would run in this same tick, so the sequence must notice in
    // mid-step that its node was removed. The second node checks the same with RemoveSelf after
    // six frames.
    node->runAction(Sequence::create(CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                                     CallFunc::create([&later] { later = true; })));
    Node* other = addNode();
    other->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&later] { later = true; })));
    ticks(10);
    EXPECT_FALSE(later);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
}

TEST_F(CompositeActionsTest, ShowHideAndRemoveSelfWithoutCleanup) {
    Node* node = addNode();
    // The node is inspected after RemoveSelf has taken it out of the scene, so the test needs its
    // own reference.
    node->retain();
    node->setVisible(false);
    int calls = 0;
    node->runAction(Sequence::create(Show::create(), DelayTime::create(0.1f), Hide::create()));
    node->runAction(Sequence::create(DelayTime::create(0.2f), RemoveSelf::create(false)));
    ticks(1);
    EXPECT_TRUE(node->isVisible());
    // Hide comes at 0.1 s, frame 6, which is the first tick plus these five. The removal follows
    // at 0.2 s, frame 12.
    ticks(5);
    EXPECT_FALSE(node->isVisible());
    // Schedules survive a removal without cleanup.
    node->schedule([&calls](float) { ++calls; }, "count");
    ticks(6);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_TRUE(node->isScheduled("count"));
    node->release();
}

TEST_F(CompositeActionsTest, PauseHoldsAndResumeContinues) {
    Node* node = addNode();
    node->runAction(MoveTo::create(1, Vec2(60, 0)));
    ticks(30);
    node->pause();
    // Pauses aren't counted: one resume() below undoes both.
    node->pause();
    ticks(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    node->resume();
    // Paused frames don't count towards the duration. After 30 + 29 active frames the move still
    // runs, and the next one ends it.
    ticks(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    ticks(1);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionsTest, TagsFindAndStopOneAction) {
    Node* node = addNode();
    Action* bob = node->runAction(RepeatForever::create(MoveBy::create(0.5f, Vec2(0, 1))));
    bob->setTag(7);
    node->runAction(FadeOut::create(1));
    EXPECT_EQ(node->getActionByTag(7), bob);
    EXPECT_EQ(node->getActionByTag(8), nullptr);
    // Stopped before the first tick, so the position stays at 0 to the end. The other action has
    // no such tag and completes its fade. The pointer bob isn't used after this.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    ticks(60);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
}

TEST_F(CompositeActionsTest, MissingStepsAreLoggedAndLeftOut) {
    // A create that failed hands a null step; a null at the end of the list is the habit of ending a list.
    Sequence* sequence = Sequence::create(MoveBy::create(0.5f, Vec2(1, 0)), Blink::create(1, 0), DelayTime::create(0.5f), nullptr);
    ASSERT_NE(sequence, nullptr);
    EXPECT_FLOAT_EQ(sequence->getDuration(), 1);
    EXPECT_EQ(Log::count("Sequence: step 2 is missing"), 1u);
    EXPECT_EQ(Log::count("Sequence"), 1u);
    // With its only action missing a repeat has nothing to run, so create() returns null instead
    // of an empty action.
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    Spawn* spawn = Spawn::create(std::vector<FiniteTimeAction*>{nullptr, FadeOut::create(1)});
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
    EXPECT_TRUE(Log::contains("Spawn: step 1 is missing"));
}

TEST_F(CompositeActionsTest, FinishedAndStoppedActionsLeaveNothingBehind) {
    // Lets go of pooled objects left from the setup, which would otherwise raise the baseline and
    // vanish later.
    director()->tick();
    long before = Ref::liveObjectCount();
    Node* node = addNode();
    MoveBy* move = MoveBy::create(0.1f, Vec2(1, 0));
    node->runAction(Sequence::create(Spawn::create(move, EaseIn::create(move->reverse(), 2)), Repeat::create(move, 2),
                                     CallFunc::create([] {})));
    node->runAction(RepeatForever::create(Sequence::create(move, DelayTime::create(0.1f))));
    // The finite sequence lasts 0.3 s, or 18 frames, and ends by itself; the endless one is still
    // running and is cut off by the removal.
    ticks(30);
    node->removeFromParent();
    // The frame's pool must be emptied once more before the counts can match.
    ticks(1);
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

} // namespace
