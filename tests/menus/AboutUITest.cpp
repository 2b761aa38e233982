/*
 * Steps an about page, opened over a fresh menu, through its timeline and checks what it shows and
 * which input it lets through. A test opens the page with one helper, runs the director's clock
 * for set times and reads the state in between, so an expectation rests on the runs before it. The
 * timeline is a four second move of the scroll view to its resting place, then a sixteen second
 * scroll of the content inside it. Tests that press link buttons run both phases first, and the
 * kept menu pointer lets them see what happened beneath the page.
 */
#include "menus/AboutUI.h"
#include "menus/EndUI.h"

#include "LinkSettings.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include "tests/menus/MainMenuTestFixture.h"

namespace {

class AboutUITest : public test::MainMenuTest {
protected:
    // The about page over a fresh menu, as the settings dialog adds it.
    AboutUI* openAbout()
    {
        m_menu = openMenu();
        // A missing menu and a missing page both come back as null, so the null check at the start
        // of a test covers either.
        if (m_menu == nullptr)
            return nullptr;
        AboutUI* about = AboutUI::create();
        if (about != nullptr)
            m_menu->addChild(about);
        return about;
    }

    static engine::ui::ScrollView* scrollViewOf(AboutUI* about)
    {
        return nodeIn<engine::ui::ScrollView>(about, "AboutScrollView");
    }

    // The middle of the scroll view's parent, where the intro move ends.
    static engine::Vec2 restingPlace(engine::ui::ScrollView* view)
    {
        const engine::Size area = view->getParent()->getContentSize();
        return engine::Vec2(area.width / 2, area.height / 2);
    }

    ManinMenu* m_menu = nullptr;
};

TEST_F(AboutUITest, TextGlidesInForFourSecondsThenScrollsToTheEndInSixteen)
{
    AboutUI* about = openAbout();
    ASSERT_NE(about, nullptr);
    engine::ui::ScrollView* view = scrollViewOf(about);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_FALSE(view->isScrollBarEnabled());
    // The offset that shows the start of the text. With a view 600 high and content 1500 high it
    // is -900, and the scroll ends at 0. It has to be negative: otherwise there is nothing to
    // scroll, and the tolerance taken from it below would not be positive.
    const float top = view->getContentSize().height - view->getInnerContainerSize().height;
    ASSERT_LT(top, 0);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, top);

    // The two runs add up to four seconds and straddle the end of the move, so both a glide that
    // is too short and one that is too long fail.
    director()->runFor(3.9);
    EXPECT_FALSE(about->isScrollStarted());
    EXPECT_NE(view->getPosition(), restingPlace(view));
    director()->runFor(0.1);
    EXPECT_EQ(view->getPosition(), restingPlace(view));
    EXPECT_TRUE(about->isScrollStarted());
    EXPECT_TRUE(view->isTouchEnabled());

    // A steady scroll: halfway after 8 s, at the end after 16 s (and the
    // frame on which the scroll starts).
    director()->runFor(8.0);
    // The tolerance is one percent of the whole way, negated because the offset is negative: 9 for
    // an offset of -900. It absorbs the frame on which the scroll starts.
    EXPECT_NEAR(view->getInnerContainerPosition().y, top / 2, -top * 0.01f);
    director()->runFor(8.0 + 1.0 / 60);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0);
    EXPECT_FALSE(view->isAutoScrolling());
    // It runs once.
    director()->runFor(20.0);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0);
}

TEST_F(AboutUITest, TouchOnTheShadeHurriesTheGlideToAFifthOfASecond)
{
    AboutUI* about = openAbout();
    ASSERT_NE(about, nullptr);
    engine::ui::ScrollView* view = scrollViewOf(about);
    ASSERT_NE(view, nullptr);
    // One second in, three seconds of the glide are left. Arriving 0.2 s after the tap therefore
    // proves that the tap shortened it.
    director()->runFor(1.0);
    tapPoint(engine::Vec2(40, 40));
    auto* shield = nodeIn<engine::ui::Widget>(about, "ShieldPanel");
    // The shield gives up its touches at once, while the scroll still waits for the shortened
    // glide to finish.
    EXPECT_FALSE(shield->isTouchEnabled());
    EXPECT_FALSE(about->isScrollStarted());
    director()->runFor(0.2);
    EXPECT_EQ(view->getPosition(), restingPlace(view));
    EXPECT_TRUE(about->isScrollStarted());
    EXPECT_TRUE(view->isAutoScrolling());
    // The shade has done its part: the menu beneath stays out of reach.
    tapPoint(engine::Vec2(40, 40));
    EXPECT_EQ(director()->getRunningScene()->getChildren().at(0), m_menu);
    EXPECT_TRUE(m_menu->isButtonsEnabled());
}

