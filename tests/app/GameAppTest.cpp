/*
 * Launches the whole game against a host that records its calls, and checks what a launch leaves
 * behind: the view and its design size, the search paths, the started managers and the first
 * scene. Later tests drive the background and foreground calls and the host's exit entry on a
 * launched app. The managers, the director and the engine defaults are process-wide, so the
 * fixture clears them around each test. A test makes a GameApp on the stack, starts it through
 * launch() and then reads the director, the notification counts, the log or the host's call
 * record.
 */
#include "app/ExitNativeEntry.h"
#include "app/GameApp.h"
#include "app/__Framework.h"
#include "foundation/DataMgr.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/StageData.h"
#include "foundation/TextMgr.h"
#include "foundation/TexturesMgr.h"
#include "menus/LaunchScene.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/StringObject.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Texture2D.h"

#include "tests/services/ServicesTestFixture.h"

#include "SdkSettings.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::AudioEngine;

const char* const kNotificationUtil = "com/framework/common/NotificationUtil";

// A launch from scratch: no view yet (the screen has the default frame
// size), the game's packed resources, and no manager made.
class GameAppTest : public test::ServicesTest {
protected:
    void SetUp() override
    {
        test::ServicesTest::SetUp();
        // An earlier test in the same process may have made managers; launch must find none.
        resetGameManagers();
        // Without this, launch would take over a view that is already set, as
        // UsesAnExistingViewAsItIs shows, instead of making its own.
        engine::Director::getInstance()->setOpenGLView(nullptr);
    }

    void TearDown() override
    {
        // The centre is cleared while the observer still exists; only then is the reference from
        // countPosts given up.
        engine::NotificationCenter::getInstance()->reset();
        if (m_observer != nullptr)
            m_observer->release();
        resetGameManagers();
        // These are static defaults that a test or launch() has changed. Left as they are, they
        // would reach the next test; the frame size goes back to the one launch() uses by default.
        engine::GLView::setDefaultFrameSize(engine::Size(1920, 1080));
        engine::GLView::setGLContextAttrs(engine::GLContextAttrs());
        engine::Texture2D::resetDefaults();
        // Launch turns the statistics off. Turning them on again lets
        // LaunchSetsUpTheViewAndTheFrameLoop see a real change.
        engine::Director::getInstance()->setDisplayStats(true);
        test::ServicesTest::TearDown();
    }

    static void resetGameManagers()
    {
        TexturesMgr::reset();
        TextMgr::reset();
        SoundMgr::reset();
        DataMgr::reset();
        StageData::reset();
        AudioEngine::reset();
        test::destroyServiceSingletons();
    }

    // Launches on a screen of `frame` pixels.
    void launch(GameApp& app, const engine::Size& frame = engine::Size(1920, 1080))
    {
        // The size has to be set before the launch, because the view that launch makes takes it
        // from this default.
        engine::GLView::setDefaultFrameSize(frame);
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // goes on.
        ASSERT_TRUE(app.launch());
    }

    // How often `name` was posted since this call.
    std::shared_ptr<int> countPosts(const char* name)
    {
        // The counter is shared by the callback and the test, so it stays valid whichever of them
        // goes first.
        auto count = std::make_shared<int>(0);
        if (m_observer == nullptr) {
            // One observer serves all counts of a test. It is made on first use and retained until
            // TearDown, because the posts arrive in later frames.
            m_observer = engine::StringObject::create("observer");
            m_observer->retain();
        }
        engine::NotificationCenter::getInstance()->addObserver(
            m_observer, [count](engine::Ref*) { ++*count; }, name);
        return count;
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

private:
    // Stays null in tests that count no posts, hence the check in TearDown.
    engine::StringObject* m_observer = nullptr;
};

TEST_F(GameAppTest, DesignResolutionFollowsTheScreensAspectRatio)
{
    // The ratios are 2.0, 1.78, 2.06 and 2.17. The wide design starts above 2:1, so a screen of
    // exactly 2:1 still gets 1136.
    const struct {
        engine::Size screen;
        float designWidth;
    } cases[] = {
        {engine::Size(2560, 1280), 1136},  // exactly 2:1
        {engine::Size(1920, 1080), 1136},
        {engine::Size(2220, 1080), 1380},
        {engine::Size(2340, 1080), 1380},
    };
    for (const auto& c : cases) {
        // Each round needs a director without a view; otherwise the second app would keep the
        // first one's view and frame size.
        director()->reset();
        director()->setOpenGLView(nullptr);
        GameApp app(test::gameResourceDir());
        launch(app, c.screen);
        engine::GLView* view = director()->getOpenGLView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getViewName(), "GameKit");
        EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_HEIGHT) << c.screen.width;
        // This is the size asked for, not the one shown. With the height fixed, the visible width
        // follows the screen: 2560 x 1280 gives 2560 * 640 / 1280 = 1280 units, though 1136 were
        // requested.
        EXPECT_EQ(view->getRequestedDesignResolutionSize(), engine::Size(c.designWidth, 640)) << c.screen.width;
        // The whole screen shows: 640 units high, as wide as its aspect.
        EXPECT_FLOAT_EQ(view->getVisibleSize().width, c.screen.width * 640 / c.screen.height) << c.screen.width;
    }
}

