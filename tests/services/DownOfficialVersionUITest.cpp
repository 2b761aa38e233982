/*
 * Checks when the update prompt appears and how its optional and forced forms behave. The remote
 * config decides both: version, permission and link settle whether show() adds a prompt, and
 * must_up settles whether the player can leave it. So the config has to be set before show() is
 * called. The tests then tap buttons or press back, and compare the opened links, the click sounds
 * and the back keys that reach the menu.
 */
#include "services/DownOfficialVersionUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "tests/services/OffersTestFixture.h"

namespace {

const char* const kUpdateLink = "https://zarbo.example/zarbo-2.apk";

// An update is due: the running app (version code 1) is older than 5.
std::string dueConfig(bool forced)
{
    // Both forms share every field but must_up, so any difference in behaviour comes from that
    // flag alone.
    return std::string(R"({"version_code":"5","can_update":"1","up_url":")") + kUpdateLink +
           R"(","up_des_cn":"更快的谜题","up_des_en":"Faster puzzles","must_up":")" + (forced ? "1" : "0") + "\"}";
}

class DownOfficialVersionUITest : public test::OffersTest {
protected:
    // Sets the config first, because show() decides by it. Returns the open prompt, or null if
    // there is none, so callers check the result before using it.
    DownOfficialVersionUI* showPrompt(bool forced)
    {
        setRemoteConfig(dueConfig(forced));
        EXPECT_TRUE(DownOfficialVersionUI::show(screen(), UIHelper::TOP_Z_ORDER));
        settle();
        return openDialog<DownOfficialVersionUI>();
    }
};

} // namespace

TEST_F(DownOfficialVersionUITest, NoPromptUnlessAnUpdateIsDueWithAUsableLink)
{
    struct Case {
        const char* config;
        const char* fallbackLink;  // the online parameter UP_OFFICIAL_URL
    };
    // The first two rows fail on version and permission although their link is good. The next four
    // have no up_url, so the fallback is tried, and an empty text, "0", "1" and a blank all count
    // as no link. The last has an up_url without a web scheme.
    const Case cases[] = {
        {R"({"version_code":"1","can_update":"1","up_url":"https://zarbo.example/a.apk"})", ""},  // not older
        {R"({"version_code":"5","up_url":"https://zarbo.example/a.apk"})", ""},                   // no updates
        {R"({"version_code":"5","can_update":"1"})", ""},
        {R"({"version_code":"5","can_update":"1"})", "0"},
        {R"({"version_code":"5","can_update":"1"})", "1"},
        {R"({"version_code":"5","can_update":"1"})", " "},
        {R"({"version_code":"5","can_update":"1","up_url":"zarbo.apk"})", ""},  // not a web link
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config) + " / '" + c.fallbackLink + "'");
        // Set for every row, so that no fallback is carried over from the row before.
        hostAnswers().answers.onlineParams[UmengConfigMgr::OFFICIAL_URL_KEY] = c.fallbackLink;
        setRemoteConfig(c.config);
        EXPECT_FALSE(DownOfficialVersionUI::show(screen(), UIHelper::TOP_Z_ORDER));
        // A refused prompt must leave nothing on the screen. The count stays 0 over all rows
        // because none of them adds a child.
        EXPECT_EQ(screen()->getChildrenCount(), 0u);
    }
    // The fallback link alone is enough.
    hostAnswers().answers.onlineParams[UmengConfigMgr::OFFICIAL_URL_KEY] = kUpdateLink;
    setRemoteConfig(R"({"version_code":"5","can_update":"1"})");
    EXPECT_TRUE(DownOfficialVersionUI::show(screen(), UIHelper::TOP_Z_ORDER));
}

