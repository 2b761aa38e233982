/*
 * Exercises the node tree without drawing anything: coordinate conversion, child order and lookup,
 * cascading colour, and the running, scheduling and pausing of nodes. Geometry tests work on loose
 * nodes, since conversions need only the parent chain. Tests about running state first hand a
 * scene to the director, because a node runs only as part of a running tree, and then step time
 * with ticks. Counters bumped by scheduled callbacks show whether a node was updated.
 */
#include "EngineTestFixture.h"

#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

#include <functional>

using namespace engine;

namespace {

class NodeTest : public EngineTest {};

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

TEST_F(NodeTest, ConversionsThroughRotatedScaledParent) {
    // Parent 100 x 50 at (200, 100), anchor centre, scale 2, rotated 90
    // degrees clockwise: its local +x points down the screen.
    Node* parent = Node::create();
    parent->setContentSize(Size(100, 50));
    parent->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->setPosition(200, 100);
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = Node::create();
    child->setContentSize(Size(10, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(60, 25);
    parent->addChild(child);

    // For local (0, 0) the offset from the anchor is (-50, -25), scaled to (-100, -50). Local +x
    // points down and +y right, so the world point is (200 - 50, 100 + 100) = (150, 200). Each row
    // is also converted back, which checks the inverse.
    struct Case {
        Vec2 local;
        Vec2 world;
    } cases[] = {
        {{50, 25}, {200, 100}},  // the anchor point sits at the position
        {{60, 25}, {200, 80}},   // +10 local x -> 20 down
        {{50, 35}, {220, 100}},  // +10 local y -> 20 right
        {{0, 0}, {150, 200}},
    };
    for (const Case& c : cases) {
        expectNear(parent->convertToWorldSpace(c.local), c.world);
        expectNear(parent->convertToNodeSpace(c.world), c.local);
    }
    // The AR variants measure from the anchor point, so zero maps to the child's position in the
    // parent, (60, 25), which is (200, 80) in the world.
    expectNear(child->convertToWorldSpaceAR(Vec2::ZERO), Vec2(200, 80));
    expectNear(child->convertToNodeSpaceAR(Vec2(200, 80)), Vec2::ZERO);
    // The child's corner is 5 local units from its anchor on each axis, 10 after the parent's
    // scale, and the rotation turns that into left 10 and up 10.
    expectNear(child->convertToWorldSpace(Vec2::ZERO), Vec2(190, 90));

    // A quarter turn swaps the scaled size from 200 x 100 to 100 x 200, centred on (200, 100).
    Rect box = parent->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 150, 1e-3);
    EXPECT_NEAR(box.getMinY(), 0, 1e-3);
    EXPECT_NEAR(box.size.width, 100, 1e-3);
    EXPECT_NEAR(box.size.height, 200, 1e-3);
}

TEST_F(NodeTest, NegativeScaleXFlipsAroundTheAnchor) {
    Node* node = Node::create();
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0));
    node->setPosition(100, 0);
    node->setScaleX(-1);
    // The anchor is 20 units in, so the local left edge lands at 100 + 20 = 120 and the right edge
    // at 80.
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), Vec2(120, 0));
    expectNear(node->convertToWorldSpace(Vec2(40, 0)), Vec2(80, 0));
    // The box stays ordered, with min below max, although the edges have swapped sides.
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 80, 1e-3);
    EXPECT_NEAR(box.getMaxX(), 120, 1e-3);
}

TEST_F(NodeTest, LayersPlaceTheirCornerAtTheirPosition) {
    Layer* layer = Layer::create();
    layer->setContentSize(Size(100, 100));
    layer->setPosition(10, 20);
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2(10, 20));
    layer->setScale(2);  // scales about its centre
    // The centre was at (10 + 50, 20 + 50) before scaling and must not move.
    expectNear(layer->convertToWorldSpace(Vec2(50, 50)), Vec2(60, 70));
}

TEST_F(NodeTest, RectTestsAreClosed) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint(Vec2(10, 10)));
    EXPECT_TRUE(r.containsPoint(Vec2(0, 5)));
    EXPECT_FALSE(r.containsPoint(Vec2(10.01f, 5)));
    // Two rectangles that share only a corner count as intersecting.
    EXPECT_TRUE(r.intersectsRect(Rect(10, 10, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(10.5f, 0, 5, 5)));
}

TEST_F(NodeTest, TheTreeChangeCountMovesWithWhatAScreenShowsOfItsNodes) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    Node* panel = Node::create();
    scene->addChild(panel);
    Node* button = Node::create();
    panel->addChild(button);
    Scene* other = Scene::create();
    // The rows run in order on the same nodes. The repeats of hiding and naming depend on the row
    // before having set that value already, and rows that use button have to come before the one
    // that removes it.
    struct Change {
        const char* what;
        std::function<void()> make;
        bool counted;
    } changes[] = {
        {"a child added", [&] { panel->addChild(Node::create()); }, true},
        {"a z-order changed", [&] { button->setLocalZOrder(3); }, true},
        {"hidden", [&] { button->setVisible(false); }, true},
        {"hidden again", [&] { button->setVisible(false); }, false},
        {"renamed", [&] { button->setName("ok"); }, true},
        {"given its own name", [&] { button->setName("ok"); }, false},
        {"moved", [&] { button->setPosition(5, 5); }, false},
        {"faded", [&] { button->setOpacity(10); }, false},
        {"removed", [&] { button->removeFromParent(); }, true},
        {"another scene", [&] { director()->replaceScene(other), director()->tick(); }, true},
    };
    for (const Change& change : changes) {
        const uint64_t before = Node::getTreeChangeCount();
        change.make();
        // Only whether the count changed matters, not by how much, since one change may count more
        // than once.
        EXPECT_EQ(Node::getTreeChangeCount() != before, change.counted) << change.what;
    }
}