TEST_F(AboutUITest, ButtonsAndTextsFollowTheLanguage)
{
    for (engine::LanguageType language : {engine::LanguageType::CHINESE, engine::LanguageType::OTHER}) {
        const bool chinese = language == engine::LanguageType::CHINESE;
        SCOPED_TRACE(chinese ? "Chinese" : "other");
        // The language is set before the texts are reset and the page is built, so both are made
        // under the new one.
        engine::Device::setCurrentLanguage(language);
        TextMgr::reset();
        AboutUI* about = openAbout();
        ASSERT_NE(about, nullptr);
        const engine::Size inner = scrollViewOf(about)->getInnerContainerSize();
        engine::Node* twitter = nodeIn(about, "TwitterBT");
        engine::Node* facebook = nodeIn(about, "FaceBT");
        if (chinese) {
            // The file's own row of three.
            EXPECT_EQ(twitter->getPosition(), engine::Vec2(360, 100));
            EXPECT_EQ(facebook->getPosition(), engine::Vec2(576, 100));
        } else {
            // Here the places are fractions of the scrolled content. An inner size of 720 by 1500
            // puts the buttons at (216, 150) and (504, 150).
            EXPECT_EQ(twitter->getPosition(), engine::Vec2(inner.width * 0.3f, inner.height * 0.1f));
            EXPECT_EQ(facebook->getPosition(), engine::Vec2(inner.width * 0.7f, inner.height * 0.1f));
        }
        EXPECT_EQ(nodeIn(about, "WeiBoBT")->isVisible(), chinese);
        EXPECT_EQ(nodeIn(about, "WeiXinText")->isVisible(), chinese);
        EXPECT_EQ(nodeIn(about, "QQText")->isVisible(), chinese);
        // Without this check an absent text could pass below, as an empty label equals an empty
        // value.
        for (const char* id : {"TID_UI_SET_ABOUT_TITLE", "TID_UI_SET_ABOUT_FOLLOW"})
            ASSERT_FALSE(TextMgr::VALUE(id).empty()) << id;
        EXPECT_EQ(nodeIn<engine::ui::Text>(about, "AboutTitle")->getString(), TextMgr::VALUE("TID_UI_SET_ABOUT_TITLE"));
        EXPECT_EQ(nodeIn<engine::ui::Text>(about, "FollowText")->getString(), TextMgr::VALUE("TID_UI_SET_ABOUT_FOLLOW"));
        EXPECT_EQ(nodeIn<engine::ui::Text>(about, "HappyGameText")->getString(),
                  TextMgr::VALUE("TID_UI_SET_ABOUT_HAPPYGAME"));
        EXPECT_EQ(nodeIn<engine::ui::Text>(about, "OfficeWebsitText")->getString(),
                  TextMgr::VALUE("TID_UI_SET_ABOUT_WEBSITE"));
    }
}

TEST_F(AboutUITest, SocialButtonsOpenTheMakersPagesOnceTheTextHasScrolledToThem)
{
    engine::Device::setCurrentLanguage(engine::LanguageType::CHINESE);
    AboutUI* about = openAbout();
    ASSERT_NE(about, nullptr);
    director()->runFor(AboutUI::INTRO_SECONDS + AboutUI::SCROLL_SECONDS + 0.1);
    const std::pair<const char*, std::string> cases[] = {
        {"WeiBoBT", MAKER_WEIBO_PAGE_URL},
        {"TwitterBT", MAKER_TWITTER_PAGE_URL},
        {"FaceBT", MAKER_FACEBOOK_PAGE_URL},
    };
    for (const auto& [button, link] : cases) {
        SCOPED_TRACE(button);
        // Clearing the calls makes the list of opened links belong to this button alone.
        registry().clearCalls();
        tapWidget(nodeIn(about, button));
        // The second tap lands while the first has the buttons locked, so one link is expected,
        // not two.
        tapWidget(nodeIn(about, button));
        EXPECT_EQ(openedLinks(), std::vector<std::string>{link});
        EXPECT_EQ(nodeIn(about, button)->getOpacity(), 255);
        // The lock has to run out before the next button is tried, or its tap would be ignored.
        director()->runFor(1.5);
        EXPECT_TRUE(about->isButtonsEnabled());
    }
}

TEST_F(AboutUITest, BackKeyClosesThePageOnlyWhileItsButtonsAreEnabled)
{
    AboutUI* about = openAbout();
    ASSERT_NE(about, nullptr);
    director()->runFor(AboutUI::INTRO_SECONDS + AboutUI::SCROLL_SECONDS);
    // Locked by a link: the page stays and the key goes on to the menu.
    tapWidget(nodeIn(about, "TwitterBT"));
    pressBack();
    EXPECT_NE(childOfType<AboutUI>(m_menu), nullptr);
    EXPECT_NE(childOfType<EndUI>(m_menu), nullptr);
    // The menu's dialog is closed again so that the next back key is met by the page.
    tapWidget(nodeIn(childOfType<EndUI>(m_menu), "ContinueBT"));

    director()->runFor(1.5);
    pressBack();
    director()->tick();
    EXPECT_EQ(childOfType<AboutUI>(m_menu), nullptr);
    // No new dialog means the page kept this key for itself instead of passing it on.
    EXPECT_EQ(childOfType<EndUI>(m_menu), nullptr);
}

} // namespace
