// Gift balloons and the video offer on the test stage, with the rewarded
// videos of the recording host: when a balloon is scheduled, its flight, a
// tap on it, and the offer's buttons with a video watched, closed early or
// no longer ready.

#include "PlayStageFixture.h"

#include "stage/GiftsActionUI.h"
#include "stage/StageVideoGiftUI.h"

#include "foundation/DataMgr.h"
#include "foundation/UIHelper.h"
#include "host/RecordingHost.h"

#include "engine/audio/AudioEngine.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <functional>

using namespace engine;

namespace {

using test::PlayStageTest;

class StageGiftsTest : public PlayStageTest {
protected:
    void SetUp() override {}

    // The stage entered with the recording host, which has a rewarded
    // video ready or not.
    void enter(bool videoReady, PlaySettings settings = PlaySettings())
    {
        settings.host = PlaySettings::HostKind::RECORDING;
        settings.resourceRoot = test::testResourceDir("stage");
        startEnvironment(settings);
        useGameLayers();
        // Got before: the entry's announcement would lie over the balloon.
        DataMgr::getInstance()->getAchievement("test_stage_entry");
        setVideoReady(videoReady);
        enterStage();
    }

    // For the host's own choice and for each network the game asks about.
    void setVideoReady(bool ready)
    {
        for (const char* network : {"", "Unity", "Vungle"})
            host().answers.videoReady[network] = ready;
    }

    host::RecordingHost& host() { return *environment().getRecordingHost(); }

    template <typename T>
    T* layerOf() const
    {
        for (Node* child : stage->getChildren())
            if (auto* layer = dynamic_cast<T*>(child))
                return layer;
        return nullptr;
    }
    GiftsActionUI* balloon() const { return layerOf<GiftsActionUI>(); }
    StageVideoGiftUI* offer() const { return layerOf<StageVideoGiftUI>(); }

    static double now() { return Director::getInstance()->getElapsedSeconds(); }

    // Frames until `done`, at most `seconds`; whether it came.
    bool advanceUntil(const std::function<bool()>& done, double seconds)
    {
        const double end = now() + seconds;
        while (!done() && now() < end)
            harness().advanceFrame();
        return done();
    }

    // Past the entry's balloon, which flies off untapped.
    void letTheFirstBalloonGo()
    {
        ASSERT_TRUE(harness().untilLayer("NodeWatchVideo", 16)) << harness().getFailure();
        ASSERT_TRUE(advanceUntil([this] { return balloon() == nullptr; }, 29));
    }

    // The balloon on show and tapped while the stage takes touches.
    void popTheBalloon()
    {
        ASSERT_TRUE(harness().untilLayer("NodeWatchVideo", 16)) << harness().getFailure();
        ASSERT_TRUE(harness().wait(GiftsActionUI::RISE_SECONDS)) << harness().getFailure();
        ASSERT_TRUE(harness().tapNode(GiftsActionUI::BALLOON_NAME)) << harness().getFailure();
    }

    static size_t timesPlayed(const std::string& file)
    {
        const auto& calls = AudioEngine::getCalls();
        return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const AudioEngine::Call& call) {
            return call.operation == AudioEngine::Operation::PLAY && call.file == file;
        }));
    }

    size_t videosShown() { return host().getCallsTo("com/tavol/ads/AdsMgr", "showVideo").size(); }
};

// The entry schedules the first balloon while the touch is still off; it
// comes 6 to 15 s later at a random x (x = 100 on a screen too narrow to
// draw one), rises for 6 s, hovers 20 s and flies off, which ends the cycle
// and keeps the count of scene changes.
TEST_F(StageGiftsTest, TheEntrysBalloonRisesHoversAndFliesOffUntapped)
{
    const struct {
        float frameWidth;
        float minX;
        float maxX;
    } screens[] = {{1136, 100, 1136 - 250}, {350, 100, 100}, {300, 100, 100}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.frameWidth);
        PlaySettings settings;
        settings.frameSize = Size(screen.frameWidth, 640);
        enter(true, settings);
        EXPECT_FALSE(stage->isTouchEnable());
        EXPECT_TRUE(stage->isGiftShowing());
        ASSERT_TRUE(harness().wait(5.98)) << harness().getFailure();
        EXPECT_EQ(balloon(), nullptr);
        ASSERT_TRUE(harness().untilLayer("NodeWatchVideo", 9.1)) << harness().getFailure();
        const double appeared = now();
        EXPECT_LE(appeared, 15.02);

        Node* node = balloon()->getBalloon()->getParent();
        const float height = balloon()->getBalloon()->getContentSize().height;
        EXPECT_GE(node->getPositionX(), screen.minX);
        EXPECT_LE(node->getPositionX(), screen.maxX);
        EXPECT_NEAR(node->getPositionY(), -height, 640.0f / 360);
        ASSERT_TRUE(harness().wait(GiftsActionUI::RISE_SECONDS + GiftsActionUI::HOVER_SECONDS - 0.1));
        EXPECT_NEAR(node->getPositionY(), 640 - 0.7f * height, 0.01f);
        EXPECT_TRUE(stage->isGiftShowing());
        ASSERT_TRUE(advanceUntil([this] { return balloon() == nullptr; }, GiftsActionUI::FLY_OFF_SECONDS + 0.2));
        EXPECT_NEAR(now() - appeared, 28, 0.05);
        EXPECT_FALSE(stage->isGiftShowing());
        EXPECT_EQ(stage->giftSceneNums(), 1);
        EXPECT_TRUE(harness().finish()) << harness().getFailure();
    }
}

