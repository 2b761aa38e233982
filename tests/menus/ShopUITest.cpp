/*
 * Opens the shop dialog over the test scene and follows its video offer, its raffle button and its
 * ways of closing. Whether a video is ready is set through the host's answers, and a test ends a
 * video itself with reportVideoClosed, then runs the director on until the result has arrived. The
 * checks read the recorded sound and host calls, the hint count and the notifications. Two spans
 * recur: 0.3 s for the opening and 1.5 s during which a pressed offer locks the dialog.
 */
#include "menus/ShopUI.h"

#include "foundation/GameNames.h"
#include "menus/RaffleUI.h"
#include "services/VideoAdsMgr.h"

#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "tests/menus/MenusTestFixture.h"

namespace {

using engine::AudioEngine;

class ShopUITest : public test::MenusTest {
protected:
    void SetUp() override
    {
        test::MenusTest::SetUp();
        loadMapAtlas();
    }

    // Opens the dialog over the running scene, as the stage map does.
    ShopUI* open()
    {
        ShopUI* dialog = ShopUI::create();
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr)
            scene()->addChild(dialog);
        director()->runFor(0.3); // the opening animation
        // Forgets the sounds of the opening, so that the counts in the tests start with the dialog
        // fully open.
        AudioEngine::clearCalls();
        return dialog;
    }

    static engine::ui::Button* button(ShopUI* dialog, const char* name)
    {
        return nodeIn<engine::ui::Button>(dialog, name);
    }

    size_t videoShows() const { return callsTo("com/tavol/ads/AdsMgr", "showVideo").size(); }
    static int hints() { return DataMgr::getInstance()->getHint(); }
    // Looked up in the scene, not in the dialog, because that is where the notice is added; null
    // once it is gone.
    engine::Node* notice() const { return scene()->getChildByName("LayerNoVideo"); }
};

} // namespace

TEST_F(ShopUITest, WithoutAVideoAtOpeningBothOffersStayHidden)
{
    setVideoReady(false);
    ShopUI* dialog = open();
    setVideoReady(true);
    // The video turns up only after the opening, and a full second later the offers are still
    // hidden: they are decided when the dialog opens.
    director()->runFor(1.0);
    EXPECT_FALSE(button(dialog, "WatchHintsBT")->isVisible());
    EXPECT_FALSE(button(dialog, "RaffleBT")->isVisible());
    EXPECT_TRUE(button(dialog, "BackBT")->isVisible());
}

TEST_F(ShopUITest, AVideoWatchedToItsEndGivesOneHintAndBringsTheSoundBack)
{
    setVideoReady(true);
    ShopUI* dialog = open();
    EXPECT_EQ(button(dialog, "WatchHintsBT")->getTitleText(), TextMgr::VALUE("TID_UI_BUY_WATCH"));
    test::NotificationCounter hintChanges(NOTIFACATION_HINT_CHGED);

    tapNode(button(dialog, "WatchHintsBT"));
    EXPECT_EQ(videoShows(), 1u);
    EXPECT_EQ(countCalls(AudioEngine::Operation::PAUSE_ALL), 1u);
    EXPECT_FALSE(dialog->isInputOn());

    hostAnswers().reportVideoClosed(true);
    director()->runFor(0.6); // the host's 0.2 s, then the hint notice's 0.3 s
    EXPECT_EQ(hints(), DataMgr::DEFAULT_HINT + 1);
    EXPECT_EQ(hintChanges.count, 1);
    EXPECT_EQ(countOf(playedFiles(), "buy_hint_success_remind.mp3"), 1u);
    EXPECT_EQ(countCalls(AudioEngine::Operation::RESUME_ALL), 1u);
    EXPECT_FALSE(VideoAdsMgr::getInstance()->firstVideo);
    EXPECT_FALSE(dialog->isInputOn()) << "locked for 1.5 s after the press";
    // 0.6 s and 1.0 s make 1.6 s since the press, just past the lock.
    director()->runFor(1.0);
    EXPECT_TRUE(dialog->isInputOn());
}

