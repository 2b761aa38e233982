/*
 * Runs interval actions on nodes frame by frame and checks the values they give at fixed frames.
 * The main test is a table: each row prepares a fresh node, builds an action, and names the
 * property to read before the first frame, half way and at the end. The other tests cover what a
 * table of end values can't show: sharing a node with other movers, blinking, stopping early, and
 * bad arguments. Frame counts assume 60 ticks per second of action time, so a one second action
 * ends on tick 60.
 */
#include "ActionTestFixture.h"

#include "engine/actions/Actions.h"

#include <functional>

using namespace engine;

namespace {

class IntervalActionsTest : public ActionTest {};

// One second actions at 1/60 s: the value before the first frame, at frame
// 30 (half way) and at frame 60 (the end).
struct ValueCase {
    // Goes into the failure trace, since the checks share the same lines for every row.
    const char* name;
    // Runs before the action starts, because relative actions such as MoveBy and ScaleBy build on
    // the value the node has by then.
    std::function<void(Node*)> setUp;
    // A factory rather than a ready action, so an action is created only when its own row runs.
    std::function<Action*()> make;
    std::function<float(const Node*)> read;
    // Read after runAction but before any tick, so it also shows that starting an action does not
    // yet change the node.
    float atStart;
    float atMiddle;
    float atEnd;
};

float positionX(const Node* n) { return n->getPositionX(); }
float positionY(const Node* n) { return n->getPositionY(); }
float scaleX(const Node* n) { return n->getScaleX(); }
float scaleY(const Node* n) { return n->getScaleY(); }
float rotation(const Node* n) { return n->getRotation(); }
float opacity(const Node* n) { return n->getOpacity(); }
float red(const Node* n) { return n->getColor().r; }
float blue(const Node* n) { return n->getColor().b; }

void noSetUp(Node*) {}

TEST_F(IntervalActionsTest, ValuesAtStartMiddleAndEndFrame) {
    // Middle values follow from a linear share of the change. ScaleBy 1.5 on scale 2 ends at 3, so
    // half way is 2.5; reversing ScaleBy 2 halves, 2 to 1. RotateTo from 90 to -150 would be -240,
    // which becomes +120 the short way: 150, then 210. Fades drop the fraction, so half of 255
    // reads 127 in both directions. OrbitCamera multiplies the node's own scale by the cosine of
    // the angle: 180 degrees gives -1, and a node at -1 that starts at 180 has an own scale of 1.
    const ValueCase cases[] = {
        {"MoveTo", noSetUp, [] { return MoveTo::create(1, Vec2(100, 50)); }, positionX, 0, 50, 100},
        {"MoveBy", [](Node* n) { n->setPosition(10, 20); }, [] { return MoveBy::create(1, Vec2(0, -40)); },
         positionY, 20, 0, -20},
        {"MoveBy reversed", [](Node* n) { n->setPosition(10, 20); },
         [] { return MoveBy::create(1, Vec2(0, -40))->reverse(); }, positionY, 20, 40, 60},
        {"ScaleTo", noSetUp, [] { return ScaleTo::create(1, 3); }, scaleX, 1, 2, 3},
        {"ScaleTo y alone", noSetUp, [] { return ScaleTo::create(1, 2, 0.5f); }, scaleY, 1, 0.75f, 0.5f},
        {"ScaleBy", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 1.5f); }, scaleX, 2, 2.5f, 3},
        {"ScaleBy reversed", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 2)->reverse(); },
         scaleX, 2, 1.5f, 1},
        // RotateTo takes the short way: 350 -> 10 turns +20 through 360.
        {"RotateTo across 360", [](Node* n) { n->setRotation(350); }, [] { return RotateTo::create(1, 10); },
         rotation, 350, 360, 370},
        // A start beyond one turn is brought within it first (-370 is -10).
        {"RotateTo from below -360", [](Node* n) { n->setRotation(-370); }, [] { return RotateTo::create(1, 0); },
         rotation, -370, -5, 0},
        {"RotateTo the long way round is never taken", [](Node* n) { n->setRotation(90); },
         [] { return RotateTo::create(1, -150); }, rotation, 90, 150, 210},
        {"RotateBy", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(1, 720); }, rotation, 30,
         390, 750},
        {"RotateBy reversed", noSetUp, [] { return RotateBy::create(1, 90)->reverse(); }, rotation, 0, -45, -90},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); }, opacity, 0, 127, 255},
        {"FadeOut", noSetUp, [] { return FadeOut::create(1); }, opacity, 255, 127, 0},
        {"FadeIn from part way", [](Node* n) { n->setOpacity(155); }, [] { return FadeIn::create(1); }, opacity, 155,
         205, 255},
        {"FadeTo", [](Node* n) { n->setOpacity(100); }, [] { return FadeTo::create(1, 200); }, opacity, 100, 150,
         200},
        {"TintTo red", noSetUp, [] { return TintTo::create(1, 55, 255, 155); }, red, 255, 155, 55},
        {"TintTo blue", noSetUp, [] { return TintTo::create(1, 55, 255, 155); }, blue, 255, 205, 155},
        // A card turned face down: edge-on half way, mirrored at the end.
        {"OrbitCamera turning away", noSetUp, [] { return OrbitCamera::create(1, 0.1f, 0, 0, 180, 0, 0); }, scaleX,
         1, 0, -1},
        // ... and turned back: its own scale is read through the start angle.
        {"OrbitCamera turning back", [](Node* n) { n->setScaleX(-1); },
         [] { return OrbitCamera::create(1, 0.1f, 0, 180, 180, 0, 0); }, scaleX, -1, 0, 1},
        {"OrbitCamera keeps the node's own scale", [](Node* n) { n->setScale(2); },
         [] { return OrbitCamera::create(1, 0.1f, 0, 0, 180, 0, 0); }, scaleX, 2, 0, -2},
        {"OrbitCamera sideways leaves y", noSetUp, [] { return OrbitCamera::create(1, 0.1f, 0, 0, 180, 0, 0); },
         scaleY, 1, 1, 1},
        {"OrbitCamera over the top", noSetUp, [] { return OrbitCamera::create(1, 0.1f, 0, 0, 180, 90, 0); }, scaleY,
         1, 0, -1},
        {"OrbitCamera over the top leaves x", noSetUp,
         [] { return OrbitCamera::create(1, 0.1f, 0, 0, 180, 90, 0); }, scaleX, 1, 1, 1},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node per row keeps one row's leftover position, scale or colour out of the next.
        Node* node = addNode();
        c.setUp(node);
        node->runAction(c.make());
        EXPECT_NEAR(c.read(node), c.atStart, 1e-3);
        ticks(30);
        EXPECT_NEAR(c.read(node), c.atMiddle, 1e-3);
        // 30 + 29 = 59 ticks. Checking here and again one tick later pins the end to frame 60, so
        // an action that finishes a frame early or late fails.
        ticks(29);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "still running on frame 59";
        ticks(1);
        EXPECT_NEAR(c.read(node), c.atEnd, 1e-3);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "done on frame 60";
    }
}