// With no video at the entry the first balloon waits for a scene change at
// which one is ready.
TEST_F(StageGiftsTest, WithoutAVideoAtTheEntryTheFirstBalloonWaitsForASceneChange)
{
    enter(false);
    ASSERT_TRUE(harness().wait(16)) << harness().getFailure();
    EXPECT_EQ(balloon(), nullptr);
    EXPECT_FALSE(stage->isGiftShowing());

    setVideoReady(true);
    stage->chgScene(2);
    EXPECT_TRUE(stage->isGiftShowing());
    ASSERT_TRUE(harness().untilLayer("NodeWatchVideo", 15.1)) << harness().getFailure();
}

// After the first balloon a scene change schedules the next one only with
// the touch on and once 5 to 12 changes were counted (a flight that ended
// untapped keeps them).
TEST_F(StageGiftsTest, LaterBalloonsNeedTheTouchOnAndEnoughSceneChanges)
{
    enter(true);
    letTheFirstBalloonGo();
    ASSERT_TRUE(stage->isTouchEnable());
    int scene = 1;
    const auto change = [&] {
        scene = scene == 1 ? 2 : 1;
        stage->chgScene(scene);
    };
    for (int count = 2; count <= 4; ++count) {
        change();
        EXPECT_EQ(stage->giftSceneNums(), count);
        EXPECT_FALSE(stage->isGiftShowing()) << count;
    }
    stage->setTouchEnable(false);
    for (int i = 0; i < 10; ++i)
        change();
    EXPECT_EQ(stage->giftSceneNums(), 14);
    EXPECT_FALSE(stage->isGiftShowing());

    stage->setTouchEnable(true);
    change();
    EXPECT_TRUE(stage->isGiftShowing());
    // A pending balloon stops the count.
    change();
    EXPECT_EQ(stage->giftSceneNums(), 15);
    ASSERT_TRUE(harness().untilLayer("NodeWatchVideo", 15.1)) << harness().getFailure();
}

// A tap while the stage takes no touch (off, or locked) is not the
// balloon's and goes on to the stage beneath; with the touch on it pops the balloon and half a second later
// opens the offer.
TEST_F(StageGiftsTest, ATapPopsTheBalloonOnlyWhileTheStageTakesTouches)
{
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "touch off");
        enter(true);
        ASSERT_TRUE(harness().untilLayer("NodeWatchVideo", 16)) << harness().getFailure();
        ASSERT_TRUE(harness().wait(GiftsActionUI::RISE_SECONDS)) << harness().getFailure();
        if (locked)
            stage->lock();
        else
            stage->setTouchEnable(false);
        EXPECT_FALSE(harness().tapNode(GiftsActionUI::BALLOON_NAME));
        EXPECT_NE(harness().getFailure().find("(TestStage)"), std::string::npos) << harness().getFailure();
        EXPECT_NE(balloon(), nullptr);
        EXPECT_EQ(timesPlayed(GiftsActionUI::POP_SOUND), 0u);
    }

    enter(true);
    ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
    popTheBalloon();
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_EQ(timesPlayed(GiftsActionUI::POP_SOUND), 1u);
    EXPECT_EQ(timesPlayed(GiftsActionUI::OFFER_SOUND), 0u);
    EXPECT_TRUE(stage->touchedObjects.empty());

    ASSERT_TRUE(harness().untilLayer("LayerWatchVideo", GiftsActionUI::POP_SECONDS + 0.05)) << harness().getFailure();
    EXPECT_EQ(timesPlayed(GiftsActionUI::OFFER_SOUND), 1u);
    EXPECT_EQ(balloon(), nullptr);
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(stage->giftSceneNums(), 0);
    EXPECT_TRUE(stage->isGiftShowing());
}

