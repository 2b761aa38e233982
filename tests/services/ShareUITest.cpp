#include "services/ShareUI.h"

#include "LinkSettings.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Device.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "tests/services/OffersTestFixture.h"

#include <filesystem>
#include <set>

namespace {

constexpr int64_t kStart = 1767225600;  // the fixture's simulated time

class ShareUITest : public test::OffersTest {
protected:
    bool showAt(int64_t time)
    {
        engine::Clock::setWallSeconds(time);
        return ShareUI::show(screen(), UIHelper::TOP_Z_ORDER);
    }

    ShareUI* openShare()
    {
        EXPECT_TRUE(showAt(kStart));
        settle();
        return openDialog<ShareUI>();
    }

    struct SharedImage {
        std::string title, text, link, image;
    };
    std::vector<SharedImage> sharedImages() const
    {
        std::vector<SharedImage> shares;
        for (const auto& call : callsTo("com/framework/common/Share", "wechatImage"))
            shares.push_back({call.args.at(0).asString(), call.args.at(1).asString(), call.args.at(2).asString(),
                              call.args.at(3).asString()});
        return shares;
    }

    void reportShareFinished()
    {
        registry().callNative("com/framework/common/Share", "nativeShareSuccessNotification", "()V");
    }

    std::string screenshotPath() const { return writableDir() + ShareUI::SCREENSHOT_FILE; }
    static int hints() { return DataMgr::getInstance()->getHint(); }
    static bool isArmed() { return store()->getBoolForKey(ShareUI::KEY_ENABLE, false); }
};

std::set<std::string> shareSentences()
{
    std::set<std::string> sentences;
    for (int n = 1; n <= 5; ++n)
        sentences.insert(TextMgr::VALUE("TID_UI_SHARE_WORDS" + std::to_string(n)));
    return sentences;
}

} // namespace

TEST_F(ShareUITest, ANewVersionSharesAtOnceThenOnceADayHasFullyPassed)
{
    store()->setStringForKey(ShareUI::KEY_VERSION, "0.9");
    store()->setDoubleForKey(ShareUI::KEY_LAST_TIME, kStart);  // shown a moment ago under 0.9
    EXPECT_TRUE(showAt(kStart));
    EXPECT_EQ(store()->getStringForKey(ShareUI::KEY_VERSION), "1.0");
    EXPECT_EQ(store()->getDoubleForKey(ShareUI::KEY_LAST_TIME), kStart);
    ShareUI* dialog = openDialog<ShareUI>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), UIHelper::TOP_Z_ORDER);
    dialog->removeFromParent();

    EXPECT_FALSE(showAt(kStart + 86400));
    EXPECT_TRUE(showAt(kStart + 86401));
    EXPECT_EQ(store()->getDoubleForKey(ShareUI::KEY_LAST_TIME), kStart + 86401);

    store()->setBoolForKey(ShareUI::KEY_ENABLE, false);  // a share was paid
    EXPECT_FALSE(showAt(kStart + 3 * 86401));
    hostAnswers().answers.versionName = "1.1";
    EXPECT_TRUE(showAt(kStart + 3 * 86401));
}

TEST_F(ShareUITest, WithTheSocialFeaturesOffThereIsNoOffer)
{
    setRemoteConfig(R"({"ad_enable":"0"})");
    EXPECT_FALSE(showAt(kStart));
    EXPECT_EQ(store()->getStringForKey(ShareUI::KEY_VERSION, "unset"), "unset");
    EXPECT_EQ(screen()->getChildrenCount(), 0u);
}