TEST_F(GameAppTest, LaunchSetsUpTheViewAndTheFrameLoop)
{
    GameApp app(test::gameResourceDir());
    launch(app);
    const engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
    EXPECT_EQ(std::vector<int>({attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits, attrs.depthBits,
                                attrs.stencilBits}),
              std::vector<int>({8, 8, 8, 8, 24, 8}));
    EXPECT_FALSE(director()->isDisplayStats());
    // The division is done in float and then widened. The comparison is exact, so 1.0 / 60 in
    // double would not match.
    EXPECT_EQ(director()->getAnimationInterval(), static_cast<double>(1.0f / 60));
    EXPECT_TRUE(engine::Texture2D::isPVRImagesHavePremultipliedAlpha());
}

TEST_F(GameAppTest, UsesAnExistingViewAsItIs)
{
    // Set before the view is created, so that the host's view is already wide when the app meets
    // it.
    engine::GLView::setDefaultFrameSize(engine::Size(2340, 1080));
    engine::GLView* view = engine::GLView::create("host view");
    director()->setOpenGLView(view);
    GameApp app(test::gameResourceDir());
    launch(app, engine::Size(2340, 1080));
    EXPECT_EQ(director()->getOpenGLView(), view);
    // An existing view is kept, yet it still gets its design size: 2340 / 1080 is above 2, hence
    // 1380.
    EXPECT_EQ(view->getRequestedDesignResolutionSize(), engine::Size(1380, 640));
}

TEST_F(GameAppTest, ReplacesTheSearchPathsWithTheThirtyNineFolders)
{
    // A path set beforehand shows that launch replaces the list and does not append to it.
    engine::FileUtils::getInstance()->setSearchPaths({"default"});
    GameApp app;
    launch(app);

    const std::string e = ResourcePaths::editorFolder();
    std::vector<std::string> expected = {
        "csv",       "json",          "sound",         "res",           "res/common",
        e,           e + "/stages",   e + "/ui",       e + "/particle", e + "/animation",
        e + "/scene", e + "/scene/public", e + "/scene/comic", e + "/scene/animation",
    };
    // 14 fixed folders and 5 * 5 stages make 39. A stage sits at index 14 + (chapter - 1) * 5 +
    // (stage - 1), so chapter 2, stage 1 is at 19.
    for (int chapter = 1; chapter <= 5; ++chapter)
        for (int stage = 1; stage <= 5; ++stage)
            expected.push_back(e + format("/scene/stage_%02d_%02d", chapter, stage));
    ASSERT_EQ(expected.size(), 39u);
    // Spot checks of the expected list itself, so that a slip in the loop above is not taken for a
    // fault of the app. The comparison at the end covers the order too.
    EXPECT_EQ(expected[14], e + "/scene/stage_01_01");
    EXPECT_EQ(expected[19], e + "/scene/stage_02_01");
    EXPECT_EQ(expected[38], e + "/scene/stage_05_05");
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(), expected);
}

