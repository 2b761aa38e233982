#include "tests/stage/StageLayersFixture.h"
#include "tests/stage/TestStageFixture.h"

#include "foundation/GameNames.h"
#include "stage/Prop.h"
#include "stage/PropUI.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"

namespace {

// The fixture's unselected item is 80 x 60 (its background "item2.png").
constexpr float kItemWidth = 80;
constexpr float kItemHeight = 60;

// A new item in the stage's inventory, as the stage adds one.
Prop* giveItem(Stage* stage, const std::string& id, const std::string& name)
{
    PropDef def;
    def.ID = id;
    def.Resource = "key.png";
    def.Name = name;
    Prop* prop = Prop::create(def);
    stage->getModel().pushBackProp(prop);
    return prop;
}

class PropUITest : public test::TestStageTest {
protected:
    Prop* give(const std::string& id) { return giveItem(stage(), id, id); }

    std::vector<engine::Vec2> positions() const
    {
        std::vector<engine::Vec2> at;
        for (Prop* prop : stage()->getModel().getProps())
            at.push_back(prop->getPosition());
        return at;
    }

    static engine::Vec2 onScreen(Prop* prop) { return prop->getParent()->convertToWorldSpace(prop->getPosition()); }

    static size_t selectSounds()
    {
        size_t count = 0;
        for (const engine::AudioEngine::Call& call : engine::AudioEngine::getCalls())
            if (call.operation == engine::AudioEngine::Operation::PLAY && call.file == Prop::SELECT_SOUND)
                ++count;
        return count;
    }
};

} // namespace

TEST_F(PropUITest, ItemsFillARowFromTheTopLeftWhileThreeHundredTwentyPointsRemain)
{
    ASSERT_NE(enterStageWithTouch(), nullptr);
    for (int i = 0; i < 10; ++i)
        give("Item" + std::to_string(i));

    // Left 0.08 x 1136 = 90.88, top 0.91 x 640 = 582.4, gap 0.01 x 1136 =
    // 11.36. The item at 730.4 leaves 405.6 points, so the next joins the row
    // at 821.76; that one leaves 314.24, so the tenth starts the next row.
    const std::vector<engine::Vec2> at = positions();
    ASSERT_EQ(at.size(), 10u);
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(at[i].x, 90.88f + static_cast<float>(i) * (kItemWidth + 11.36f), 1e-3);
        EXPECT_FLOAT_EQ(at[i].y, 582.4f);
    }
    EXPECT_NEAR(at[8].x, 821.76f, 1e-3);
    EXPECT_FLOAT_EQ(at[9].x, 90.88f);
    EXPECT_NEAR(at[9].y, 582.4f - 11.36f - kItemHeight, 1e-3);
    for (Prop* prop : stage()->getModel().getProps())
        EXPECT_EQ(prop->getParent(), stage()->getPropUI());
}

TEST_F(PropUITest, TheRoomTestLooksAtThePreviousItemsPlaceNotAtTheItemsWidth)
{
    ASSERT_NE(enterStageWithTouch(), nullptr);
    std::vector<Prop*> items;
    for (int i = 0; i < 9; ++i)
        items.push_back(give("Item" + std::to_string(i)));
    // Selected, the eighth item (at 730.4) shows its wide panel: the ninth
    // still joins the row, right of the panel.
    items[7]->setSelected(true);
    const float panel = items[7]->getSize().width;
    ASSERT_GT(panel, kItemWidth);
    EXPECT_NEAR(items[8]->getPositionX(), 730.4f + panel + 11.36f, 1e-3);
    EXPECT_FLOAT_EQ(items[8]->getPositionY(), 582.4f);
}

TEST_F(PropUITest, TheLayoutFollowsTheVisibleSizeOfTheMoment)
{
    useScreen(1024, 768); // 853.3 x 640
    ASSERT_NE(enterStageWithTouch(), nullptr);
    for (int i = 0; i < 7; ++i)
        give("Item" + std::to_string(i));
    const float width = director()->getVisibleSize().width;
    const float left = 0.08f * width;
    const float gap = 0.01f * width;
    const std::vector<engine::Vec2> at = positions();
    // 68.3, 156.8, 245.4, 333.9, 422.4, 510.9 (leaves 342.4): the seventh
    // item joins at 599.5.
    EXPECT_NEAR(at[6].x, left + 6 * (kItemWidth + gap), 1e-3);
    EXPECT_FLOAT_EQ(at[6].y, 582.4f);
    give("Item7"); // 599.5 leaves 253.9: a new row
    EXPECT_NEAR(positions()[7].x, left, 1e-3);
    EXPECT_NEAR(positions()[7].y, 582.4f - gap - kItemHeight, 1e-3);
}

TEST_F(PropUITest, TappingSelectsDeselectsAndKeepsAtMostOneItemSelected)
{
    TestStage* entered = enterStageWithTouch();
    Prop* first = give("First");
    Prop* second = give("Second");
    engine::AudioEngine::clearCalls();

    tap(onScreen(first));
    EXPECT_TRUE(first->selected);
    EXPECT_EQ(selectSounds(), 1u);
    tap(onScreen(first));
    EXPECT_FALSE(first->selected);
    EXPECT_EQ(selectSounds(), 1u);

    tap(onScreen(first));
    tap(onScreen(second));
    EXPECT_FALSE(first->selected);
    EXPECT_TRUE(second->selected);
    EXPECT_TRUE(entered->touchedObjects.empty());
    EXPECT_EQ(entered->probe().inventory.size(), 2u);
    EXPECT_TRUE(entered->probe().inventory[1].selected);
}