TEST_F(ShareUITest, TheDialogShowsItsTextsTakesEveryTouchAndSwallowsTheBackKey)
{
    ShareUI* dialog = openShare();
    ASSERT_NE(dialog, nullptr);
    auto* text = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(dialog, "ShareText"));
    auto* tip = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(dialog, "ShareTextTip"));
    auto* ok = dynamic_cast<engine::ui::Button*>(UIHelper::getChild(dialog, "ShareOkBT"));
    ASSERT_TRUE(text && tip && ok);
    EXPECT_EQ(text->getString(), TextMgr::VALUE("TID_UI_SHARE_TEXT"));
    EXPECT_EQ(tip->getString(), TextMgr::VALUE("TID_UI_SHARE_TEXTTIP"));
    EXPECT_EQ(ok->getTitleText(), TextMgr::VALUE("TID_UI_SHARE_SHAREOK"));

    tapAt(engine::Vec2(5, 5));
    pressBack();
    EXPECT_EQ(touchesBelow(), 0);
    EXPECT_EQ(backKeysBelow(), 0);
    EXPECT_EQ(openDialog<ShareUI>(), dialog);
}

TEST_F(ShareUITest, SharingDrawsThePictureIntoTheScreenshotAndHandsItToTheHost)
{
    ShareUI* dialog = openShare();
    ASSERT_NE(dialog, nullptr);
    tapNode(dialog, "ShareOkBT");
    // The picture is made now but drawn only after the busy overlay's 0.8 s;
    // it must outlive the frames in between.
    engine::Director::getInstance()->runFor(0.7);
    EXPECT_FALSE(std::filesystem::exists(screenshotPath()));
    EXPECT_TRUE(sharedImages().empty());
    engine::Director::getInstance()->runFor(0.2);

    engine::Image picture;
    ASSERT_TRUE(picture.loadPNG(screenshotPath()));
    EXPECT_EQ(picture.width(), 600);
    EXPECT_EQ(picture.height(), 400);
    EXPECT_EQ(picture.pixel(5, 5), engine::Color4B(250, 235, 200, 255));  // its background

    const std::vector<SharedImage> shares = sharedImages();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].title, "Zarbo's Great Escape");
    EXPECT_EQ(shareSentences().count(shares[0].text), 1u) << shares[0].text;
    EXPECT_EQ(shares[0].link, std::string(STORE_WEB_PAGE_URL) + "?id=com.zarbo.test");
    EXPECT_EQ(shares[0].image, ShareUI::SCREENSHOT_FILE);

    // Until the host reports the share, nothing is paid and the offer stays.
    engine::Director::getInstance()->runFor(2);
    EXPECT_EQ(openDialog<ShareUI>(), dialog);
    EXPECT_EQ(hints(), DataMgr::DEFAULT_HINT);
    EXPECT_TRUE(isArmed());
}

TEST_F(ShareUITest, TheSentenceIsOneOfFiveAndEveryOneComesUp)
{
    ShareUI* dialog = openShare();
    ASSERT_NE(dialog, nullptr);
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        dialog->doShare();
        engine::Director::getInstance()->runFor(0.9);
    }
    for (const SharedImage& share : sharedImages())
        seen.insert(share.text);
    EXPECT_EQ(seen, shareSentences());
}

TEST_F(ShareUITest, TheSamePictureAndFileForEveryLanguage)
{
    std::string pictures[2];
    std::string titles[2];
    const engine::LanguageType languages[2] = {engine::LanguageType::OTHER, engine::LanguageType::CHINESE};
    for (int i = 0; i < 2; ++i) {
        engine::Device::setCurrentLanguage(languages[i]);
        TextMgr::reset();
        store()->setStringForKey(ShareUI::KEY_VERSION, "");
        registry().clearCalls();
        ShareUI* dialog = openShare();
        ASSERT_NE(dialog, nullptr);
        dialog->doShare();
        engine::Director::getInstance()->runFor(0.9);
        ASSERT_EQ(sharedImages().size(), 1u);
        EXPECT_EQ(sharedImages()[0].image, ShareUI::SCREENSHOT_FILE);
        titles[i] = sharedImages()[0].title;
        pictures[i] = test::readFile(screenshotPath());
        dialog->removeFromParent();
    }
    EXPECT_NE(titles[0], titles[1]);
    EXPECT_FALSE(pictures[0].empty());
    EXPECT_EQ(pictures[0], pictures[1]);
}

