/*
 * Opens the settings dialog over the main menu, taps its buttons and checks what comes of it:
 * stored switches, opened links, share calls to the host and the dialogs left on the menu. The
 * tests reach the dialog through openSettings, which keeps the menu in m_menu so that later checks
 * can search its children. Time passes as the director is run, so the waits between taps decide
 * whether a lock has run out.
 */
#include "menus/AboutUI.h"
#include "menus/EndUI.h"
#include "menus/SetUI.h"

#include "engine/ui/Text.h"

#include "tests/menus/MainMenuTestFixture.h"

#include <set>

namespace {

// Opacity of a switch button: full when its sound is on, 76 of 255, just under 30 %, when it is
// off.
constexpr uint8_t kOn = 255;
constexpr uint8_t kOff = 76;

class SetUITest : public test::MainMenuTest {
protected:
    // The menu with its settings dialog open and grown to full size.
    SetUI* openSettings()
    {
        // Each call opens the menu again and overwrites m_menu, so checks on m_menu concern the
        // latest menu. The result is null when the menu or the dialog is not there, which is why
        // the tests assert on it before use.
        m_menu = openMenu();
        if (m_menu == nullptr)
            return nullptr;
        tapWidget(nodeIn(m_menu, "SetBT"));
        director()->runFor(0.3);
        return childOfType<SetUI>(m_menu);
    }

    void tapButton(SetUI* settings, const std::string& name)
    {
        tapWidget(nodeIn(settings, name));
        // Past the minimum interval of the click sound.
        director()->runFor(0.2);
    }

    // Holds the share calls recorded so far, so an unchanged count after more time means that
    // nothing further was sent.
    std::vector<host::HostRegistry::Call> shares() const
    {
        return callsTo("com/framework/common/Share", "wechatImage");
    }

