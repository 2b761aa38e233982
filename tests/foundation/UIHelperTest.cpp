/*
 * Runs the UI helpers against a live scene and the packed layout files, and checks what they leave
 * in the node tree. The tree tests build small named hierarchies and compare searches, listings
 * and renumbering with the engine's child order. The timeline and tip tests load real layouts and
 * advance them frame by frame with tick(), so their results depend on exact frame counts. The last
 * test drives no frames: it sets the process time zone and wall clock, then asks whether the
 * holiday window is open.
 */
#include "foundation/UIHelper.h"

#include "engine/base/Clock.h"
#include "engine/nodes/Node.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include "tests/foundation/UITestFixture.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using UIHelperTest = test::UITest;

// Without a parent the node stays detached. With one, zOrder ranks ahead of the order of the calls
// when siblings are placed, and nodes of equal zOrder keep the order they were added in.
engine::Node* named(const std::string& name, engine::Node* parent = nullptr, int zOrder = 0)
{
    engine::Node* node = engine::Node::create();
    node->setName(name);
    if (parent != nullptr)
        parent->addChild(node, zOrder);
    return node;
}

// Comparing names rather than pointers makes a failed expectation print a readable list.
// Duplicates are kept, so two nodes named B show up twice.
std::vector<std::string> namesOf(const std::vector<engine::Node*>& nodes)
{
    std::vector<std::string> names;
    for (engine::Node* node : nodes)
        names.push_back(node->getName());
    return names;
}

} // namespace

// Root's children sort to C (-1), A (0), B (0). Going down before going sideways gives C, its
// child D, A, A's child B, and last Root's own B.
TEST_F(UIHelperTest, ChildrenAreListedDepthFirstInChildOrder)
{
    engine::Node* root = named("Root");
    engine::Node* first = named("A", root);
    named("B", first);               // a grandchild named B
    named("B", root);                // a child named B, after A
    engine::Node* late = named("C", root, -1);  // drawn first: first in child order
    named("D", late);

    std::vector<engine::Node*> all;
    // Six nodes exist but five are listed, because the starting node is not part of its own
    // result.
    UIHelper::getChildren(root, all);
    EXPECT_EQ(namesOf(all), (std::vector<std::string>{"C", "D", "A", "B", "B"}));

    // The grandchild under A comes before the second child B.
    EXPECT_EQ(UIHelper::getChild(root, "B"), first->getChildren().at(0));
    // D hangs under C, so finding it shows that the search goes below the direct children. The
    // result is dereferenced at once, so a miss here would crash rather than fail an expectation.
    EXPECT_EQ(UIHelper::getChild(root, "D")->getParent(), late);
    // The root itself never counts; unknown and empty names find nothing.
    EXPECT_EQ(UIHelper::getChild(root, "Root"), nullptr);
    EXPECT_EQ(UIHelper::getChild(root, "E"), nullptr);
    // Names are matched case-sensitively: neither B answers to "b".
    EXPECT_EQ(UIHelper::getChild(root, "b"), nullptr);
    // A null root is allowed input and finds nothing.
    EXPECT_EQ(UIHelper::getChild(nullptr, "B"), nullptr);
}

TEST_F(UIHelperTest, TwoChildrenOfOneNameGiveTheEarlierInChildOrder)
{
    engine::Node* root = named("Root");
    engine::Node* added = named("Twin", root, 5);
    engine::Node* below = named("Twin", root, 2);  // added later, drawn earlier
    EXPECT_EQ(UIHelper::getChild(root, "Twin"), below);
    // Moving this node from 2 to 9 puts it behind the twin at 5. The second lookup must follow the
    // current child order, not the one seen by the first lookup.
    root->reorderChild(below, 9);
    EXPECT_EQ(UIHelper::getChild(root, "Twin"), added);
}