TEST_F(ShopUITest, AVideoClosedEarlyGivesNothingButBringsTheSoundBack)
{
    setVideoReady(true);
    ShopUI* dialog = open();
    tapNode(button(dialog, "WatchHintsBT"));
    ASSERT_EQ(countCalls(AudioEngine::Operation::PAUSE_ALL), 1u);
    hostAnswers().reportVideoClosed(false);
    director()->runFor(0.6);
    EXPECT_EQ(hints(), DataMgr::DEFAULT_HINT);
    EXPECT_EQ(countOf(playedFiles(), "buy_hint_success_remind.mp3"), 0u);
    EXPECT_EQ(countCalls(AudioEngine::Operation::RESUME_ALL), 1u);
    // Unlike a video watched to its end, an early closing leaves this flag set.
    EXPECT_TRUE(VideoAdsMgr::getInstance()->firstVideo);
}

TEST_F(ShopUITest, WithNoVideoToPlayAtThePressANoticeShowsForASecondAndNothingPauses)
{
    struct Case {
        const char* what;
        std::map<std::string, bool> readyAtPress;
    };
    const Case cases[] = {
        {"the video gone since the opening", {}},
        // Ready for a network, but the host has none of its own choice.
        {"the host declining to play", {{"Unity", true}}},
    };
    for (const Case& c : cases) {
        setVideoReady(true);
        ShopUI* dialog = open();
        hostAnswers().answers.videoReady = c.readyAtPress;
        tapNode(button(dialog, "WatchHintsBT"));
        // One frame after the press the notice is still fading in. The 0.5 s and 0.45 s that
        // follow bring it to about 0.95 s, still there; another 0.1 s passes 1 s and it is gone.
        director()->tick();
        ASSERT_NE(notice(), nullptr) << c.what;
        EXPECT_LT(notice()->getOpacity(), 255) << c.what;
        EXPECT_EQ(notice()->getLocalZOrder(), UIHelper::TOP_Z_ORDER);
        EXPECT_EQ(nodeIn<engine::ui::Text>(notice(), "NoWatchText")->getString(), TextMgr::VALUE("TID_NOVIDEO_TEXT"));
        director()->runFor(0.5);
        EXPECT_EQ(notice()->getOpacity(), 255) << c.what;
        director()->runFor(0.45);
        EXPECT_NE(notice(), nullptr) << c.what;
        director()->runFor(0.1);
        EXPECT_EQ(notice(), nullptr) << c.what << ": gone 1 s after it was added";
        EXPECT_EQ(videoShows(), 0u) << c.what;
        EXPECT_EQ(countCalls(AudioEngine::Operation::PAUSE_ALL), 0u) << c.what;
        EXPECT_EQ(hints(), DataMgr::DEFAULT_HINT) << c.what;
        // Takes the dialog away so that the next case opens its own over a scene without one.
        dialog->removeFromParent();
    }
}

TEST_F(ShopUITest, BackButtonAndBackKeyCloseOnceButOnlyTheKeyWorksDuringTheLock)
{
    // During the lock after the video button, the back button does nothing.
    setVideoReady(false);
    {
        test::NotificationCounter closes(NOTIFACATION_SHOP_UI_CLOSE);
        ShopUI* dialog = open();
        // Closing drops the scene's reference; this one keeps the pointer valid for the checks
        // until the release at the end of the block.
        dialog->retain();
        button(dialog, "WatchHintsBT")->setVisible(true); // shown at opening, the video gone since
        tapNode(button(dialog, "WatchHintsBT"));
        tapNode(button(dialog, "BackBT"));
        EXPECT_EQ(dialog->getParent(), scene());
        EXPECT_EQ(closes.count, 0);
        director()->runFor(0.2); // past the click's minimum interval
        AudioEngine::clearCalls();
        engine::InputInjector::pressBack();
        EXPECT_EQ(dialog->getParent(), nullptr);
        EXPECT_EQ(closes.count, 1);
        EXPECT_EQ(playedFiles(), std::vector<std::string>{"click.mp3"});
        // A second press finds no dialog to close, so the count of closings stays at one.
        engine::InputInjector::pressBack();
        director()->runFor(0.1);
        EXPECT_EQ(closes.count, 1);
        dialog->release();
    }
    {
        test::NotificationCounter closes(NOTIFACATION_SHOP_UI_CLOSE);
        ShopUI* dialog = open();
        tapNode(button(dialog, "BackBT"));
        EXPECT_EQ(dialog->getParent(), nullptr);
        director()->runFor(0.1);
        EXPECT_EQ(closes.count, 1);
    }
}

