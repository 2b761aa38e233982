/*
 * Drives the panel with the rate, more-games and follow buttons through taps and keys, and checks
 * sounds, texts, opened links and what reaches the screen below. openPanel() puts a panel on the
 * fixture's screen, and the tests then act on its children by name. Link buttons leave the panel
 * open; only the close button and the back key end it.
 */
#include "services/ContinueUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "tests/services/OffersTestFixture.h"

namespace {

// The links of the default link settings.
const char* const kDeveloperPage = "https://store.zarbo.example/store/apps/dev?id=Zarbo+Games";
const char* const kSocialPage = "https://social.zarbo.example/zarbo-games";

class ContinueUITest : public test::OffersTest {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value; a null panel
    // is handed back, and callers must check it before use.
    ContinueUI* openPanel()
    {
        ContinueUI* panel = ContinueUI::create();
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr)
            screen()->addChild(panel, UIHelper::TOP_Z_ORDER);
        settle();
        return panel;
    }
};

} // namespace

TEST_F(ContinueUITest, OpensWithItsSoundAndTexts)
{
    ContinueUI* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(timesPlayed("ui_open.mp3"), 1);
    auto* title = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(panel, "TitleText"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), TextMgr::VALUE("TID_CONTINUE_TITLE_TEXT"));
    const std::pair<const char*, const char*> titles[] = {{"RateBT", "TID_CONTINUE_RATE_BT"},
                                                          {"MoreGameBT", "TID_CONTINUE_MOREGAME_BT"},
                                                          {"GuanzhuOkBT", "TID_CONTINUE_FOLLOW_BT"}};
    for (const auto& [name, tid] : titles) {
        auto* button = dynamic_cast<engine::ui::Button*>(UIHelper::getChild(panel, name));
        ASSERT_NE(button, nullptr) << name;
        // If a text were missing, both sides of the next comparison could be empty and still
        // match.
        EXPECT_FALSE(TextMgr::VALUE(tid).empty());
        EXPECT_EQ(button->getTitleText(), TextMgr::VALUE(tid));
    }
}

TEST_F(ContinueUITest, EachLinkButtonOpensItsLinkEveryTimeAndLeavesThePanelOpen)
{
    ContinueUI* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    const std::pair<const char*, std::string> buttons[] = {
        {"RateBT", "market://details?id=com.zarbo.test"},
        {"MoreGameBT", kDeveloperPage},
        {"GuanzhuOkBT", kSocialPage},
    };
    std::vector<std::string> expected;
    for (const auto& [name, link] : buttons) {
        // The second press shows that a button still works after its first use. Three buttons
        // pressed twice give the six links and six tap sounds expected below.
        for (int press = 0; press < 2; ++press) {
            tapNode(panel, name);
            settle();
            expected.push_back(link);
        }
    }
    EXPECT_EQ(openedLinks(), expected);
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), 6);
    EXPECT_EQ(openDialog<ContinueUI>(), panel);
    // Unlike the rate offer, the links leave the key-value store alone.
    EXPECT_EQ(store()->getStringForKey("KEY_RATE_ENABLE", "unset"), "unset");
}

TEST_F(ContinueUITest, TheCloseButtonAndTheBackKeyCloseWithTheirSound)
{
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        // Sounds add up across both passes; without this the second pass would count two closing
        // sounds.
        engine::AudioEngine::clearCalls();
        ContinueUI* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        if (byBackKey)
            pressBack();
        else
            tapNode(panel, "CloseBT");
        EXPECT_EQ(openDialog<ContinueUI>(), nullptr);
        EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
        // The key that closes the panel must not also act on the screen below.
        EXPECT_EQ(backKeysBelow(), 0);
        EXPECT_TRUE(openedLinks().empty());
        settle();
    }
}

TEST_F(ContinueUITest, NoKeyReachesTheMapWhileThePanelIsOpen)
{
    ContinueUI* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    int keysBelow = 0;
    // Listens on the screen, the panel's parent. With scene graph priority the node drawn in front
    // gets the event first, so the panel can stop it before this listener runs.
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [&keysBelow](engine::KeyCode, engine::Event*) { ++keysBelow; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, screen());
    // False means released, which is the event the listener counts. The key is not the back key,
    // so the panel must swallow it without closing.
    engine::EventKeyboard otherKey(engine::KeyCode::KEY_NONE, false);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&otherKey);
    EXPECT_EQ(keysBelow, 0);
    EXPECT_EQ(openDialog<ContinueUI>(), panel);
    tapAt(engine::Vec2(5, 5));  // the panel's shield
    EXPECT_EQ(touchesBelow(), 0);
}