TEST_F(GameAppTest, StartsTheManagersInOrder)
{
    GameApp app(test::gameResourceDir());
    launch(app);

    // The managers that reach the host, in the order the host saw them.
    std::vector<std::string> seen;
    // Each call becomes one line of class, method and arguments, which lets a single comparison
    // check order, arguments and the absence of extra calls.
    for (const auto& call : hostAnswers().getCalls()) {
        std::string entry = call.classPath + "." + call.method;
        for (const host::Value& arg : call.args)
            entry += " " + arg.asString();
        seen.push_back(entry);
    }
    const std::string channel = ChannelMgr::getInstance()->getCurChannelName();
    // The name goes into the expected text below, so an empty one would weaken that check.
    ASSERT_FALSE(channel.empty());
    const std::string key = ANALYTICS_APP_KEY;
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "com/framework/common/Analytics.start " + key + " " + channel,
                        "com/framework/common/UmengOnlineConfig.updateOnlineConfigWithAppkey " + key,
                        "com/framework/common/UmengOnlineConfig.getConfigParams KT_INTERSTITIAL_LIST",
                        "com/framework/common/UmengOnlineConfig.getConfigParams CFG_GOOGLE_PLAY",
                        "com/tavol/ads/AdsMgr.init ",
                    }));
    // The table readers ran before: their tables are in.
    EXPECT_FALSE(LBMgr::getInstance()->getLeaderboards().empty());
    EXPECT_FALSE(TextMgr::VALUE("TID_UI_TIPS1").empty());
    EXPECT_FALSE(TexturesMgr::getInstance()->getDef("other_ui").ID.empty());
}

TEST_F(GameAppTest, RunsTheLaunchSceneAndCountsOneGameStart)
{
    // Asking for the count makes the manager, so it is dropped again and the launch starts with
    // one of its own.
    ASSERT_EQ(DataMgr::getInstance()->getGameTimes(), 0);
    DataMgr::reset();
    GameApp app(test::gameResourceDir());
    launch(app);
    ASSERT_NE(director()->getRunningScene(), nullptr);
    // The launch scene is the first child of the running scene, not the running scene itself.
    EXPECT_NE(dynamic_cast<LaunchScene*>(director()->getRunningScene()->getChildren().at(0)), nullptr);
    EXPECT_EQ(DataMgr::getInstance()->getGameTimes(), 1);

    // The count is saved: a fresh read of the document sees it.
    DataMgr::reset();
    EXPECT_EQ(DataMgr::getInstance()->getGameTimes(), 1);

    // Coming back from the background is no new start.
    app.enterBackground();
    app.enterForeground();
    EXPECT_EQ(DataMgr::getInstance()->getGameTimes(), 1);
}