TEST_F(ShopUITest, TheBackKeyGoesNoFurtherThanTheDialog)
{
    int reachedBelow = 0;
    auto* below = engine::EventListenerKeyboard::create();
    below->onKeyReleased = [&reachedBelow](engine::KeyCode, engine::Event*) { ++reachedBelow; };
    // Listeners of nodes drawn on top are served first, so the dialog gets the key before this one
    // on the scene; the first press must stop there and only the second come through.
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, scene());
    open();
    engine::InputInjector::pressBack();
    EXPECT_EQ(reachedBelow, 0);
    engine::InputInjector::pressBack();
    EXPECT_EQ(reachedBelow, 1) << "the dialog is gone";
}

TEST_F(ShopUITest, AVideoFinishedAfterTheDialogClosedGivesNothingAndLeavesNoSilence)
{
    setVideoReady(true);
    ShopUI* dialog = open();
    tapNode(button(dialog, "WatchHintsBT"));
    engine::InputInjector::pressBack();
    // Closing resumes the sound that the video had paused. The late report must neither give a
    // hint nor resume a second time.
    EXPECT_EQ(countCalls(AudioEngine::Operation::RESUME_ALL), 1u);
    hostAnswers().reportVideoClosed(true);
    director()->runFor(0.6);
    EXPECT_EQ(hints(), DataMgr::DEFAULT_HINT);
    EXPECT_EQ(countCalls(AudioEngine::Operation::RESUME_ALL), 1u);
}

TEST_F(ShopUITest, TheRaffleMarkerShowsWithin0_1sOfTheCoolDownsEnd)
{
    setVideoReady(true);
    setLastPrize(599);
    ShopUI* dialog = open(); // 0.3 s pass
    engine::Node* marker = nodeIn(dialog, "RaffleSprite");
    EXPECT_FALSE(marker->isVisible());
    // 599 s, the 0.3 s of the opening and this 1.5 s make 600.8 s, which still counts as 600 whole
    // seconds; the next 1.1 s lead to 601.9 s, past the limit.
    director()->runFor(1.5);
    EXPECT_FALSE(marker->isVisible()) << "600 s exactly is not enough";
    director()->runFor(1.1);
    EXPECT_TRUE(marker->isVisible());
}

TEST_F(ShopUITest, TheRaffleButtonOpensTheRaffleOverTheDialogAndLocksItFor1_5s)
{
    setVideoReady(true);
    ShopUI* dialog = open();
    tapNode(button(dialog, "RaffleBT"));
    RaffleUI* raffle = nullptr;
    // The raffle is a child of the dialog rather than of the scene, so it leaves the scene
    // together with the dialog.
    for (engine::Node* child : dialog->getChildren())
        if (auto* found = dynamic_cast<RaffleUI*>(child))
            raffle = found;
    ASSERT_NE(raffle, nullptr);
    EXPECT_EQ(raffle->getLocalZOrder(), UIHelper::TOP_Z_ORDER);
    EXPECT_FALSE(dialog->isInputOn());
    director()->runFor(1.5);
    EXPECT_TRUE(dialog->isInputOn());
}