    ManinMenu* m_menu = nullptr;
};

TEST_F(SetUITest, MusicAndEffectSwitchesPersistAcrossARestart)
{
    SetUI* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    // The id is kept from before the switch, because the check below asks what became of this very
    // playback.
    const int menuMusic = SoundMgr::getInstance()->getMusicId();
    ASSERT_EQ(engine::AudioEngine::getState(menuMusic), engine::AudioEngine::AudioState::PLAYING);
    EXPECT_EQ(nodeIn(settings, "MusicBT")->getOpacity(), kOn);
    EXPECT_EQ(nodeIn(settings, "EffectBT")->getOpacity(), kOn);

    tapButton(settings, "MusicBT");
    tapButton(settings, "EffectBT");
    EXPECT_EQ(engine::AudioEngine::getState(menuMusic), engine::AudioEngine::AudioState::NONE);
    EXPECT_EQ(nodeIn(settings, "MusicBT")->getOpacity(), kOff);
    EXPECT_EQ(nodeIn(settings, "EffectBT")->getOpacity(), kOff);
    // Switching keeps the dialog open for more switching.
    EXPECT_TRUE(settings->isButtonsEnabled());

    // A new process: the store, the sounds and the mixer start from the file.
    engine::UserDefault::getInstance()->reset();
    // If one of these kept its state, the checks below could pass on values still in memory
    // without anything having been saved.
    SoundMgr::reset();
    engine::AudioEngine::reset();
    settings = openSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(engine::AudioEngine::getActiveIds().empty());
    EXPECT_EQ(nodeIn(settings, "MusicBT")->getOpacity(), kOff);
    EXPECT_EQ(nodeIn(settings, "EffectBT")->getOpacity(), kOff);

    // Music on again starts the menu's music.
    unlockUpTo(7);
    // The unlock comes before the tap because the piece goes with the progress: after unlocking up
    // to 7, bgm_level_02.mp3 is expected.
    tapButton(settings, "MusicBT");
    EXPECT_EQ(nodeIn(settings, "MusicBT")->getOpacity(), kOn);
    const int music = SoundMgr::getInstance()->getMusicId();
    EXPECT_EQ(engine::AudioEngine::getFile(music), "bgm_level_02.mp3");
    EXPECT_EQ(engine::AudioEngine::getState(music), engine::AudioEngine::AudioState::PLAYING);
}

TEST_F(SetUITest, ButtonsFollowTheLanguageAndTheRemoteSocialSwitch)
{
    struct Case {
        const char* name;
        engine::LanguageType language;
        const char* config;  // the remote configuration, "" for none
        std::set<std::string> shown;
    };
    const std::set<std::string> always = {"BackBT", "MusicBT", "EffectBT"};
    // Takes its set by value, so the names are added to a copy: five given names and the three
    // above make eight of the nine buttons, leaving out FacebookBT for Chinese and WeiBoBT for the
    // other language.
    auto with = [&](std::set<std::string> more) {
        more.insert(always.begin(), always.end());
        return more;
    };
    const Case cases[] = {
        {"Chinese", engine::LanguageType::CHINESE, "",
         with({"MoreGameBT", "ShareBT", "WeiBoBT", "EvaluateBT", "AboutBT"})},
        {"other language", engine::LanguageType::OTHER, "",
         with({"MoreGameBT", "ShareBT", "FacebookBT", "EvaluateBT", "AboutBT"})},
        {"social features off", engine::LanguageType::CHINESE, R"({"ad_enable":"0"})", always},
    };
    const char* const buttons[] = {"BackBT", "MusicBT", "EffectBT", "MoreGameBT", "ShareBT",
                                   "WeiBoBT", "FacebookBT", "EvaluateBT", "AboutBT"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Device::setCurrentLanguage(c.language);
        // Both singletons are dropped so that the dialog opened next takes its texts and the
        // social switch from this case's language and configuration, not from the previous round.
        TextMgr::reset();
        UmengConfigMgr::destroyInstance();
        hostAnswers().answers.onlineParams.clear();
        if (*c.config != '\0')
            hostAnswers().answers.onlineParams["CFG_GOOGLE_PLAY"] = c.config;
        SetUI* settings = openSettings();
        ASSERT_NE(settings, nullptr);
        for (const char* name : buttons)
            EXPECT_EQ(nodeIn(settings, name)->isVisible(), c.shown.count(name) == 1) << name;
        EXPECT_EQ(nodeIn<engine::ui::Text>(settings, "WeiBoText")->getString(), TextMgr::VALUE("TID_UI_SET_MICROBLOG"));
        EXPECT_EQ(nodeIn<engine::ui::Text>(settings, "FacebookText")->getString(),
                  TextMgr::VALUE("TID_UI_SET_MICROBLOG"));
        EXPECT_EQ(nodeIn<engine::ui::Text>(settings, "MusicText")->getString(), TextMgr::VALUE("TID_UI_SET_MUSIC"));
        // The comparisons above would also hold if both sides were empty; this rules that out for
        // the music text.
        EXPECT_FALSE(nodeIn<engine::ui::Text>(settings, "MusicText")->getString().empty());
    }
}

TEST_F(SetUITest, LinkButtonsOpenTheirSettingsAndLockTheDialogForOneAndAHalfSeconds)
{
    struct Case {
        engine::LanguageType language;
        const char* button;
        std::string link;
    };
    const Case cases[] = {
        // The links of the default link settings.
        {engine::LanguageType::OTHER, "MoreGameBT", "https://store.zarbo.example/store/apps/dev?id=Zarbo+Games"},
        {engine::LanguageType::CHINESE, "WeiBoBT", "https://weibo.zarbo.example/zarbogames"},
        {engine::LanguageType::OTHER, "FacebookBT", "https://facebook.zarbo.example/zarbogames"},
        {engine::LanguageType::OTHER, "EvaluateBT", "market://details?id=com.zarbo.test"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::Device::setCurrentLanguage(c.language);
        SetUI* settings = openSettings();
        ASSERT_NE(settings, nullptr);
        // Drops the calls recorded before this point; the counts below, one link after two quick
        // taps and two once the lock has ended, hold for this case alone.
        registry().clearCalls();
        tapWidget(nodeIn(settings, c.button));
        tapWidget(nodeIn(settings, c.button));
        EXPECT_EQ(openedLinks(), std::vector<std::string>{c.link});
        EXPECT_FALSE(settings->isButtonsEnabled());
        director()->runFor(1.5);
        EXPECT_TRUE(settings->isButtonsEnabled());
        tapWidget(nodeIn(settings, c.button));
        EXPECT_EQ(openedLinks().size(), 2u);
    }
}

TEST_F(SetUITest, ShareSendsAScreenshotOfTheMenuOnceForTwoQuickTaps)
{
    SetUI* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    tapWidget(nodeIn(settings, "ShareBT"));
    tapWidget(nodeIn(settings, "ShareBT"));
    // Hidden while the screenshot is taken, so the picture shows the menu.
    EXPECT_FALSE(settings->isVisible());
    EXPECT_TRUE(shares().empty());
    director()->runFor(1.0);
    EXPECT_TRUE(settings->isVisible());
    const auto sent = shares();
    ASSERT_EQ(sent.size(), 1u);
    // Argument 1, the words, is random and is left to the next test.
    const std::vector<host::Value>& args = sent[0].args;
    EXPECT_EQ(args.at(0).asString(), TextMgr::VALUE("TID_APP_NAME"));
    EXPECT_EQ(args.at(2).asString(), UIHelper::storePageLink());
    EXPECT_EQ(args.at(3).asString(), SetUI::SCREENSHOT_FILE);
    EXPECT_TRUE(std::filesystem::exists(writableDir() + SetUI::SCREENSHOT_FILE));
    director()->runFor(1.0);
    EXPECT_EQ(shares().size(), 1u);
}

// The words are one of the five share texts, drawn anew for every share.
TEST_F(SetUITest, ShareWordsAreOneOfTheFiveShareTexts)
{
    std::set<std::string> five;
    for (int i = 1; i <= 5; ++i)
        five.insert(TextMgr::VALUE("TID_UI_SHARE_WORDS" + std::to_string(i)));
    // Five entries in the set mean that the texts differ from one another; with the check for the
    // empty string, a match below is a match with a real text.
    ASSERT_EQ(five.size(), 5u);
    ASSERT_EQ(five.count(""), 0u);
    SetUI* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    std::set<std::string> seen;
    for (int round = 0; round < 20; ++round) {
        tapWidget(nodeIn(settings, "ShareBT"));
        // Long enough for the button to work again: a tap that fell into a lock would leave fewer
        // than 20 calls.
        director()->runFor(1.6);
    }
    const auto sent = shares();
    ASSERT_EQ(sent.size(), 20u);
    for (const auto& call : sent) {
        EXPECT_EQ(five.count(call.args.at(1).asString()), 1u) << call.args.at(1).asString();
        seen.insert(call.args.at(1).asString());
    }
    // Were the five texts equally likely, twenty equal draws would have a chance of 1 in 5 to the
    // 19th power, so a failure by mere chance is negligible.
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(SetUITest, BackButtonAndBackKeyCloseTheDialogWithoutReachingTheMenu)
{
    SetUI* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    tapWidget(nodeIn(settings, "BackBT"));
    director()->tick();
    EXPECT_EQ(childOfType<SetUI>(m_menu), nullptr);

    settings = openSettings();
    ASSERT_NE(settings, nullptr);
    director()->runFor(1.5);
    // The menu must be accepting input here. Were it still locked, the missing EndUI below would
    // prove nothing, since the menu might ignore the key anyway.
    ASSERT_TRUE(m_menu->isButtonsEnabled());
    pressBack();
    director()->tick();
    EXPECT_EQ(childOfType<SetUI>(m_menu), nullptr);
    EXPECT_EQ(childOfType<EndUI>(m_menu), nullptr);
}

TEST_F(SetUITest, AboutButtonReplacesTheDialogWithTheAboutPageOverTheMenu)
{
    SetUI* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    tapWidget(nodeIn(settings, "AboutBT"));
    director()->tick();
    EXPECT_EQ(childOfType<SetUI>(m_menu), nullptr);
    AboutUI* about = childOfType<AboutUI>(m_menu);
    ASSERT_NE(about, nullptr);
    director()->runFor(0.3);
    tapWidget(nodeIn(about, "BackBT"));
    director()->tick();
    EXPECT_EQ(childOfType<AboutUI>(m_menu), nullptr);

    director()->runFor(1.5);
    pressBack();
    // With both dialogs gone the back key reaches the menu, which answers it by opening EndUI.
    EXPECT_NE(childOfType<EndUI>(m_menu), nullptr);
}

} // namespace
