/*
 * Drives the director frame by frame and checks what it owns: object lifetimes, scheduled
 * callbacks, scene changes, simulated clocks and the random seed. The frame is the unit of time
 * throughout, 60 to a simulated second, so a duration turns into an exact frame count, as 0.1 s
 * into 6 frames. Objects handed to the autorelease pool go at the end of a frame, which is why
 * many checks stand just before and just after a tick.
 */
#include "EngineTestFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefMap.h"
#include "engine/base/RefVector.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/TransitionFade.h"

#include <thread>

using namespace engine;

namespace {

class DirectorTest : public EngineTest {};

// Counts live instances so tests can see exactly when an object goes.
class Probe : public Node {
public:
    // The caller gets no reference of its own: unless it retains the probe or gives it to a parent
    // or container, the next frame's end deletes it.
    static Probe* create(int* live) {
        auto* p = new Probe(live);
        p->autorelease();
        return p;
    }
    explicit Probe(int* live) : m_live(live) { ++*m_live; }
    ~Probe() override { --*m_live; }

private:
    // Not owned; the counter must outlive the probe, whose destructor still writes to it.
    int* m_live;
};

TEST_F(DirectorTest, AutoreleasedObjectsLiveUntilTheEndOfTheFrame) {
    int live = 0;
    Probe::create(&live);
    Probe* kept = Probe::create(&live);
    // The first probe is held by the pool alone and the second also by this reference, so one tick
    // takes the count from 2 to 1.
    kept->retain();
    EXPECT_EQ(live, 2);
    ticks(1);
    EXPECT_EQ(live, 1);
    {
        RefVector<Node> vector;
        RefMap<std::string, Node> map;
        vector.pushBack(kept);
        map.insert("k", kept);
        // From here the vector and the map are the only holders. Clearing the vector leaves the
        // map's reference, and the end of the block, which destroys the map, deletes the probe.
        kept->release();
        ticks(1);
        EXPECT_EQ(live, 1);
        vector.clear();
        EXPECT_EQ(live, 1);
    }
    EXPECT_EQ(live, 0);
}

TEST_F(DirectorTest, ANodeRemovingItselfInItsOwnCallbackSurvivesTheCall) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    int live = 0;
    Probe* dialog = Probe::create(&live);
    scene->addChild(dialog);
    bool afterRemoval = false;
    dialog->scheduleOnce(
        [&, dialog](float) {
            dialog->removeFromParent();
            // Still safe to touch: the removal waits for the end of the frame.
            dialog->setName("closed");
            afterRemoval = dialog->getName() == "closed";
        },
        0.1f, "close");
    // The 0.1 s delay falls due on the sixth frame. Five ticks leave the dialog alone; the sixth
    // runs the callback and, at its end, deletes the dialog.
    ticks(5);
    EXPECT_EQ(live, 1);
    ticks(1);
    EXPECT_TRUE(afterRemoval);
    EXPECT_EQ(live, 0);
}

// The repeat count is the number of calls after the first, so 2 gives three calls. A delay sets
// the time of the first call and the interval spaces the rest: 0.5 s and then 0.1 s gives frames
// 30, 36 and 42.
TEST_F(DirectorTest, SchedulerIntervalRepeatAndDelay) {
    struct Case {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        int frames;
        std::vector<int> expectedFrames;
    } cases[] = {
        {"every 0.1 s", 0.1f, Scheduler::REPEAT_FOREVER, 0, 20, {6, 12, 18}},
        {"every 1 s twice more", 1.0f, 2, 0, 300, {60, 120, 180}},
        {"once after 2 s", 0, 0, 2.0f, 200, {120}},
        {"after 0.5 s then every 0.1 s, 2 more", 0.1f, 2, 0.5f, 100, {30, 36, 42}},
        {"every frame", 0, Scheduler::REPEAT_FOREVER, 0, 3, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        // Each case needs the frame count to start from zero and no timer left over from the case
        // before.
        director()->reset();
        Scene* scene = Scene::create();
        director()->runWithScene(scene);
        std::vector<int> fired;
        // The callback runs before its own frame is counted, so 1 is added to number frames from
        // one: in the first tick the total is still 0.
        scene->schedule([&](float) { fired.push_back(static_cast<int>(director()->getTotalFrames()) + 1); },
                        c.interval, c.repeat, c.delay, "t");
        ticks(c.frames);
        EXPECT_EQ(fired, c.expectedFrames) << c.name;
    }
}

TEST_F(DirectorTest, UpdatesRunByPriorityAndPauseWithTheirTarget) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    std::string order;
    struct Updater : Node {
        std::string* out = nullptr;
        char mark = '?';
        void update(float) override { *out += mark; }
    };
    auto make = [&](char mark, int priority) {
        auto* u = new Updater();
        u->out = &order;
        u->mark = mark;
        // The scene's reference, taken by addChild, is what keeps the updater alive past this
        // frame; the pointer handed back is good as long as the scene holds it.
        u->autorelease();
        scene->addChild(u);
        u->scheduleUpdateWithPriority(priority);
        return u;
    };
    make('b', 0);
    Updater* c = make('c', 5);
    make('a', -3);
    make('d', 0);
    ticks(1);
    // Lower priorities run first: a at -3, then b and d, which share 0 and keep the order they
    // were scheduled in, then c at 5.
    EXPECT_EQ(order, "abdc");
    c->pause();
    order.clear();
    ticks(1);
    EXPECT_EQ(order, "abd");
}

