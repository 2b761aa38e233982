#include "services/RateUI.h"

#include "engine/base/Clock.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

#include "tests/services/OffersTestFixture.h"

namespace {

constexpr int64_t kStart = 1767225600;  // the fixture's simulated time
constexpr int kDialogZOrder = UIHelper::TOP_Z_ORDER;
// The maker's developer page of the default link settings.
const char* const kDeveloperPage = "https://store.zarbo.example/store/apps/dev?id=Zarbo+Games";

class RateUITest : public test::OffersTest {
protected:
    bool showAt(int64_t time, engine::Node* backdrop = nullptr)
    {
        engine::Clock::setWallSeconds(time);
        return RateUI::show(screen(), backdrop, kDialogZOrder);
    }

    // Shows a dialog (arming the offer first) and lets it open.
    RateUI* openRate()
    {
        EXPECT_FALSE(showAt(kStart));
        EXPECT_TRUE(showAt(kStart + 86401));
        settle();
        return openDialog<RateUI>();
    }

    static engine::Node* page(RateUI* dialog, const char* name) { return UIHelper::getChild(dialog, name); }
    static bool isArmed() { return store()->getBoolForKey(RateUI::KEY_ENABLE, false); }
    static double lastTime() { return store()->getDoubleForKey(RateUI::KEY_LAST_TIME, -1); }
};

std::string appRatingLink()
{
    return "market://details?id=com.zarbo.test";
}

} // namespace

TEST_F(RateUITest, ANewVersionArmsTheOfferWhichShowsOnlyOnceADayHasFullyPassed)
{
    EXPECT_FALSE(showAt(kStart));  // armed just now
    EXPECT_EQ(store()->getStringForKey(RateUI::KEY_VERSION), "1.0");
    EXPECT_TRUE(isArmed());
    EXPECT_EQ(lastTime(), kStart);

    EXPECT_FALSE(showAt(kStart + 86400));
    EXPECT_EQ(screen()->getChildrenCount(), 0u);
    EXPECT_TRUE(showAt(kStart + 86401));
    RateUI* dialog = openDialog<RateUI>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), kDialogZOrder);
    EXPECT_EQ(lastTime(), kStart + 86401);  // each showing restarts the clock
    dialog->removeFromParent();

    EXPECT_FALSE(showAt(kStart + 86401 + 86400));
    EXPECT_TRUE(showAt(kStart + 86401 + 86401));
    ASSERT_NE(openDialog<RateUI>(), nullptr);
    openDialog<RateUI>()->removeFromParent();

    // Rating disarms the offer until the next version, which arms it afresh.
    RateUI::rateGame();
    EXPECT_FALSE(isArmed());
    EXPECT_FALSE(showAt(kStart + 5 * 86401));
    hostAnswers().answers.versionName = "1.1";
    EXPECT_FALSE(showAt(kStart + 6 * 86401));
    EXPECT_TRUE(isArmed());
    EXPECT_EQ(store()->getStringForKey(RateUI::KEY_VERSION), "1.1");
    EXPECT_FALSE(showAt(kStart + 7 * 86401 - 1));
    EXPECT_TRUE(showAt(kStart + 7 * 86401));
}

TEST_F(RateUITest, WithTheRemoteAdSwitchOffNothingIsReadOrWritten)
{
    setRemoteConfig(R"({"ad_enable":"0"})");
    EXPECT_FALSE(showAt(kStart));
    EXPECT_FALSE(showAt(kStart + 10 * 86401));
    EXPECT_EQ(store()->getStringForKey(RateUI::KEY_VERSION, "unset"), "unset");
    EXPECT_EQ(lastTime(), -1);
    EXPECT_EQ(screen()->getChildrenCount(), 0u);
}

TEST_F(RateUITest, TheBackdropGoesFirstAtItsCornerAndANullOneLeavesNone)
{
    engine::LayerColor* backdrop = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200));
    EXPECT_FALSE(showAt(kStart, backdrop));
    EXPECT_TRUE(showAt(kStart + 86401, backdrop));
    RateUI* dialog = openDialog<RateUI>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(backdrop->getParent(), dialog);
    EXPECT_EQ(dialog->getChildren().at(0), backdrop);
    EXPECT_EQ(backdrop->getAnchorPoint(), engine::Vec2(0, 0));
    dialog->removeFromParent();

    RateUI* bare = RateUI::create(nullptr);
    ASSERT_NE(bare, nullptr);
    // The content node and the three pages.
    EXPECT_EQ(bare->getChildrenCount(), 4u);
    EXPECT_EQ(dynamic_cast<engine::LayerColor*>(bare->getChildren().at(0)), nullptr);
}