TEST_F(ShareUITest, ASecondPressWhileLockedStartsNoShareAndShowsNoPressEffect)
{
    ShareUI* dialog = openShare();
    ASSERT_NE(dialog, nullptr);
    engine::Node* ok = UIHelper::getChild(dialog, "ShareOkBT");
    tapNode(dialog, "ShareOkBT");
    EXPECT_FALSE(dialog->isButtonsEnabled());
    // After the busy overlay of the screenshot (0.8 s), before the 1.5 s lock ends.
    engine::Director::getInstance()->runFor(1.0);
    ASSERT_EQ(sharedImages().size(), 1u);

    const engine::Vec2 middle = ok->convertToWorldSpace(engine::Vec2(ok->getContentSize().width / 2,
                                                                     ok->getContentSize().height / 2));
    const engine::Vec2 frame(middle.x, 640 - middle.y);
    engine::InputInjector::touchDown(frame);
    engine::Director::getInstance()->tick();
    EXPECT_EQ(ok->getOpacity(), 255);
    engine::InputInjector::touchUp(frame);
    engine::Director::getInstance()->runFor(0.3);  // 1.4 s after the first press
    EXPECT_FALSE(dialog->isButtonsEnabled());
    engine::Director::getInstance()->runFor(0.9);
    EXPECT_EQ(sharedImages().size(), 1u);

    // From 1.5 s after the first press the buttons work again.
    EXPECT_TRUE(dialog->isButtonsEnabled());
    engine::InputInjector::touchDown(frame);
    engine::Director::getInstance()->tick();
    EXPECT_EQ(ok->getOpacity(), BaseUI::PRESSED_OPACITY);
    engine::InputInjector::touchUp(frame);
    engine::Director::getInstance()->runFor(0.9);
    EXPECT_EQ(sharedImages().size(), 2u);
}

TEST_F(ShareUITest, AReportedSharePaysTwoHintsOnceAndCloses)
{
    // Two reports in the same frame, and two 0.05 s apart: the first payout
    // closes the dialog with clean-up, which ends the second.
    for (int framesBetween : {0, 3}) {
        SCOPED_TRACE(framesBetween);
        DataMgr::getInstance()->setHint(DataMgr::DEFAULT_HINT);
        store()->setStringForKey(ShareUI::KEY_VERSION, "");
        engine::AudioEngine::clearCalls();
        ShareUI* dialog = openShare();
        ASSERT_NE(dialog, nullptr);
        reportShareFinished();
        EXPECT_FALSE(dialog->isButtonsEnabled());
        for (int frame = 0; frame < framesBetween; ++frame)
            engine::Director::getInstance()->tick();
        reportShareFinished();
        EXPECT_EQ(openDialog<ShareUI>(), dialog);  // paid 0.1 s later
        engine::Director::getInstance()->runFor(1);
        EXPECT_EQ(hints(), DataMgr::DEFAULT_HINT + ShareUI::REWARD_HINTS);
        EXPECT_EQ(timesPlayed("buy_hint_success_remind.mp3"), 1);
        EXPECT_FALSE(isArmed());
        EXPECT_EQ(openDialog<ShareUI>(), nullptr);
    }
}

TEST_F(ShareUITest, NotNowClosesKeepsTheOfferAndLaterReportsPayNothing)
{
    ShareUI* dialog = openShare();
    ASSERT_NE(dialog, nullptr);
    tapNode(dialog, "ShareNoBT");
    EXPECT_EQ(openDialog<ShareUI>(), nullptr);
    EXPECT_TRUE(sharedImages().empty());
    EXPECT_TRUE(isArmed());

    reportShareFinished();
    engine::Director::getInstance()->runFor(1);
    EXPECT_EQ(hints(), DataMgr::DEFAULT_HINT);
    EXPECT_TRUE(isArmed());
}