TEST_F(DirectorTest, WorkHandedToTheMainThreadRunsAtTheNextFrame) {
    int ran = 0;
    std::thread worker([&] { director()->getScheduler()->performFunctionInMainThread([&] { ++ran; }); });
    // Joining first makes sure the work has been handed over and that no other thread touches the
    // counter while it is read. The zero then shows that the worker did not run the function
    // itself.
    worker.join();
    EXPECT_EQ(ran, 0);
    ticks(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(DirectorTest, ReplaceSceneAtOnceSwapsAtTheEndOfTheFrame) {
    int live = 0;
    Scene* first = Scene::create();
    director()->runWithScene(first);
    EXPECT_EQ(director()->getRunningScene(), first);
    Probe* probe = Probe::create(&live);
    first->addChild(probe);
    int firstCalls = 0;
    first->schedule([&](float) { ++firstCalls; }, "tick");

    Scene* second = Scene::create();
    // The swap is only noted here. The old scene stays the running one until the coming frame has
    // ended, so it gets one more scheduled call.
    director()->replaceScene(second);
    EXPECT_EQ(director()->getRunningScene(), first);
    ticks(1);
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(firstCalls, 1);  // the old scene ran its last frame
    EXPECT_EQ(live, 0);        // and died with it
}

TEST_F(DirectorTest, FadeTransitionSwapsLaterAndEndsTheOldScene) {
    Scene* first = Scene::create();
    director()->runWithScene(first);
    int oldCalls = 0;
    first->schedule([&](float) { ++oldCalls; }, "tick");
    // The old scene is let go when the fade ends; this reference keeps it readable for the checks
    // after that and is given back on the last line.
    first->retain();

    Scene* second = Scene::create();
    int newCalls = 0;
    second->schedule([&](float) { ++newCalls; }, "tick");
    // At 60 frames a second, 0.8 s is 48 frames. The checks stand at 47 and 49, one frame to
    // either side of the end.
    director()->replaceScene(TransitionFade::create(0.8f, second));
    ticks(1);
    EXPECT_TRUE(director()->isInTransition());
    EXPECT_TRUE(second->isRunning());
    ticks(46);  // 47 frames: not yet 0.8 s
    EXPECT_TRUE(director()->isInTransition());
    EXPECT_TRUE(first->isRunning());
    ticks(2);
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_FALSE(first->isRunning());
    // Ending the transition also drops the old scene's timers, even though the scene object itself
    // is still alive here.
    EXPECT_FALSE(first->isScheduled("tick"));
    int oldCallsAtEnd = oldCalls;
    ticks(5);
    EXPECT_EQ(oldCalls, oldCallsAtEnd);
    // Over 45 calls in 54 frames are possible only if the new scene was already being scheduled
    // during the fade; the frames after it number about six.
    EXPECT_GT(newCalls, 45);
    first->release();
}

TEST_F(DirectorTest, StoppedAnimationTicksNothing) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    int calls = 0;
    scene->schedule([&](float) { ++calls; }, "t");
    director()->stopAnimation();
    ticks(3);
    EXPECT_EQ(calls, 0);
    director()->startAnimation();
    director()->runFor(0.5);
    EXPECT_EQ(calls, 30);
    // Time stands still while stopped: had the three idle ticks counted, this would read 0.55.
    EXPECT_NEAR(director()->getElapsedSeconds(), 0.5, 1e-9);
}

TEST_F(DirectorTest, SimulatedClocksFollowTheFrames) {
    int64_t startMillis = Clock::monotonicMillis();
    WallTime startWall = Clock::now();
    // The 90 frames must add up without rounding loss: a step cut to 16666 microseconds would give
    // 1499940 in all, not 1500000. The wall clock check also needs the whole second the fixture
    // starts at.
    director()->runFor(1.5);
    EXPECT_EQ(Clock::monotonicMillis() - startMillis, 1500);
    EXPECT_EQ(Clock::now().seconds, startWall.seconds + 1);
    EXPECT_EQ(Clock::now().microseconds, 500000);
}

TEST_F(DirectorTest, RandomIsReproducibleUnderASeed) {
    Random::seed(42);
    uint32_t a = Random::arc4random();
    int b = Random::rand();
    // The same seed replays the same sequence, so the calls after it must come in the same order
    // as before: arc4random, then rand.
    Random::seed(42);
    EXPECT_EQ(Random::arc4random(), a);
    EXPECT_EQ(Random::rand(), b);
    for (int i = 0; i < 100; ++i) EXPECT_LT(Random::uniform(5), 5u);
}

TEST_F(DirectorTest, TimeZoneIsInjectable) {
    Clock::setTimeZone("UTC");
    std::tm utc = Clock::localTime(0);
    EXPECT_EQ(utc.tm_hour, 0);
    Clock::setTimeZone("Asia/Shanghai");
    std::tm shanghai = Clock::localTime(0);
    // Shanghai is eight hours ahead of UTC, so the epoch reads 08:00 there, and parsing that local
    // time gives 0 again.
    EXPECT_EQ(shanghai.tm_hour, 8);
    EXPECT_EQ(Clock::parseLocalTime("1970-01-01 08:00:00", "%Y-%m-%d %H:%M:%S"), 0);
    EXPECT_EQ(Clock::parseLocalTime("garbage", "%Y-%m-%d"), -1);
    // Put back by hand, since the fixture's set-up chooses a time but no zone.
    Clock::setTimeZone("UTC");
}

} // namespace
