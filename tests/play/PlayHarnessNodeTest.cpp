// Node taps through the harness: nodes that are no widgets, heard by the
// listener of a node they lie in, such as a guide page's hole.

#include "PlayTestFixture.h"

#include "tests/foundation/FoundationTestFixture.h"

#include "foundation/GameNames.h"
#include "stage/GuideUI.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Layer.h"

#include <cstdio>
#include <functional>

using namespace engine;

namespace {

using test::PlayTest;

class PlayHarnessNodeTest : public PlayTest {
protected:
    // A layer whose own listener takes and swallows every touch, writing
    // "<name> began (x, y)", "<name> ended" or "<name> cancelled" to `heard`.
    Layer* listeningLayer(Node* parent, const std::string& name, int z)
    {
        Layer* layer = Layer::create();
        layer->setName(name);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this, name](Touch* touch, Event*) {
            char text[64];
            std::snprintf(text, sizeof text, " began (%.0f, %.0f)", touch->getLocation().x, touch->getLocation().y);
            heard.push_back(name + text);
            return true;
        };
        listener->onTouchEnded = [this, name](Touch*, Event*) { heard.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { heard.push_back(name + " cancelled"); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
        parent->addChild(layer, z);
        return layer;
    }

    // A plain node covering `box` in its parent.
    static Node* spot(Node* parent, const std::string& name, const Rect& box)
    {
        Node* node = Node::create();
        node->setName(name);
        node->setAnchorPoint(Vec2::ZERO);
        node->setContentSize(box.size);
        node->setPosition(box.origin);
        parent->addChild(node);
        return node;
    }

    std::vector<std::string> heard;
};

TEST_F(PlayHarnessNodeTest, AGuidePageClosesOnATapOfItsHiddenHoleOnEveryScreen)
{
    for (const Size& frame : {Size(1136, 640), Size(2340, 1080)}) {
        PlaySettings settings;
        settings.frameSize = frame;
        settings.resourceRoot = test::testResourceDir("stage");
        start(settings);
        int posts = 0;
        Node* key = Node::create();
        key->retain();
        NotificationCenter::getInstance()->addObserver(key, [&](Ref*) { ++posts; }, NOTIFACATION_GUIDE);
        GuideUI* guide = GuideUI::create("guide_test.csb", "Go", false);
        ASSERT_NE(guide, nullptr);
        screen->addChild(guide);
        // Held here so that it can still be asked about once it closed.
        guide->retain();

        EXPECT_TRUE(harness().tapNode("Mask")) << harness().getFailure();
        EXPECT_EQ(posts, 1) << frame.width;
        EXPECT_EQ(guide->getParent(), nullptr) << frame.width;
        guide->release();
        NotificationCenter::getInstance()->removeAllObservers(key);
        key->release();
    }
}

TEST_F(PlayHarnessNodeTest, TheTopMostNodeIsTappedAndHeardByTheNearestListenerAbove)
{
    Layer* low = listeningLayer(screen, "Low", 1);
    spot(low, "Spot", Rect(100, 100, 40, 40));
    Layer* high = listeningLayer(screen, "High", 2);
    // Hidden itself, like a hole's mask, yet in a page on show; the
    // listener is that of the page, two levels up.
    spot(spot(high, "Holder", Rect(0, 0, 1136, 640)), "Spot", Rect(500, 300, 60, 20))->setVisible(false);
    // In a layer that is not on show: never a candidate (it has no
    // listener, so tapping it would be refused).
    Node* hidden = spot(screen, "Hidden", Rect(0, 0, 1136, 640));
    spot(hidden, "Spot", Rect(800, 400, 40, 40));
    hidden->setLocalZOrder(3);
    hidden->setVisible(false);

    ASSERT_TRUE(harness().tapNode("Spot")) << harness().getFailure();
    EXPECT_EQ(heard, (std::vector<std::string>{"High began (530, 310)", "High ended"}));
}

TEST_F(PlayHarnessNodeTest, ANodeThatCannotBeTappedIsRefusedWithTheReasonAndNothingIsTouched)
{
    const struct {
        const char* name;
        std::function<void()> build;
        const char* failure;
    } cases[] = {
        {"missing", [] {}, "tapNode Spot (at 0.00 s): no node named 'Spot' is on show\n"},
        {"off screen",
         [this] { spot(listeningLayer(screen, "Page", 1), "Spot", Rect(1200, 300, 40, 40)); },
         "tapNode Spot (at 0.00 s): the node Screen/Page/Spot (Node) (heard by Screen/Page (Layer)) is off screen: "
         "its centre (1220.0, 320.0) is at frame pixel (1220.0, 320.0), outside the 1136 x 640 frame"},
        {"no listener", [this] { spot(screen, "Spot", Rect(100, 100, 40, 40)); },
         "tapNode Spot (at 0.00 s): the node Screen/Spot (Node) has no touch listener, nor has any node it lies in"},
        {"paused",
         [this] {
             Layer* page = listeningLayer(screen, "Page", 1);
             spot(page, "Spot", Rect(100, 100, 40, 40));
             page->pause();
         },
         "tapNode Spot (at 0.00 s): the node Screen/Page/Spot (Node) (heard by Screen/Page (Layer)) takes no touch "
         "now: it is paused"},
        {"shield above",
         [this] {
             spot(listeningLayer(screen, "Page", 1), "Spot", Rect(100, 100, 40, 40));
             makeWidget(screen, "ShieldPanel", Rect(0, 0, 1136, 640), 2);
         },
         "tapNode Spot (at 0.00 s): the touch at frame pixel (120.0, 520.0) would be taken by Screen/ShieldPanel "
         "(Widget) before the node Screen/Page/Spot (Node) (heard by Screen/Page (Layer))"},
        {"layer above takes it",
         [this] {
             spot(listeningLayer(screen, "Page", 1), "Spot", Rect(100, 100, 40, 40));
             listeningLayer(screen, "Cover", 2);
         },
         "tapNode Spot (at 0.00 s): the touch at frame pixel (120.0, 520.0) was taken by Screen/Cover (Layer) "
         "before the node Screen/Page/Spot (Node) (heard by Screen/Page (Layer)); it was cancelled"},
    };
    for (const auto& c : cases) {
        start(PlaySettings());
        heard.clear();
        calls.clear();
        c.build();
        PlayHarness harness;
        EXPECT_FALSE(harness.tapNode("Spot")) << c.name;
        EXPECT_EQ(harness.getFailure().rfind(c.failure, 0), 0u) << c.name << ": " << harness.getFailure();
        // At most the taker's touch, cancelled: nothing heard an end.
        for (const std::string& line : heard)
            EXPECT_EQ(line.find("ended"), std::string::npos) << c.name << ": " << line;
        EXPECT_EQ(heard.size() % 2, 0u) << c.name;
        EXPECT_TRUE(calls.empty()) << c.name;
    }
}

} // namespace
