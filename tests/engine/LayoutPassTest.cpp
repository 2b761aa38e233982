/*
 * Builds a small tree of nodes with percent layouts and checks the sizes and positions after a
 * layout pass. The pass sets the root's size, then works downwards, so each percentage is taken of
 * the parent's freshly computed size.
 */
#include "EngineTestFixture.h"

#include "engine/nodes/Node.h"
#include "engine/ui/LayoutPass.h"

using namespace engine;

namespace {

class LayoutPassTest : public EngineTest {};

// Values whose flag is off are meant to have no effect, and the tests rely on that by passing 0
// for them.
PercentLayout percent(bool px, bool py, Vec2 position, bool sw, bool sh, Size size) {
    PercentLayout layout;
    layout.usePercentPositionX = px;
    layout.usePercentPositionY = py;
    layout.percentPosition = position;
    layout.usePercentWidth = sw;
    layout.usePercentHeight = sh;
    layout.percentSize = size;
    return layout;
}

// The values given here show up again in the checks wherever an axis must be left alone.
Node* nodeAt(Vec2 position, Size size) {
    Node* node = Node::create();
    node->setPosition(position);
    node->setContentSize(size);
    return node;
}

TEST_F(LayoutPassTest, PercentsResolveAgainstTheParentTopDown) {
    Node* root = Node::create();
    Node* panel = nodeAt(Vec2(7, 8), Size(10, 10));
    panel->setPercentLayout(percent(true, true, Vec2(0.5f, 0.25f), true, true, Size(0.5f, 0.5f)));
    Node* button = nodeAt(Vec2(3, 4), Size(20, 20));
    button->setPercentLayout(percent(true, false, Vec2(1, 0), false, true, Size(0, 0.1f)));
    Node* fixed = nodeAt(Vec2(5, 6), Size(30, 40));
    root->addChild(panel);
    panel->addChild(button);
    panel->addChild(fixed);

    ui::LayoutPass::applyToVisibleSize(root);
    EXPECT_EQ(root->getContentSize(), Size(1136, 640));
    EXPECT_EQ(root->getPosition(), Vec2::ZERO);
    // Half of 1136 x 640 is 568 x 320, and the position is 0.5 * 1136 = 568 and 0.25 * 640 = 160.
    EXPECT_EQ(panel->getContentSize(), Size(568, 320));
    EXPECT_EQ(panel->getPosition(), Vec2(568, 160));
    // Only the axes with a flag follow the parent: the grandchild uses the
    // panel's new size.
    EXPECT_EQ(button->getPosition(), Vec2(568, 4));
    // The height is 0.1 * 320 = 32. The panel's old height of 10 would have given 1, so this
    // catches children laid out before their parent.
    EXPECT_EQ(button->getContentSize(), Size(20, 32));
    EXPECT_EQ(fixed->getPosition(), Vec2(5, 6));
    EXPECT_EQ(fixed->getContentSize(), Size(30, 40));

    // A second pass with another size moves the tree again.
    ui::LayoutPass::applyWithSize(root, Size(200, 100));
    EXPECT_EQ(panel->getContentSize(), Size(100, 50));
    EXPECT_EQ(panel->getPosition(), Vec2(100, 25));
    EXPECT_EQ(button->getPosition(), Vec2(100, 4));
    EXPECT_EQ(button->getContentSize(), Size(20, 5));

    ui::LayoutPass::apply(nullptr);
    EXPECT_TRUE(Log::contains("LayoutPass: no node"));
}

} // namespace