TEST_F(IntervalActionsTest, MovesKeepWhatElseMovesTheNode) {
    // Per-frame code lifts the node while a move carries it sideways: both
    // shares add up, and two moves at once add up too.
    Node* node = addNode();
    // The target has y 0, the node's own starting y. If MoveTo wrote absolute positions it would
    // wipe out the lift and the other move on each frame; it has to add only its share of the
    // change.
    node->runAction(MoveTo::create(1, Vec2(60, 0)));
    node->runAction(MoveBy::create(1, Vec2(0, 30)));
    for (int frame = 0; frame < 60; ++frame) {
        director()->tick();
        // Runs after each tick, so the last lift follows the actions' final step. The total is 30
        // from MoveBy plus 60 lifts of 1, which is 90.
        node->setPositionY(node->getPositionY() + 1);
    }
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 90, 1e-3);
}

TEST_F(IntervalActionsTest, BlinkHidesTheFirstHalfOfEachBlinkAndRestoresVisibility) {
    struct Case {
        bool visibleBefore;
    } cases[] = {{true}, {false}};
    // The pattern during the blink is the same for both rows: a node hidden beforehand is still
    // shown in the second halves, and only afterwards goes back to hidden.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visibleBefore ? "visible before" : "hidden before");
        Node* node = addNode();
        node->setVisible(c.visibleBefore);
        node->runAction(Blink::create(1, 2));
        // Each blink is 30 frames, hidden for its first 15: sample frames
        // either side of each edge.
        std::string shown;
        for (int frame = 1; frame <= 60; ++frame) {
            director()->tick();
            // Frames 15, 30 and 45, where the visibility flips, are left out, so the test does not
            // depend on which side of the edge those frames fall. Frames 1, 14, 31 and 44 are in
            // the hidden halves, the other four in the shown ones.
            for (int sample : {1, 14, 16, 29, 31, 44, 46, 59})
                if (frame == sample) shown += node->isVisible() ? 'o' : '.';
        }
        EXPECT_EQ(shown, "..oo..oo");
        EXPECT_EQ(node->isVisible(), c.visibleBefore) << "after the last frame";
    }
}

TEST_F(IntervalActionsTest, StoppedBlinkRestoresVisibility) {
    Node* node = addNode();
    node->runAction(Blink::create(1, 2));
    // Frame 5 lies in the first hidden stretch of 15 frames, so the node is hidden by the action
    // when it is stopped.
    ticks(5);
    ASSERT_FALSE(node->isVisible());
    // The action never reaches its last frame here, so visibility has to be restored on stopping
    // as well as on finishing.
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(IntervalActionsTest, BadArgumentsLogAndGiveNoAction) {
    // Zero blinks would leave no blink length to divide the duration into; create answers with
    // null and a log line.
    EXPECT_EQ(Blink::create(1, 0), nullptr);
    EXPECT_TRUE(Log::contains("Blink"));
    // Negative durations count as zero: the action ends on the first frame.
    Node* node = addNode();
    node->runAction(MoveTo::create(-1, Vec2(5, 5)));
    ticks(1);
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

} // namespace