TEST_F(PropUITest, AnEmptyBarLetsEveryTouchThrough)
{
    TestStage* entered = enterStageWithTouch();
    entered->getPropUI()->refreshProps();
    tap(engine::Vec2(90.88f, 582.4f)); // where a first item would sit
    EXPECT_EQ(entered->touchLight()->getPosition(), engine::Vec2(90.88f, 582.4f));
    EXPECT_GT(entered->touchLight()->getOpacity(), 0);
}

TEST_F(PropUITest, AnItemPostedFromAnotherParentMovesIntoTheBar)
{
    TestStage* entered = enterStageWithTouch();
    PropDef def;
    def.ID = "Found";
    def.Resource = "key.png";
    Prop* found = Prop::create(def);
    entered->getCurScene()->addChild(found);
    entered->getModel().pushBackProp(found);
    EXPECT_EQ(found->getParent(), entered->getPropUI());
    EXPECT_EQ(found->getPosition(), engine::Vec2(90.88f, 582.4f));

    // Anything else posted under that name is ignored.
    engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_GET_PROP,
                                                               engine::StringObject::create("Found"));
    engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_GET_PROP);
    EXPECT_EQ(entered->getPropUI()->getChildrenCount(), 1u);
}

TEST_F(PropUITest, AUsedItemsGapClosesWhenItsUseIsPosted)
{
    ASSERT_NE(enterStageWithTouch(), nullptr);
    give("First");
    Prop* second = give("Second");
    Prop* third = give("Third");
    // As a use takes an item out: silently off the list, then the post.
    second->retain();
    stage()->getModel().eraseProp(second);
    EXPECT_NEAR(third->getPositionX(), 90.88f + 2 * (kItemWidth + 11.36f), 1e-3);
    engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_USE_PROP, second);
    second->release();
    ASSERT_EQ(positions().size(), 2u);
    EXPECT_NEAR(third->getPositionX(), 90.88f + kItemWidth + 11.36f, 1e-3);

    // Used up by id from the middle: the bar hears of it once the item is
    // off the list, and the gap closes at once.
    Prop* fourth = give("Fourth");
    give("Fifth");
    stage()->getModel().eraseProp("Fourth");
    EXPECT_EQ(fourth->getParent(), nullptr);
    const std::vector<engine::Vec2> at = positions();
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[2].x, 90.88f + 2 * (kItemWidth + 11.36f), 1e-3);
}

namespace {

// The bar under the game's own heads-up layer, whose pause and hint buttons
// hold the screen's top right corner.
class PropUIUnderHudTest : public test::StageLayersTest {
protected:
    Prop* give(const std::string& id) { return giveItem(stage(), id, id + " with a name that widens its panel"); }

    // Items whose box meets a heads-up button's.
    std::vector<std::string> itemsUnderTheHud() const
    {
        std::vector<std::string> under;
        const std::vector<engine::Rect> buttons = hudOf(stage())->getButtonBoxes();
        for (Prop* item : stage()->getModel().getProps()) {
            const engine::Rect box = item->getParent()->getNodeToWorldTransform().applyToRect(item->getShownBox());
            for (const engine::Rect& button : buttons)
                if (box.intersectsRect(button))
                    under.push_back(item->def.ID);
        }
        return under;
    }
};

} // namespace

TEST_F(PropUIUnderHudTest, ARowEndsBeforeTheHeadsUpCornerWhereTheRoomTestWouldRunUnderIt)
{
    // 1280 x 800 shows 1024 x 640: the room test alone keeps the seventh
    // item in the first row, under the hint button.
    useScreen(1280, 800);
    ASSERT_NE(enterStageWithTouch(), nullptr);
    ASSERT_EQ(hudOf(stage())->getButtonBoxes().size(), 2u);
    const float width = director()->getVisibleSize().width;
    const float left = 0.08f * width;
    const float gap = 0.01f * width;
    std::vector<Prop*> items;
    for (int i = 0; i < 10; ++i)
        items.push_back(give("Item" + std::to_string(i)));
    const engine::Size size = items[0]->getSize();

    size_t wrapped = 0;
    while (wrapped < items.size() && items[wrapped]->getPositionY() == items[0]->getPositionY())
        ++wrapped;
    ASSERT_GT(wrapped, 1u);
    ASSERT_LT(wrapped, items.size());
    // The first row keeps its start, gap and order; the next starts under
    // it though the item before had room by the 320-point test.
    for (size_t i = 0; i < wrapped; ++i)
        EXPECT_NEAR(items[i]->getPositionX(), left + static_cast<float>(i) * (size.width + gap), 1e-3) << i;
    EXPECT_GE(width - items[wrapped - 1]->getPositionX(), 320);
    EXPECT_FLOAT_EQ(items[wrapped]->getPositionX(), left);
    EXPECT_NEAR(items[wrapped]->getPositionY(), items[0]->getPositionY() - gap - size.height, 1e-3);
    EXPECT_EQ(itemsUnderTheHud(), std::vector<std::string>());

    // A wide selected panel pushes the row along: it still ends in time.
    for (Prop* item : items) {
        SCOPED_TRACE(item->def.ID);
        item->setSelected(true);
        EXPECT_EQ(itemsUnderTheHud(), std::vector<std::string>());
        item->setSelected(false);
    }
}