// The starting orders 7, -3, 7 sort to B, A, C, where A and C tie and keep the order they were
// added in. Numbering that sequence gives 10, 20 and 30.
TEST_F(UIHelperTest, ReorderGivesTensInChildOrder)
{
    engine::Node* root = named("Root");
    engine::Node* a = named("A", root, 7);
    engine::Node* b = named("B", root, -3);
    engine::Node* c = named("C", root, 7);
    UIHelper::reorder(root);
    EXPECT_EQ(b->getLocalZOrder(), 10);
    EXPECT_EQ(a->getLocalZOrder(), 20);
    EXPECT_EQ(c->getLocalZOrder(), 30);
    // Listing the children again shows that renumbering changes the numbers but not the sequence.
    std::vector<engine::Node*> order;
    UIHelper::getChildren(root, order);
    EXPECT_EQ(namesOf(order), (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(UIHelperTest, ActionTimelinesPlayTheWholeFileOrOneAnimation)
{
    // An empty animation name selects the whole file, from frame 0 to its duration.
    engine::Timeline* whole = UIHelper::createActionTimeline("layer_weixintips.csb", "", false);
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(whole->isPlaying());
    EXPECT_FALSE(whole->isLooping());
    EXPECT_EQ(whole->getStartFrame(), 0);
    EXPECT_EQ(whole->getEndFrame(), whole->getDuration());

    // The timeline advances only through the director's ticks, so it has to run on a node inside
    // the running scene.
    engine::Node* node = engine::SceneReader::getInstance()->createNode("layer_weixintips.csb");
    scene()->addChild(node);
    node->runAction(whole);
    // One tick more than the duration. A timeline that does not loop must then rest on its last
    // frame instead of wrapping back to the start.
    tick(whole->getDuration() + 1);
    EXPECT_FALSE(whole->isPlaying());
    EXPECT_EQ(whole->getCurrentFrame(), whole->getDuration());

    engine::Timeline* looped = UIHelper::createActionTimeline("node_chapter_zarbo_animation.csb", "Laugh", true);
    ASSERT_NE(looped, nullptr);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_TRUE(looped->isLooping());
    // A start after frame 0 shows that the named section was chosen, since a whole-file timeline
    // starts at 0.
    EXPECT_GT(looped->getStartFrame(), 0);

    // The two failures differ: an unknown animation name is logged but still gives a timeline,
    // while a missing file gives null.
    EXPECT_NE(UIHelper::createActionTimeline("node_chapter_zarbo_animation.csb", "Nope", false), nullptr);
    EXPECT_TRUE(engine::Log::contains("no animation 'Nope'"));
    EXPECT_EQ(UIHelper::createActionTimeline("missing_file.csb", "", false), nullptr);
}

// The panel is the text plus 30 in width and 20 in height, but not smaller than the designed 320
// by 64. A text 400 wide would give a panel of 430, while "ok" leaves it at 320.
TEST_F(UIHelperTest, TheTipFitsItsTextAndRemovesItselfAtTheEndOfItsAnimation)
{
    engine::Node* parent = named("Screen", scene());
    const std::string longText(60, 'W');
    UIHelper::addTipsUI(parent, longText);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    engine::Node* tip = parent->getChildren().at(0);
    EXPECT_EQ(tip->getLocalZOrder(), UIHelper::TOP_Z_ORDER);
    EXPECT_EQ(tip->getContentSize(), engine::Director::getInstance()->getVisibleSize());

    // The cast gives null both for a missing node and for one that is not a text, so the check
    // below covers both.
    auto* text = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(tip, "NoWeixinText"));
    engine::Node* panel = UIHelper::getChild(tip, "BgPanel");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text->getString(), longText);
    const engine::Size textSize = text->getContentSize();
    // Stops here if the font sets the 60 letters too narrow, because the plus-30 rule shows only
    // above the designed width.
    ASSERT_GT(textSize.width + 30, 320);  // wider than the panel as designed
    EXPECT_FLOAT_EQ(panel->getContentSize().width, textSize.width + 30);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, std::max(64.0f, textSize.height + 20));
    // The node around the panel grows with it, and panel and text both move to half the new width
    // to stay centred.
    EXPECT_EQ(panel->getParent()->getContentSize(), panel->getContentSize());
    EXPECT_FLOAT_EQ(panel->getPositionX(), panel->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(text->getPositionX(), panel->getContentSize().width / 2);

    // A short text keeps the designed size.
    UIHelper::addTipsUI(parent, "ok");
    engine::Node* shortTip = parent->getChildren().at(1);
    EXPECT_FLOAT_EQ(UIHelper::getChild(shortTip, "BgPanel")->getContentSize().width, 320);

    // 121 frames of animation, then "NoWeixinEndCallBack" removes each tip.
    tick(120);
    // No tick ran between the two addTipsUI calls, so both tips are still there after frame 120
    // and both go on frame 121.
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    tick(1);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(UIHelperTest, TheHolidayWindowIsOpenStrictlyBetweenItsTwoLocalInstants)
{
    // The value is copied because a later change to the environment may invalidate the pointer
    // from getenv. The optional keeps "not set" apart from "set to an empty text".
    const char* saved = std::getenv("TZ");
    const std::optional<std::string> previousZone = saved ? std::optional<std::string>(saved) : std::nullopt;

    // The epoch counts seconds independently of any zone; the zone only decides which local date
    // and time that instant reads as.
    struct Case {
        const char* zone;
        int64_t epoch;
        bool open;
    };
    // 2016-12-01 00:00:00 in Shanghai (UTC+8) is 1480521600; 2017-02-28
    // 00:00:00 there is 1488211200.
    const Case cases[] = {
        {"Asia/Shanghai", 1480521600, false},
        {"Asia/Shanghai", 1480521601, true},
        {"Asia/Shanghai", 1488211199, true},
        {"Asia/Shanghai", 1488211200, false},
        {"Asia/Shanghai", 1767225600, false},
        // Read in UTC the window opens and closes eight hours later.
        {"UTC", 1480521601, false},
        {"UTC", 1480550400, false},
        {"UTC", 1480550401, true},
        {"UTC", 1488211200, true},
        {"UTC", 1488240000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.epoch));
        engine::Clock::setTimeZone(c.zone);
        engine::Clock::setWallSeconds(c.epoch);
        EXPECT_EQ(UIHelper::isChristmasPanelTime(), c.open);
    }

    // An unset TZ has to be removed again, as an empty value is not the same thing, and tzset
    // makes the C library reread it. The loop uses EXPECT, so a failed case still reaches this
    // restore.
    if (previousZone)
        engine::Clock::setTimeZone(*previousZone);
    else {
        ::unsetenv("TZ");
        ::tzset();
    }
}
