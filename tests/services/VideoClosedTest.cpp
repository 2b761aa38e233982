/*
 * Follows the host's report of a closed video to the notifications that the game listens for. The
 * report goes to the main thread, waits 0.2 s of simulated time on the running scene, and then
 * posts completed, if the video was watched, followed by close. An observer notes each post while
 * the tests advance the director by hand, so that delays can be checked to the frame.
 */
#include "foundation/GameNames.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"

#include "host/DesktopHost.h"

#include "tests/services/ServicesTestFixture.h"

#include <thread>

namespace {

// Notes every video notification: its name, the simulated time and thread.
class VideoObserver : public engine::Ref {
public:
    struct Post {
        std::string name;
        double at;
        std::thread::id thread;
    };

    VideoObserver()
    {
        for (const char* name : {NOTIFICATION_VIDEO_COMPLETED, NOTIFICATION_VIDEO_CLOSE}) {
            engine::NotificationCenter::getInstance()->addObserver(
                this,
                [this, name](engine::Ref*) {
                    posts.push_back(
                        {name, engine::Director::getInstance()->getElapsedSeconds(), std::this_thread::get_id()});
                },
                name);
        }
    }
    // The registered callbacks hold a bare this pointer, so they have to go before posts does;
    // otherwise a later notification would write into a destroyed object.
    ~VideoObserver() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const Post& post : posts)
            result.push_back(post.name);
        return result;
    }

    std::vector<Post> posts;
};

class VideoClosedTest : public test::ServicesTest {
protected:
    // The delay is carried by the running scene, so a scene is started and given one frame before
    // a test reports anything.
    void SetUp() override
    {
        test::ServicesTest::SetUp();
        director()->runWithScene(engine::Scene::create());
        director()->tick();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    double now() const { return director()->getElapsedSeconds(); }
};

} // namespace

TEST_F(VideoClosedTest, AWatchedVideoPostsCompletedThenClose0_2sLater)
{
    VideoObserver observer;
    const double reported = now();
    hostAnswers().reportVideoClosed(true);
    // 0.15 s is short of the 0.2 s delay; the further 0.1 s makes 0.25 s and passes it.
    director()->runFor(0.15);
    EXPECT_TRUE(observer.posts.empty());
    director()->runFor(0.1);
    EXPECT_EQ(observer.names(), (std::vector<std::string>{NOTIFICATION_VIDEO_COMPLETED, NOTIFICATION_VIDEO_CLOSE}));
    // Time advances in whole frames, so the post may come up to one frame, 1/60 s, off the exact
    // delay.
    EXPECT_NEAR(observer.posts[0].at - reported, 0.2, 1.0 / 60 + 1e-6);
    EXPECT_TRUE(engine::Log::contains("-----------------nativeVideoCompleted: true"));
}

TEST_F(VideoClosedTest, AVideoClosedEarlyPostsOnlyClose)
{
    VideoObserver observer;
    hostAnswers().reportVideoClosed(false);
    director()->runFor(0.5);
    EXPECT_EQ(observer.names(), std::vector<std::string>{NOTIFICATION_VIDEO_CLOSE});
    EXPECT_TRUE(engine::Log::contains("-----------------nativeVideoCompleted: false"));
}

TEST_F(VideoClosedTest, TwoReportsCloseTogetherPostTwiceEachAfterItsOwnDelay)
{
    VideoObserver observer;
    hostAnswers().reportVideoClosed(true);
    director()->runFor(0.1);
    hostAnswers().reportVideoClosed(false);
    // The first report is due at 0.2 s, the second at 0.1 + 0.2 = 0.3 s. At 0.25 s only the first
    // has posted its pair; at 0.35 s the second has added its single close.
    director()->runFor(0.15);
    EXPECT_EQ(observer.names(), (std::vector<std::string>{NOTIFICATION_VIDEO_COMPLETED, NOTIFICATION_VIDEO_CLOSE}));
    director()->runFor(0.1);
    ASSERT_EQ(observer.posts.size(), 3u);
    EXPECT_EQ(observer.posts[2].name, NOTIFICATION_VIDEO_CLOSE);
    EXPECT_NEAR(observer.posts[2].at - observer.posts[0].at, 0.1, 1.0 / 60 + 1e-6);
}

TEST_F(VideoClosedTest, ReplacingTheSceneBeforeTheDelayDropsThePosts)
{
    VideoObserver observer;
    hostAnswers().reportVideoClosed(true);
    // The wait belongs to the scene that was running at the time of the report and ends with it,
    // so the new scene inherits nothing.
    director()->replaceScene(engine::Scene::create());
    director()->runFor(0.5);
    EXPECT_TRUE(observer.posts.empty());
}

TEST_F(VideoClosedTest, AReportFromAnotherThreadIsHandedToTheMainThreadFirst)
{
    VideoObserver observer;
    std::thread hostThread([this] { hostAnswers().reportVideoClosed(true); });
    // Joining first means the report is already waiting when the director runs. The posts then
    // happen on the thread that runs the director, which the recorded id confirms.
    hostThread.join();
    director()->runFor(0.5);
    ASSERT_EQ(observer.names(), (std::vector<std::string>{NOTIFICATION_VIDEO_COMPLETED, NOTIFICATION_VIDEO_CLOSE}));
    EXPECT_EQ(observer.posts[0].thread, std::this_thread::get_id());
}

TEST_F(VideoClosedTest, WithoutARunningSceneTheReportIsLoggedAndDropped)
{
    director()->reset();
    VideoObserver observer;
    hostAnswers().reportVideoClosed(true);
    director()->runFor(0.5);
    EXPECT_TRUE(observer.posts.empty());
    EXPECT_TRUE(engine::Log::contains("no running scene"));
}

TEST_F(VideoClosedTest, TheDesktopHostReportsAWatchedVideoOnlyWhenItsSettingsMakeOneReady)
{
    // Emptying the registry makes room for the desktop host's own classes, but the native entries
    // have to be registered again, or the host could not report back to the game.
    registry().reset();
    NativeEntries::registerAll(registry());
    auto desktop = host::DesktopHost::install();
    VideoObserver observer;
    EXPECT_FALSE(AdsMgr::getInstance()->isVideoReady());
    // A refused video must not report anything. No time passes before the second attempt, so a
    // report from this one would show up as extra names in the final list.
    EXPECT_FALSE(AdsMgr::getInstance()->showVideo());

    desktop->config().videoReady = true;
    desktop->config().videoWatched = true;
    EXPECT_TRUE(AdsMgr::getInstance()->isVideoReady());
    EXPECT_TRUE(AdsMgr::getInstance()->showVideo());
    director()->runFor(0.5);
    EXPECT_EQ(observer.names(), (std::vector<std::string>{NOTIFICATION_VIDEO_COMPLETED, NOTIFICATION_VIDEO_CLOSE}));
}