TEST_F(NodeTest, ChildrenOrderByZOrderThenArrival) {
    Node* parent = Node::create();
    const char* names[] = {"a", "b", "c", "d", "e"};
    // Sorted by z-order, then arrival: d at -1, b and e at 0, a and c at the top, giving "dbeac".
    int zOrders[] = {2147482647, 0, 2147482647, -1, 0};
    for (int i = 0; i < 5; ++i) {
        Node* child = Node::create();
        parent->addChild(child, zOrders[i], names[i]);
    }
    auto order = [&]() {
        std::string result;
        for (Node* child : parent->getChildren()) result += child->getName();
        return result;
    };
    EXPECT_EQ(order(), "dbeac");
    // Reordering to an equal z-order puts the node after its new equals.
    parent->getChildByName("b")->setLocalZOrder(0);
    EXPECT_EQ(order(), "debac");
    parent->getChildByName("c")->setLocalZOrder(-5);
    EXPECT_EQ(order(), "cdeba");
    EXPECT_EQ(parent->getChildByName("e")->getLocalZOrder(), 0);
    EXPECT_EQ(parent->getChildByName("zz"), nullptr);
}

TEST_F(NodeTest, LookupsSeeDirectChildrenOnly) {
    Node* root = Node::create();
    Node* child = Node::create();
    Node* grandChild = Node::create();
    // The last argument picks the overload: a number is a tag, a string is a name.
    root->addChild(child, 0, 7);
    child->addChild(grandChild, 0, "deep");
    EXPECT_EQ(root->getChildByTag(7), child);
    EXPECT_EQ(root->getChildByName("deep"), nullptr);
    EXPECT_EQ(child->getChildByName("deep"), grandChild);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    parent->setColor(Color3B(255, 0, 128));
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Both opacities multiply: 128 * 128 / 255 is just over 64. The child is white, so its
    // displayed colour is the parent's unchanged. Switching the cascade on is enough; the values
    // need not be set again.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
}

TEST_F(NodeTest, OnEnterRunsWhenAddedToARunningParent) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    Node* outer = Node::create();
    Node* inner = Node::create();
    outer->addChild(inner);
    // Having a parent is not enough: outer is not in the running scene yet, so inner isn't running
    // either.
    EXPECT_FALSE(inner->isRunning());
    scene->addChild(outer);
    EXPECT_TRUE(outer->isRunning());
    EXPECT_TRUE(inner->isRunning());
    outer->removeFromParent();
    EXPECT_FALSE(inner->isRunning());
}

TEST_F(NodeTest, RemovalWithCleanupStopsSchedules) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "count");
    ticks(2);
    EXPECT_EQ(calls, 2);
    // Keeps the node alive after its parent lets go, so that isScheduled can still be called on
    // it; the release at the end balances this.
    node->retain();
    node->removeFromParent();
    ticks(2);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(node->isScheduled("count"));
    node->release();
}

TEST_F(NodeTest, PauseHoldsASubtreeAndOneResumeUndoesIt) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int parentCalls = 0, childCalls = 0;
    parent->schedule([&](float) { ++parentCalls; }, "p");
    child->schedule([&](float) { ++childCalls; }, "c");

    // Reaches the root and its direct children only, which is the full depth of this tree.
    auto pauseSubtree = [](Node* root) {
        root->pause();
        for (Node* n : root->getChildren()) n->pause();
    };
    pauseSubtree(parent);
    // Pausing twice on purpose: pause is a state and not a count, so the single resume per node
    // below has to be enough.
    pauseSubtree(parent);
    ticks(3);
    EXPECT_EQ(parentCalls, 0);
    EXPECT_EQ(childCalls, 0);

    // A child added to a paused node later keeps running.
    Node* late = Node::create();
    int lateCalls = 0;
    parent->addChild(late);
    late->schedule([&](float) { ++lateCalls; }, "l");
    ticks(1);
    EXPECT_EQ(lateCalls, 1);

    // Both counters begin from 0 here, so 2 calls after 2 ticks also shows that the paused frames
    // were not made up for.
    parent->resume();
    child->resume();
    ticks(2);
    EXPECT_EQ(parentCalls, 2);
    EXPECT_EQ(childCalls, 2);

    // The pause survives leaving and re-entering the scene.
    child->pause();
    // The false asks for no cleanup, which keeps the schedule in place. With cleanup the count
    // would stay at 2 because the callback was gone, and the check would say nothing about the
    // pause.
    parent->removeChild(child, false);
    parent->addChild(child);
    ticks(1);
    EXPECT_EQ(childCalls, 2);
}

} // namespace
