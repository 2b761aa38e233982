// The inventory bar at its fullest, on every frame and in both languages:
// each item can be selected by a touch, a guide page's hole over it can be
// touched, and none lies under a heads-up button; also once an item has
// been used up from the middle of the bar.
//
// The most items a stage can hold at once is 10, in stage 25: the four cut
// crystals (kept to the end), the controller, props 2 and 3 (out once the
// gravity turns), the hammer (kept unused), the fire and the energy bar
// taken again from the socket the fire's cabinet opened. Its walkthrough
// holds 9 at most, no other one more than 6.

#include "GameStagePlayFixture.h"
#include "PlayFrames.h"

#include "stage/GameUI.h"
#include "stage/GuideUI.h"

#include <ostream>
#include <vector>

namespace {

const char* const kFullestBag[] = {"BlueCrystalCutOver", "VioletCrystalCutOver", "RedCrystalCutOver",
                                   "GreenCrystalCutOver", "Controller",          "Prop2",
                                   "Prop3",               "Hammer",              "Fire",
                                   "EnergyBar"};
// Handed to the guard robot from the middle of the bar, by its id.
constexpr const char* kUsedFromTheMiddle = "Controller";
// The page stage 3's guide puts over an item.
constexpr const char* kItemGuidePage = "guide_4.csb";

struct Screen {
    test::PlayFrame frame;
    test::PlayLanguage language;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << test::playFrameName(screen.frame, screen.language); }

std::vector<Screen> everyScreen()
{
    std::vector<Screen> screens;
    for (const test::PlayFrame& frame : test::PLAY_FRAMES)
        for (const test::PlayLanguage& language : test::PLAY_LANGUAGES)
            screens.push_back(Screen{frame, language});
    return screens;
}

class InventoryBarPlayTest : public test::GameStagePlayTest<>, public testing::WithParamInterface<Screen> {
protected:
    InventoryBarPlayTest() : GameStagePlayTest(25) {}

    void SetUp() override
    {
        PlaySettings settings =
            test::gameStageSettings(engine::Size(GetParam().frame.width, GetParam().frame.height));
        settings.language = GetParam().language.type;
        ASSERT_NO_FATAL_FAILURE(enterStage(settings));
        // Past the opening; the heads-up buttons have come to rest.
        ASSERT_TRUE(settle()) << harness().getFailure();
    }

    // The world boxes of the heads-up buttons as they stand.
    std::vector<engine::Rect> headsUpButtons() const
    {
        std::vector<engine::Rect> boxes;
        for (const char* name : {GameUI::PAUSE_BUTTON, GameUI::HINT_BUTTON}) {
            const engine::Node* button = UIHelper::getChild(stage, name);
            if (button != nullptr)
                boxes.push_back(button->getParent()->getNodeToWorldTransform().applyToRect(button->getBoundingBox()));
        }
        return boxes;
    }

    // Items whose look on show meets a heads-up button.
    std::vector<std::string> itemsUnderTheHud() const
    {
        std::vector<std::string> under;
        const std::vector<engine::Rect> buttons = headsUpButtons();
        for (Prop* item : stage->getModel().getProps()) {
            const engine::Rect box = item->getParent()->getNodeToWorldTransform().applyToRect(item->getShownBox());
            for (const engine::Rect& button : buttons)
                if (box.intersectsRect(button))
                    under.push_back(item->def.ID);
        }
        return under;
    }

    // A guide page with its hole over the item, as stage 3 opens one.
    void openGuideOver(const Prop* item)
    {
        GuideUI* page = GuideUI::create(kItemGuidePage, "", false);
        ASSERT_NE(page, nullptr);
        stage->addChild(page);
        page->setStencilPostion(page->convertToNodeSpace(item->getParent()->convertToWorldSpace(item->getPosition())));
    }

    // Every item selected in turn by a touch, with nothing under the HUD
    // whichever is selected, and a guide page's hole over each touched.
    void checkEveryItem()
    {
        ASSERT_EQ(headsUpButtons().size(), 2u);
        EXPECT_EQ(itemsUnderTheHud(), std::vector<std::string>());
        std::vector<std::string> ids;
        for (const Prop* item : stage->getModel().getProps())
            ids.push_back(item->def.ID);
        for (const std::string& id : ids) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(play("select " + id)) << harness().getFailure();
            EXPECT_TRUE(stage->getModel().isPropActive(id));
            EXPECT_EQ(itemsUnderTheHud(), std::vector<std::string>());
        }
        stage->getModel().getProp(ids.back())->setSelected(false);
        const int masks = test::nodesNamed("Mask");
        for (const std::string& id : ids) {
            SCOPED_TRACE(id + "'s guide page");
            ASSERT_NO_FATAL_FAILURE(openGuideOver(stage->getModel().getProp(id)));
            ASSERT_TRUE(play("tapNode Mask")) << harness().getFailure();
            EXPECT_EQ(test::nodesNamed("Mask"), masks) << "the page did not close";
        }
    }
};

TEST_P(InventoryBarPlayTest, EveryItemOfTheFullestBagCanBeTouchedAndNoneLiesUnderTheHud)
{
    for (const char* id : kFullestBag)
        ASSERT_NO_FATAL_FAILURE(giveProp(id));
    ASSERT_EQ(stage->getModel().getProps().size(), std::size(kFullestBag));
    {
        SCOPED_TRACE("the fullest bag");
        checkEveryItem();
    }

    // The gap closes: the items after it move up one place.
    const Prop* after = stage->getModel().getProp("Prop2");
    const engine::Vec2 usedPlace = stage->getModel().getProp(kUsedFromTheMiddle)->getPosition();
    stage->getModel().eraseProp(kUsedFromTheMiddle);
    ASSERT_EQ(stage->getModel().getProp(kUsedFromTheMiddle), nullptr);
    EXPECT_FLOAT_EQ(after->getPositionX(), usedPlace.x);
    EXPECT_FLOAT_EQ(after->getPositionY(), usedPlace.y);
    SCOPED_TRACE("one used up from the middle");
    checkEveryItem();
}

INSTANTIATE_TEST_SUITE_P(EveryFrameAndLanguage, InventoryBarPlayTest, testing::ValuesIn(everyScreen()),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return test::playFrameName(info.param.frame, info.param.language);
                         });

} // namespace