TEST_F(DownOfficialVersionUITest, ThePromptSitsAt100WithItsTextsWhateverZOrderIsAsked)
{
    DownOfficialVersionUI* prompt = showPrompt(false);
    ASSERT_NE(prompt, nullptr);
    // showPrompt() asked for TOP_Z_ORDER; the prompt uses its own constant instead.
    EXPECT_EQ(prompt->getLocalZOrder(), DownOfficialVersionUI::Z_ORDER);
    auto* title = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(prompt, "OfficialText1"));
    auto* text = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(prompt, "OfficialText2"));
    auto* ok = dynamic_cast<engine::ui::Button*>(UIHelper::getChild(prompt, "OfficialOkBT"));
    auto* no = dynamic_cast<engine::ui::Button*>(UIHelper::getChild(prompt, "OfficialNoBT"));
    ASSERT_TRUE(title && text && ok && no);
    EXPECT_EQ(title->getString(), TextMgr::VALUE("TID_UI_OFFICIAL_TITLE"));
    EXPECT_FALSE(title->getString().empty());
    // The config carries a Chinese and an English description; this is the English one, up_des_en.
    EXPECT_EQ(text->getString(), "Faster puzzles");
    EXPECT_EQ(ok->getTitleText(), TextMgr::VALUE("TID_UI_OFFICIAL_OKBT"));
    EXPECT_EQ(no->getTitleText(), TextMgr::VALUE("TID_UI_OFFICIAL_NOBT"));
    EXPECT_TRUE(no->isVisible());
    // Each showing adds a prompt of its own.
    EXPECT_TRUE(DownOfficialVersionUI::show(screen(), 3));
    // show() does not look for a prompt that is already open: the second call adds another, which
    // makes two children.
    EXPECT_EQ(screen()->getChildrenCount(), 2u);
}

TEST_F(DownOfficialVersionUITest, OptionalPromptUpdateOpensTheLinkAndCloses)
{
    DownOfficialVersionUI* prompt = showPrompt(false);
    ASSERT_NE(prompt, nullptr);
    tapNode(prompt, "OfficialOkBT");
    EXPECT_EQ(openedLinks(), std::vector<std::string>{kUpdateLink});
    // Checked right after the tap, without settle(): the prompt no longer counts as open once the
    // button is handled.
    EXPECT_EQ(openDialog<DownOfficialVersionUI>(), nullptr);
    EXPECT_EQ(timesPlayed("click.mp3"), 1);
}

TEST_F(DownOfficialVersionUITest, OptionalPromptLaterAndTheBackKeyCloseWithoutTheLink)
{
    {
        SCOPED_TRACE("later");
        DownOfficialVersionUI* prompt = showPrompt(false);
        ASSERT_NE(prompt, nullptr);
        tapNode(prompt, "OfficialNoBT");
        EXPECT_EQ(openDialog<DownOfficialVersionUI>(), nullptr);
        EXPECT_EQ(timesPlayed("click.mp3"), 1);
    }
    {
        SCOPED_TRACE("back key");
        // Lets the first prompt finish closing before the second one opens on the same screen.
        settle();
        ASSERT_NE(showPrompt(false), nullptr);
        pressBack();
        EXPECT_EQ(openDialog<DownOfficialVersionUI>(), nullptr);
        // Sounds are not cleared between the two blocks, so this is one click from the button plus
        // one from the back key.
        EXPECT_EQ(timesPlayed("click.mp3"), 2);
        EXPECT_EQ(backKeysBelow(), 0);
    }
    EXPECT_TRUE(openedLinks().empty());
    // With the prompt gone the back key reaches the menu again.
    pressBack();
    // The count was 0 while the prompt took the key, so this one press is the first to get
    // through.
    EXPECT_EQ(backKeysBelow(), 1);
}

TEST_F(DownOfficialVersionUITest, ForcedPromptHasNoWayOutAndOpensTheLinkOnEveryPress)
{
    DownOfficialVersionUI* prompt = showPrompt(true);
    ASSERT_NE(prompt, nullptr);
    // The button is still in the layout and only hidden, so it can be looked up by name.
    EXPECT_FALSE(UIHelper::getChild(prompt, "OfficialNoBT")->isVisible());

    // After press n exactly n links have been opened and the same prompt is still there, so a
    // player who returns without updating can press again.
    for (int press = 1; press <= 3; ++press) {
        tapNode(prompt, "OfficialOkBT");
        settle();
        EXPECT_EQ(openedLinks().size(), static_cast<size_t>(press));
        EXPECT_EQ(openDialog<DownOfficialVersionUI>(), prompt);
    }
    EXPECT_EQ(openedLinks().back(), kUpdateLink);

    // Drops the clicks of the three presses above, so that the count of 0 below speaks for the
    // back key alone.
    engine::AudioEngine::clearCalls();
    pressBack();
    pressBack();
    EXPECT_EQ(openDialog<DownOfficialVersionUI>(), prompt);
    // The forced prompt swallows the key: it neither closes nor passes it on to the menu.
    EXPECT_EQ(backKeysBelow(), 0);
    EXPECT_EQ(timesPlayed("click.mp3"), 0);
    // An ignored back key must not leave the buttons disabled, because the update button is the
    // only one this prompt offers.
    EXPECT_TRUE(prompt->isButtonsEnabled());
}