TEST_F(RateUITest, TheAskPageNamesTheGameAndItsButtonsOnlySwitchPages)
{
    RateUI* dialog = openRate();
    ASSERT_NE(dialog, nullptr);
    engine::Node* ask = page(dialog, RateUI::ASK_PAGE);
    engine::Node* rate = page(dialog, RateUI::RATE_PAGE);
    engine::Node* feedback = page(dialog, RateUI::FEEDBACK_PAGE);
    ASSERT_TRUE(ask && rate && feedback);
    EXPECT_TRUE(ask->isVisible());
    EXPECT_FALSE(rate->isVisible());
    EXPECT_FALSE(feedback->isVisible());

    auto* question = dynamic_cast<engine::Label*>(ask->getChildren().at(0));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getString(), "Do you enjoy Zarbo's Great Escape?");

    tapNode(ask, "TID_RATE_HAPPY");
    EXPECT_FALSE(ask->isVisible());
    EXPECT_TRUE(rate->isVisible());
    EXPECT_EQ(openDialog<RateUI>(), dialog);
    EXPECT_TRUE(openedLinks().empty());

    ask->setVisible(true);
    rate->setVisible(false);
    settle();
    tapNode(ask, "TID_RATE_UNHAPPY");
    EXPECT_FALSE(ask->isVisible());
    EXPECT_TRUE(feedback->isVisible());
    EXPECT_EQ(openDialog<RateUI>(), dialog);
    EXPECT_TRUE(openedLinks().empty());
}

TEST_F(RateUITest, EachWayOutClosesAndOnlyTheStoreLinksDisarm)
{
    struct Case {
        const char* answer;  // on the ask page; "" for the close button
        const char* button;
        std::vector<std::string> links;
        bool staysArmed;
    };
    const Case cases[] = {
        {"TID_RATE_HAPPY", "TID_RATE_RATE", {appRatingLink()}, false},
        {"TID_RATE_HAPPY", "TID_RATE_CHG_PLAY", {kDeveloperPage}, false},
        {"TID_RATE_HAPPY", "TID_RATE_LATER", {}, true},
        {"TID_RATE_UNHAPPY", "TID_RATE_FEEDBACK", {appRatingLink()}, false},
        {"TID_RATE_UNHAPPY", "TID_RATE_CHG_PLAY", {kDeveloperPage}, false},
        {"TID_RATE_UNHAPPY", "TID_RATE_NO_THANKS", {}, true},
        {"", RateUI::CLOSE_BUTTON, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " then " + c.button);
        store()->setStringForKey(RateUI::KEY_VERSION, "");
        registry().clearCalls();
        RateUI* dialog = openRate();
        ASSERT_NE(dialog, nullptr);
        if (*c.answer != '\0') {
            tapNode(page(dialog, RateUI::ASK_PAGE), c.answer);
            settle();
        }
        engine::Node* shown = nullptr;
        for (const char* name : {RateUI::ASK_PAGE, RateUI::RATE_PAGE, RateUI::FEEDBACK_PAGE})
            if (page(dialog, name)->isVisible())
                shown = page(dialog, name);
        tapNode(*c.answer != '\0' ? shown : dialog, c.button);
        EXPECT_EQ(openDialog<RateUI>(), nullptr);
        EXPECT_EQ(openedLinks(), c.links);
        EXPECT_EQ(isArmed(), c.staysArmed);
        settle();
    }
}

TEST_F(RateUITest, TheDialogTakesStrayTouchesButNoKeys)
{
    RateUI* dialog = openRate();
    ASSERT_NE(dialog, nullptr);
    tapAt(engine::Vec2(5, 5));
    EXPECT_EQ(touchesBelow(), 0);
    pressBack();
    EXPECT_EQ(backKeysBelow(), 1);
    EXPECT_EQ(openDialog<RateUI>(), dialog);
}