// No video any more when the balloon pops: the touch comes back, no offer
// opens, and the cycle never ends, so no further balloon comes.
TEST_F(StageGiftsTest, APopWithNoVideoReadyOpensNothingAndEndsTheBalloons)
{
    enter(true);
    ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
    popTheBalloon();
    setVideoReady(false);
    ASSERT_TRUE(harness().wait(GiftsActionUI::POP_SECONDS + 0.05)) << harness().getFailure();
    EXPECT_EQ(offer(), nullptr);
    EXPECT_TRUE(stage->isTouchEnable());

    setVideoReady(true);
    for (int i = 0; i < 14; ++i)
        stage->chgScene(i % 2 + 1);
    ASSERT_TRUE(harness().wait(16)) << harness().getFailure();
    EXPECT_EQ(balloon(), nullptr);
    EXPECT_TRUE(harness().finish()) << harness().getFailure();
}

// "WatchBT" plays a video and closes the offer; "NoBT" and the back key
// only close it. Closing ends the cycle; a video watched to its end adds a
// hint, one closed early does not.
TEST_F(StageGiftsTest, TheOffersButtonsAndTheBackKey)
{
    const struct {
        const char* name;
        const char* widget; // null: the back key
        bool watched;
        size_t videos;
        int hintsAdded;
    } cases[] = {
        {"watched", StageVideoGiftUI::WATCH_BUTTON, true, 1, 1},
        {"closed early", StageVideoGiftUI::WATCH_BUTTON, false, 1, 0},
        {"no", StageVideoGiftUI::NO_BUTTON, false, 0, 0},
        {"back key", nullptr, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter(true);
        ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
        popTheBalloon();
        ASSERT_TRUE(harness().untilLayer("LayerWatchVideo", 1)) << harness().getFailure();
        ASSERT_TRUE(harness().wait(StageVideoGiftUI::FADE_IN_SECONDS)) << harness().getFailure();
        const int hints = DataMgr::getInstance()->getHint();

        if (c.widget != nullptr)
            ASSERT_TRUE(harness().tapWidget(c.widget)) << harness().getFailure();
        else
            ASSERT_TRUE(harness().back()) << harness().getFailure();
        EXPECT_EQ(videosShown(), c.videos);
        EXPECT_TRUE(stage->isGiftShowing());
        if (c.videos > 0)
            host().reportVideoClosed(c.watched);
        ASSERT_TRUE(advanceUntil([this] { return offer() == nullptr; }, StageVideoGiftUI::FADE_OUT_SECONDS + 0.05));
        EXPECT_FALSE(stage->isGiftShowing());
        ASSERT_TRUE(harness().wait(0.3)) << harness().getFailure();
        EXPECT_EQ(DataMgr::getInstance()->getHint() - hints, c.hintsAdded);
        EXPECT_TRUE(harness().finish()) << harness().getFailure();
    }
}

// The offer's texts in the device language, the video icon beside the
// watch button's title on the side the language reads from.
TEST_F(StageGiftsTest, TheOfferShowsItsTextsAndTheVideoIcon)
{
    const struct {
        LanguageType language;
        const char* text;
        const char* no;
        const char* watch;
        float iconX;
    } languages[] = {
        {LanguageType::OTHER, "Watch for a hint?", "No", "Watch", -10},
        {LanguageType::CHINESE, "看视频", "不了", "观看", 10},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.text);
        PlaySettings settings;
        settings.language = l.language;
        enter(true, settings);
        ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
        popTheBalloon();
        ASSERT_TRUE(harness().untilLayer("LayerWatchVideo", 1)) << harness().getFailure();
        auto* text = dynamic_cast<ui::Text*>(UIHelper::getChild(offer(), StageVideoGiftUI::TEXT_NAME));
        auto* no = dynamic_cast<ui::Button*>(UIHelper::getChild(offer(), StageVideoGiftUI::NO_BUTTON));
        auto* watch = dynamic_cast<ui::Button*>(UIHelper::getChild(offer(), StageVideoGiftUI::WATCH_BUTTON));
        ASSERT_TRUE(text && no && watch);
        EXPECT_EQ(text->getString(), l.text);
        EXPECT_EQ(no->getTitleText(), l.no);
        EXPECT_EQ(watch->getTitleText(), l.watch);
        Node* icon = nullptr;
        for (Node* child : watch->getChildren())
            if (dynamic_cast<Sprite*>(child) != nullptr)
                icon = child;
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getPosition(), Vec2(l.iconX, watch->getContentSize().height / 2));
        EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
    }
}

} // namespace
