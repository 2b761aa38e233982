/*
 * Sends simulated touches to widgets in a running scene and compares the calls they cause, in
 * order. makeWidget attaches listeners that append "<name> <event>" to `calls`, and takeCalls
 * hands over what has gathered since it was last asked, so a check also fails on calls left unread
 * by an earlier step. A tap is followed by ticks before the calls are read, while the effects of
 * down, move and up are checked at once. Widgets added later to the same parent lie on top and are
 * offered the touch first.
 */
#include "WidgetTestFixture.h"

using namespace engine;
using engine::ui::Widget;

namespace {

using Calls = std::vector<std::string>;

TEST_F(WidgetTest, HiddenWidgetsAndAncestorsTakeNoTouch) {
    struct Case {
        // Matched against the node names below; the empty string matches none, which gives the
        // case with everything visible.
        const char* hidden;  // which node is hidden
        bool touched;
    } cases[] = {{"", true}, {"button", false}, {"panel", false}, {"holder", false}};
    for (const Case& c : cases) {
        Node* holder = makeBox(scene, "holder", Rect(0, 0, 1136, 640));
        Widget* panel = makeWidget(holder, "panel", Rect(100, 100, 400, 300));
        // makeWidget switches touch on, and with the button hidden the panel would then take the
        // tap and log calls of its own.
        panel->setTouchEnabled(false);
        Widget* button = makeWidget(panel, "button", Rect(50, 50, 100, 40));
        for (Node* node : {holder, static_cast<Node*>(panel), static_cast<Node*>(button)})
            if (node->getName() == c.hidden) node->setVisible(false);
        // The button's corner lies at 100 + 50 = 150 on both axes, so it covers 150 to 250 by 150
        // to 190 and the tap falls inside.
        tap(175, 170);
        ticks(1);
        Calls expected;
        if (c.touched) expected = {"button began", "button ended", "button click"};
        EXPECT_EQ(takeCalls(), expected) << "hidden: " << c.hidden;
        // The tree is built anew in each pass; one left behind would still lie under the next and
        // could answer its tap.
        holder->removeFromParent();
    }
}

TEST_F(WidgetTest, HitTestUsesTheParentSpace) {
    Node* layer = makeBox(scene, "layer", Rect(0, 0, 1136, 640));
    Widget* button = makeWidget(layer, "button", Rect(100, 100, 100, 40));
    button->setScale(2);  // the box grows from the bottom-left anchor to 200 x 80
    // The scaled box spans 100 to 300 by 100 to 180. Its edges count as inside, one unit beyond
    // does not, and (250, 150) is a hit only because of the scale.
    struct Case {
        Vec2 at;
        bool hit;
    } cases[] = {{{100, 100}, true}, {{300, 180}, true}, {{250, 150}, true}, {{301, 150}, false}, {{99, 150}, false}};
    for (const Case& c : cases) EXPECT_EQ(button->hitTest(c.at), c.hit) << c.at.x << ", " << c.at.y;

    // A layer parked far away keeps its widgets out of reach.
    layer->setPosition(10000, 10000);
    // The button now starts at 10100 on both axes, so a point that was inside a moment ago misses:
    // the test follows the ancestors' positions, not just the button's own.
    EXPECT_FALSE(button->hitTest(Vec2(150, 120)));
    tap(150, 120);
    ticks(1);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(WidgetTest, EndedOnlyWhenReleasedInside) {
    Widget* button = makeWidget(scene, "button", Rect(100, 100, 100, 40));
    struct Case {
        const char* what;
        // Points the finger passes between down and up; empty means that it goes straight to the
        // release.
        std::vector<Vec2> moves;
        Vec2 release;
        Calls calls;
    } cases[] = {
        {"release inside", {}, {150, 120}, {"button began", "button ended", "button click"}},
        {"slide out and release",
         {{400, 400}},
         {400, 400},
         {"button began", "button moved", "button canceled"}},
        {"slide out and back",
         {{400, 400}, {110, 110}},
         {110, 110},
         {"button began", "button moved", "button moved", "button ended", "button click"}},
        {"release outside without a move", {}, {20, 20}, {"button began", "button canceled"}},
    };
    for (const Case& c : cases) {
        down(150, 120);
        // The highlight comes with the down and is gone after the up, whether the touch ended or
        // was canceled.
        EXPECT_TRUE(button->isHighlighted()) << c.what;
        // Leaving the box yields only "moved". Whether the touch ends or is canceled is settled by
        // the release point, which is why sliding out and back still clicks.
        for (const Vec2& m : c.moves) move(m.x, m.y);
        up(c.release.x, c.release.y);
        EXPECT_FALSE(button->isHighlighted()) << c.what;
        EXPECT_EQ(takeCalls(), c.calls) << c.what;
    }

    // A second down on the same finger cancels the first touch.
    down(150, 120);
    down(150, 120);
    // Belongs to the second touch, so there is one "ended" and one click after the two "began".
    up(150, 120);
    EXPECT_EQ(takeCalls(), (Calls{"button began", "button canceled", "button began", "button ended", "button click"}));
}

TEST_F(WidgetTest, FlagsDecideWhoTakesTheTouch) {
    Widget* below = makeWidget(scene, "below", Rect(100, 100, 200, 200));
    // Same box and parent as `below`, so each touch lands on both and the flags alone decide who
    // hears it.
    Widget* above = makeWidget(scene, "above", Rect(100, 100, 200, 200));
    struct Case {
        const char* what;
        bool aboveTouchEnabled;
        bool aboveEnabled;
        bool aboveSwallows;
        Calls calls;
    } cases[] = {
        {"above swallows", true, true, true, {"above began", "above ended", "above click"}},
        {"above lets through",
         true,
         true,
         false,
         {"above began", "below began", "above ended", "above click", "below ended", "below click"}},
        {"above disabled", true, false, true, {"below began", "below ended", "below click"}},
        {"above not touch-enabled", false, true, true, {"below began", "below ended", "below click"}},
    };
    for (const Case& c : cases) {
        // The two widgets serve all the cases, so the three flags are set in every pass and none
        // carries over.
        above->setSwallowTouches(c.aboveSwallows);
        above->setEnabled(c.aboveEnabled);
        above->setTouchEnabled(c.aboveTouchEnabled);
        down(150, 150);
        up(150, 150);
        EXPECT_EQ(takeCalls(), c.calls) << c.what;
        // Brightness follows setEnabled alone: with touch switched off but the widget enabled, it
        // stays bright.
        EXPECT_EQ(above->isBright(), c.aboveEnabled) << c.what;
    }

    // A disabled widget ancestor disables what lies inside it.
    above->setTouchEnabled(false);
    // Covers 110 to 160 in the scene, so the tap at (120, 120) is inside it as well as inside
    // `below`.
    Widget* inner = makeWidget(below, "inner", Rect(10, 10, 50, 50));
    below->setEnabled(false);
    tap(120, 120);
    ticks(1);
    EXPECT_TRUE(takeCalls().empty());
    // The widget's own flag is untouched; the ancestor's state blocks the touch without being
    // written into its children.
    EXPECT_TRUE(inner->isEnabled());
}

TEST_F(WidgetTest, CloneCopiesPropertiesListenersAndWidgetChildren) {
    Widget* key = makeWidget(scene, "key", Rect(100, 100, 80, 80));
    key->setTag(7);
    key->setOpacity(120);
    key->setScale(1.5f);
    key->setRotation(30);
    Widget* mark = makeWidget(key, "mark", Rect(5, 5, 10, 10));
    mark->setLocalZOrder(3);
    key->addChild(Node::create());  // not a widget: not cloned

    Widget* copy = key->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "key");
    EXPECT_EQ(copy->getTag(), 7);
    EXPECT_EQ(copy->getPosition(), key->getPosition());
    EXPECT_EQ(copy->getContentSize(), key->getContentSize());
    EXPECT_EQ(copy->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(copy->getOpacity(), 120);
    EXPECT_EQ(copy->getScaleY(), 1.5f);
    EXPECT_EQ(copy->getRotation(), 30);
    EXPECT_TRUE(copy->isTouchEnabled());
    // One of the two children is copied, and it is a new object with its own name and order rather
    // than the original moved over.
    ASSERT_EQ(copy->getChildrenCount(), 1u);
    auto* markCopy = dynamic_cast<Widget*>(copy->getChildren().at(0));
    ASSERT_NE(markCopy, nullptr);
    EXPECT_NE(markCopy, mark);
    EXPECT_EQ(markCopy->getName(), "mark");
    EXPECT_EQ(markCopy->getLocalZOrder(), 3);

    // The copy answers touches through the listeners it was given.
    key->setVisible(false);
    // With turn and scale undone, the 80 x 80 box at (600, 300) reaches to (680, 380), and the tap
    // hits its middle.
    copy->setRotation(0);
    copy->setScale(1);
    copy->setPosition(600, 300);
    scene->addChild(copy);
    tap(640, 340);
    ticks(1);
    // The calls read "key" because the listeners name their sender and the copy carries the same
    // name; the original is hidden.
    EXPECT_EQ(takeCalls(), (Calls{"key began", "key ended", "key click"}));
}

TEST_F(WidgetTest, AWidgetMaySwitchOffItsTouchInItsCallback) {
    // A cover that gives way on the first touch: the touch it took still
    // ends normally, the next one goes to what lies below.
    Widget* below = makeWidget(scene, "below", Rect(100, 100, 100, 40));
    Widget* cover = makeWidget(scene, "cover", Rect(0, 0, 1136, 640));
    // Takes the place of the recording touch listener from makeWidget, otherwise "cover began"
    // would be logged twice.
    cover->addTouchEventListener([this, cover](Ref*, Widget::TouchEventType type) {
        calls.push_back(std::string("cover ") + (type == Widget::TouchEventType::BEGAN ? "began" : "other"));
        if (type == Widget::TouchEventType::BEGAN) cover->setTouchEnabled(false);
    });
    tap(150, 120);
    ticks(1);
    // Once the callback has switched touch off, the listener hears neither the end nor a click,
    // and the rest of this touch does not pass to `below` either.
    EXPECT_EQ(takeCalls(), (Calls{"cover began"}));
    EXPECT_FALSE(cover->isTouchEnabled());
    tap(150, 120);
    ticks(1);
    EXPECT_EQ(takeCalls(), (Calls{"below began", "below ended", "below click"}));
    EXPECT_TRUE(below->isTouchEnabled());
}

TEST_F(WidgetTest, AWidgetMayRemoveItselfInItsCallback) {
    Widget* button = makeWidget(scene, "button", Rect(100, 100, 100, 40));
    // Replaces the recording click listener, so no "button click" is expected. The widget leaves
    // its parent while its own callback is still running, and the engine has to cope with that.
    button->addClickEventListener([button](Ref*) { button->removeFromParent(); });
    tap(150, 120);
    ticks(2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(takeCalls(), (Calls{"button began", "button ended"}));
    tap(150, 120);
    ticks(1);
    EXPECT_TRUE(takeCalls().empty());
}

} // namespace