TEST_F(GameAppTest, ReminderNumberIsAlwaysOneToFive)
{
    // The cases fit draw % 5 + 1. The two large draws guard against signed arithmetic: 0x80000000
    // % 5 is 3, which gives 4, while as a negative int the remainder would be -3 and the number
    // -2.
    const struct {
        uint32_t draw;
        int number;
    } cases[] = {
        {0, 1}, {4, 5}, {5, 1}, {9, 5}, {std::numeric_limits<uint32_t>::max(), 1}, {0x80000000u, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameApp::reminderNumber(c.draw), c.number) << "draw " << c.draw;
    EXPECT_EQ(GameApp::reminderTextId(3), "TID_UI_NOTICE_WORDS3");
}

TEST_F(GameAppTest, EachTripToTheBackgroundAsksForOneMoreReminder)
{
    GameApp app(test::gameResourceDir());
    launch(app);
    // Maps a text back to its number. The five texts must differ: two equal ones would share an
    // entry, and the final set could not hold five numbers.
    std::map<std::string, int> textNumbers;
    for (int number = 1; number <= 5; ++number) {
        const std::string text = TextMgr::VALUE(GameApp::reminderTextId(number));
        ASSERT_FALSE(text.empty());
        textNumbers[text] = number;
    }

    // Enough trips to meet all five numbers: with even, independent draws the chance of missing
    // one is about 5 * 0.8^60, some 8 in a million.
    const int trips = 60;
    std::set<int> numbersSeen;
    for (int trip = 1; trip <= trips; ++trip) {
        app.enterBackground();
        const auto calls = callsTo(kNotificationUtil, "localNotification");
        // The record keeps growing, so its size must equal the trip number: one request for each
        // trip, the newest at the back.
        ASSERT_EQ(calls.size(), static_cast<size_t>(trip));
        const auto found = textNumbers.find(calls.back().args.at(0).asString());
        ASSERT_NE(found, textNumbers.end()) << calls.back().args.at(0).asString();
        numbersSeen.insert(found->second);
        EXPECT_EQ(calls.back().args.at(1).asInt(), GameApp::REMINDER_DELAY_SECONDS);
        app.enterForeground();
    }
    EXPECT_EQ(numbersSeen, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(GameAppTest, BackgroundStopsTheFrameLoopAndPausesTheAudio)
{
    GameApp app(test::gameResourceDir());
    launch(app);
    // The returned id is what AudioEngine knows the music by; the state checks below need it.
    const int music = SoundMgr::getInstance()->playMusic("bgm_menu.mp3");
    auto backgroundPosts = countPosts(NOTIFICATION_DIDENTER_BACKGROUND);

    app.enterBackground();
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_EQ(AudioEngine::getState(music), AudioEngine::AudioState::PAUSED);
    EXPECT_EQ(*backgroundPosts, 1);
    // A second of running must leave this number unchanged, which shows that the loop has really
    // stopped and not just reports so.
    const uint64_t frames = director()->getTotalFrames();
    director()->runFor(1);
    EXPECT_EQ(director()->getTotalFrames(), frames);

    app.enterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_EQ(AudioEngine::getState(music), AudioEngine::AudioState::PLAYING);
}

TEST_F(GameAppTest, TwoReturnsWithinTheDelayPostTwice)
{
    GameApp app(test::gameResourceDir());
    launch(app);
    auto posts = countPosts(NOTIFICATION_UPDATE_TAVOLAPPINFO);

    // The post comes 0.2 s after a return, and each return keeps its own delay. The returns at 0
    // and 0.1 s are due at 0.2 and 0.3 s: nothing is posted one frame before 0.2 s, one post
    // follows on that frame, and the second comes 0.1 s later.
    app.enterForeground();
    director()->runFor(0.1);
    app.enterForeground();
    director()->runFor(0.1 - 1.0 / 60);
    EXPECT_EQ(*posts, 0);
    director()->runFor(1.0 / 60);
    EXPECT_EQ(*posts, 1);
    director()->runFor(0.1);
    EXPECT_EQ(*posts, 2);
}

TEST_F(GameAppTest, ReturnWithoutARunningSceneSkipsTheDelayedPost)
{
    GameApp app(test::gameResourceDir());
    launch(app);
    director()->reset();
    ASSERT_EQ(director()->getRunningScene(), nullptr);
    auto posts = countPosts(NOTIFICATION_UPDATE_TAVOLAPPINFO);
    app.enterForeground();
    // Well past the 0.2 s delay, so a post that had been scheduled would have shown up.
    director()->runFor(0.5);
    EXPECT_EQ(*posts, 0);
}

TEST_F(GameAppTest, HostsExitEntryEndsTheGame)
{
    GameApp app(test::gameResourceDir());
    launch(app);
    // Checked first, so that a missing registration is reported as such. "()V" is the JNI
    // signature of a method without arguments or result.
    ASSERT_TRUE(registry().hasNative(GAME_ACTIVITY_CLASS, "nativeExitGame", "()V"));
    registry().callNative(GAME_ACTIVITY_CLASS, "nativeExitGame", "()V");
    // No frame runs between the call and these checks: the entry ends the game before it returns.
    EXPECT_TRUE(director()->hasEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

TEST_F(GameAppTest, LaunchRemovesTheTemporaryFilesOfWritesThatAnEarlierRunNeverFinished)
{
    // A run killed mid-write leaves its temporary file beside the target,
    // which the next write of the same file would only then replace.
    const char* const stale[] = {"stage.dt.tmp", "user_data.dt.tmp", "screenshoot.png.tmp"};
    // The key-value store's file of a live process (process 1) is its own;
    // other files stay.
    const char* const kept[] = {"UserDefault.kv.1.tmp", "notes.txt"};
    for (const char* name : stale)
        test::writeFile(writableDir() + name, "half a write");
    for (const char* name : kept)
        test::writeFile(writableDir() + name, "kept");
    // Drops earlier lines, so the counts below belong to this launch.
    engine::Log::clear();
    GameApp app(test::gameResourceDir());
    launch(app);
    for (const char* name : stale)
        EXPECT_FALSE(std::filesystem::exists(writableDir() + name)) << name;
    for (const char* name : kept)
        EXPECT_TRUE(std::filesystem::exists(writableDir() + name)) << name;
    EXPECT_EQ(engine::Log::count("FileUtils: removed 3 temporary files of writes that never finished"), 1u);
    // The shorter text also matches the message above, so a count of 1 means that no other line
    // speaks of temporary files, such as one about the kept store file.
    EXPECT_EQ(engine::Log::count("temporary files"), 1u);
}

} // namespace
