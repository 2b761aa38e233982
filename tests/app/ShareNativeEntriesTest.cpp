/*
 * Calls the native entries that the host's share class uses, and checks which thread a finished
 * share is announced on and which writable path the host gets. A report from the main thread is
 * posted immediately; one from another thread waits for the director's next tick.
 */
#include "foundation/GameNames.h"

#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/FileUtils.h"

#include "tests/services/ServicesTestFixture.h"

#include <thread>

namespace {

// An observer that counts the posts it sees and notes the thread they came on.
class ShareObserver : public engine::Ref {
public:
    // The callback holds this object's address, so the destructor must unsubscribe, and the object
    // must not be copied.
    ShareObserver()
    {
        engine::NotificationCenter::getInstance()->addObserver(
            this,
            [this](engine::Ref*) {
                ++posts;
                thread = std::this_thread::get_id();
            },
            NOTIFICATION_SHARE_SUCCESSFUL);
    }
    ~ShareObserver() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

    int posts = 0;
    std::thread::id thread;
};

class ShareNativeEntriesTest : public test::ServicesTest {
protected:
    void reportShareFinished()
    {
        registry().callNative("com/framework/common/Share", "nativeShareSuccessNotification", "()V");
    }
};

} // namespace

TEST_F(ShareNativeEntriesTest, AShareFinishedOnTheMainThreadPostsOnceAtOnce)
{
    ShareObserver observer;
    reportShareFinished();
    EXPECT_EQ(observer.posts, 1);
    // A tick must not bring a second, queued post.
    engine::Director::getInstance()->tick();
    EXPECT_EQ(observer.posts, 1);
}

TEST_F(ShareNativeEntriesTest, AShareFinishedOnAnotherThreadIsPostedOnTheMainThread)
{
    ShareObserver observer;
    std::thread hostThread([this] { reportShareFinished(); });
    // The join ends the other thread's work before the count is read: still 0 means the post is
    // waiting, not late.
    hostThread.join();
    EXPECT_EQ(observer.posts, 0);
    engine::Director::getInstance()->tick();
    EXPECT_EQ(observer.posts, 1);
    EXPECT_EQ(observer.thread, std::this_thread::get_id());
}

TEST_F(ShareNativeEntriesTest, TheWritablePathGoesToTheHostAsAString)
{
    const host::Value path =
        registry().callNative("com/framework/common/Share", "nativeGetWritablePath", "()Ljava/lang/String;");
    EXPECT_EQ(path.getType(), host::Value::Type::STRING);
    EXPECT_EQ(path.asString(), writableDir());
    EXPECT_EQ(path.asString(), engine::FileUtils::getInstance()->getWritablePath());
}
