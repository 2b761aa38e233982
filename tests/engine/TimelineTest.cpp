/*
 * Plays keyframed timelines from scene files and checks which event comes on which tick and what
 * the nodes look like on each frame. The fixture builds one animated scene, and its callback notes
 * every event next to the number of the tick that fired it. Time passes only through run, so the
 * expected ticks can be worked out by hand: the first tick shows the start frame and, at the
 * default rate, each later tick moves one frame on. Asking for playback and running the timeline
 * as an action on a node are separate steps, and both are needed before anything moves.
 */
#include "SceneFileFixture.h"

#include "engine/base/Log.h"
#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"

#include <utility>
#include <vector>

using namespace engine;

namespace {

// Door moves from (0, 0) at frame 0 to (100, 50) at frame 20; its opacity is
// 255, then held at 55 from frame 10, then 0 from 30; the lamp shows from 15.
const char* kAnimation = R"({
  "root": { "name": "Root", "children": [ { "name": "Door" }, { "name": "Box", "children": [ { "name": "Lamp" } ] } ] },
  "timeline": {
    "duration": 40,
    "animations": [ { "name": "Open", "start": 10, "end": 20 }, { "name": "Close", "start": 30, "end": 35 } ],
    "tracks": [
      { "node": "Door", "property": "position", "keys": [ { "frame": 0, "value": [0, 0] }, { "frame": 20, "value": [100, 50] } ] },
      { "node": "Door", "property": "opacity", "keys": [ { "frame": 0, "value": 255 }, { "frame": 10, "value": 55, "tween": false },
                                                         { "frame": 30, "value": 0 } ] },
      { "node": "Lamp", "property": "visible", "keys": [ { "frame": 0, "value": false }, { "frame": 15, "value": true } ] },
      { "node": "", "property": "rotation", "keys": [ { "frame": 0, "value": 0 }, { "frame": 40, "value": 80 } ] }
    ],
    "events": [ { "frame": 0, "name": "Begin" }, { "frame": 10, "name": "OpenStart" }, { "frame": 15, "name": "Mid" },
                { "frame": 15, "name": "Mid2" }, { "frame": 20, "name": "OpenEnd" }, { "frame": 40, "name": "Last" } ]
  }
})";

class TimelineTest : public SceneFileTest {
protected:
    void SetUp() override {
        SceneFileTest::SetUp();
        writeFile("anim.csb", kAnimation);
        m_scene = Scene::create();
        director()->runWithScene(m_scene);
        m_root = reader()->createNode("anim.csb");
        m_root->retain();  // one test removes it from the scene
        m_scene->addChild(m_root);
        // Held like the game holds a timeline it plays again after stopping.
        m_timeline = reader()->createTimeline("anim.csb");
        m_timeline->retain();
        // The callback reads m_tick when it is called, so an event carries the number of the tick
        // during which it fired.
        m_timeline->setFrameEventCallback([this](const std::string& name) { m_events.push_back({m_tick, name}); });
    }

    void TearDown() override {
        // Pays back the retains of SetUp, before the base class takes down what it set up.
        m_timeline->release();
        m_root->release();
        SceneFileTest::TearDown();
    }

    // Runs frames, counting them so events can be checked against the tick
    // they came on.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the tick, so events of the first frame carry 1 and not 0.
            ++m_tick;
            director()->tick();
        }
    }
    Node* door() { return m_root->getChildByName("Door"); }
    Node* lamp() { return m_root->getChildByName("Box")->getChildByName("Lamp"); }

    using Events = std::vector<std::pair<int, std::string>>;
    Scene* m_scene = nullptr;
    Node* m_root = nullptr;
    Timeline* m_timeline = nullptr;
    int m_tick = 0;
    Events m_events;
};

TEST_F(TimelineTest, NamedAnimationFiresItsEventsOnTheirFramesOnEveryLoop) {
    m_root->runAction(m_timeline);
    // "Open" spans frames 10 to 20, which is 11 frames and so 11 ticks per loop. Frame 15 comes on
    // tick 6, and on tick 17 of the second loop.
    ASSERT_TRUE(m_timeline->play("Open", true));
    run(22);
    // Frame 10 shows on the first tick, frame 20 on the 11th; the 12th starts over.
    EXPECT_EQ(m_events, (Events{{1, "OpenStart"}, {6, "Mid"}, {6, "Mid2"}, {11, "OpenEnd"},
                                {12, "OpenStart"}, {17, "Mid"}, {17, "Mid2"}, {22, "OpenEnd"}}));
    EXPECT_TRUE(m_timeline->isPlaying());
    EXPECT_EQ(m_timeline->getCurrentFrame(), 20);
}

TEST_F(TimelineTest, WithoutLoopItStopsOnTheEndFrameAndStaysOnItsNode) {
    ASSERT_TRUE(m_timeline->play("Open", false));  // told before it runs
    m_root->runAction(m_timeline);
    // Far more ticks than the 11 needed, to show that nothing fires or moves after the end frame.
    run(30);
    EXPECT_EQ(m_events, (Events{{1, "OpenStart"}, {6, "Mid"}, {6, "Mid2"}, {11, "OpenEnd"}}));
    EXPECT_FALSE(m_timeline->isPlaying());
    EXPECT_EQ(m_timeline->getCurrentFrame(), 20);
    EXPECT_EQ(door()->getPosition(), Vec2(100, 50));
    // Still on the node: a later play starts on the next tick without running it again.
    EXPECT_EQ(m_root->getNumberOfRunningActions(), 1u);
    m_events.clear();
    ASSERT_TRUE(m_timeline->play("Close", false));
    // "Close" spans frames 30 to 35, exactly 6 ticks. The opacity key of frame 30 applies, and no
    // event lies in that range.
    run(6);
    EXPECT_EQ(door()->getOpacity(), 0);
    EXPECT_TRUE(m_events.empty());
}

TEST_F(TimelineTest, WholeTimelineFiresFirstAndLastFramesOnEachLoop) {
    m_root->runAction(m_timeline);
    m_timeline->gotoFrameAndPlay(0, true);
    run(42);
    // Frames 0 to 40 take 41 ticks, so frame n comes on tick n + 1 and tick 42 starts over with
    // "Begin". The end frame and the first frame each get a tick of their own.
    Events expected{{1, "Begin"}, {11, "OpenStart"}, {16, "Mid"}, {16, "Mid2"}, {21, "OpenEnd"}, {41, "Last"}, {42, "Begin"}};
    EXPECT_EQ(m_events, expected);

    // A range of one's own, from a later frame.
    m_events.clear();
    m_tick = 0;
    // The start frame is part of the range, so both events of frame 15 fire on the first tick, and
    // frame 20 follows on the sixth.
    m_timeline->gotoFrameAndPlay(15, 20, false);
    run(10);
    EXPECT_EQ(m_events, (Events{{1, "Mid"}, {1, "Mid2"}, {6, "OpenEnd"}}));
}

TEST_F(TimelineTest, KeyValuesFollowTheFrame) {
    m_root->runAction(m_timeline);
    // Rotation runs from 0 to 80 over 40 frames, 2 per frame. At frame 5 the opacity is halfway
    // from 255 to 55, which is 155, and the door has gone a quarter of its way to (25, 12.5).
    struct Case {
        int frame;
        Vec2 position;
        int opacity;
        bool lampVisible;
        float rotation;
    } cases[] = {
        {0, {0, 0}, 255, false, 0},     // the first frame's keys
        {10, {50, 25}, 55, false, 20},  // halfway between two keys; a held key from 10
        {15, {75, 37.5f}, 55, true, 30},
        {20, {100, 50}, 55, true, 40},  // the opacity key of 10 holds until 30
        {30, {100, 50}, 0, true, 60},   // after the last key, its value
        {40, {100, 50}, 0, true, 80},
        {5, {25, 12.5f}, 155, false, 10},  // going back works too
    };
    for (const Case& c : cases) {
        // The values are checked without a tick in between, so this call has to apply the frame to
        // the nodes at once.
        m_timeline->gotoFrameAndPause(c.frame);
        EXPECT_TRUE(door()->getPosition().fuzzyEquals(c.position, 1e-3f)) << c.frame;
        EXPECT_EQ(door()->getOpacity(), c.opacity) << c.frame;
        EXPECT_EQ(lamp()->isVisible(), c.lampVisible) << c.frame;
        EXPECT_FLOAT_EQ(m_root->getRotation(), c.rotation) << c.frame;
    }
    EXPECT_FALSE(m_timeline->isPlaying());
    run(5);
    EXPECT_TRUE(m_events.empty());  // pausing fires nothing and nothing moves
    // The last case paused at frame 5, and five more ticks leave it there.
    EXPECT_EQ(m_timeline->getCurrentFrame(), 5);

    // While playing, the n-th tick shows frame n - 1.
    m_timeline->gotoFrameAndPlay(0, false);
    run(11);
    EXPECT_TRUE(door()->getPosition().fuzzyEquals(Vec2(50, 25), 1e-3f));
}

TEST_F(TimelineTest, TimelineWritesHeldKeysOnceAndTweensEveryFrame) {
    m_root->runAction(m_timeline);
    m_timeline->gotoFrameAndPlay(0, false);
    run(17);  // frame 16: the lamp's key of 15 was entered, the door is between keys
    // Spoils both values by hand to see which of them the next frame writes again.
    lamp()->setVisible(false);
    door()->setPosition(-1, -1);
    run(1);
    EXPECT_FALSE(lamp()->isVisible());  // a held key is not written again
    // The 18th tick shows frame 17, and 17 / 20 of the way to (100, 50) is (85, 42.5). The tween
    // overwrote the position set by hand.
    EXPECT_TRUE(door()->getPosition().fuzzyEquals(Vec2(85, 42.5f), 1e-3f));
}

TEST_F(TimelineTest, PausedNodeHoldsItsTimeline) {
    m_root->runAction(m_timeline);
    m_timeline->gotoFrameAndPlay(0, false);
    run(5);
    m_root->pause();
    run(20);
    // Five ticks showed frames 0 to 4, and the 20 ticks of the pause moved nothing.
    EXPECT_EQ(m_timeline->getCurrentFrame(), 4);
    EXPECT_EQ(m_events, (Events{{1, "Begin"}}));
    m_root->resume();
    run(6);
    EXPECT_EQ(m_timeline->getCurrentFrame(), 10);
    // Paused ticks still count in m_tick: 5 + 20 + 6 = 31. Playback goes on from frame 4, so six
    // more ticks reach frame 10.
    EXPECT_EQ(m_events.back(), (std::pair<int, std::string>{31, "OpenStart"}));
}

TEST_F(TimelineTest, WithoutCallbackEventsArePostedAsTheDefaultNotification) {
    std::vector<std::string> posted;
    Node* observer = Node::create();
    // The observer belongs to no scene, so the test has to hold it itself while frames run.
    observer->retain();
    NotificationCenter::getInstance()->addObserver(
        observer,
        [&posted](Ref* object) {
            // The event name travels as an object. Anything other than a string would appear in
            // the list as "(not a string)" and fail the comparison.
            auto* text = dynamic_cast<StringObject*>(object);
            posted.push_back(text ? text->getString() : "(not a string)");
        },
        "TIMELINE_EVENT");

    // SetUp installed a callback, and a callback takes the place of the notification, so it has to
    // go first.
    m_timeline->clearFrameEventCallback();
    m_root->runAction(m_timeline);
    m_timeline->play("Open", false);
    run(11);
    EXPECT_TRUE(posted.empty());  // no notification name handed over yet: nothing goes anywhere

    Timeline::setDefaultFrameEventNotification("TIMELINE_EVENT");
    // The timeline is still on its node after the first run, so playing again is enough.
    m_timeline->play("Open", false);
    run(11);
    EXPECT_EQ(posted, (std::vector<std::string>{"OpenStart", "Mid", "Mid2", "OpenEnd"}));

    // A callback of its own replaces the notification.
    posted.clear();
    m_timeline->setFrameEventCallback([this](const std::string& name) { m_events.push_back({m_tick, name}); });
    m_timeline->play("Open", false);
    run(11);
    EXPECT_TRUE(posted.empty());
    // Only this last run had a callback, so its four events are all that was recorded.
    EXPECT_EQ(m_events.size(), 4u);
    // The observer's function refers to the local list, so it is unregistered before that list
    // goes away.
    NotificationCenter::getInstance()->removeAllObservers(observer);
    observer->release();
}

TEST_F(TimelineTest, StopAllActionsStopsItAndItCanRunAgain) {
    m_root->runAction(m_timeline);
    m_timeline->gotoFrameAndPlay(0, true);
    run(3);
    // Takes the timeline off its node. It stays usable because the fixture holds a reference of
    // its own.
    m_root->stopAllActions();
    run(20);
    EXPECT_EQ(m_timeline->getCurrentFrame(), 2);
    EXPECT_EQ(m_events, (Events{{1, "Begin"}}));

    m_root->runAction(m_timeline);
    m_timeline->play("Open", false);
    run(11);
    // 3 ticks before the stop, 20 while it was off and 11 for "Open" make 34.
    EXPECT_EQ(m_events.back(), (std::pair<int, std::string>{34, "OpenEnd"}));
    EXPECT_EQ(door()->getPosition(), Vec2(100, 50));
}

TEST_F(TimelineTest, CallbacksMayChangeThePlaybackOrRemoveTheNode) {
    m_root->runAction(m_timeline);
    // Starting another animation from an event drops the rest of the old one.
    m_timeline->setFrameEventCallback([this](const std::string& name) {
        m_events.push_back({m_tick, name});
        // "Mid2" sits on the same frame as "Mid" but is dropped, because the new playback replaces
        // the old one in the middle of that frame's events. "Close" then starts at frame 30 on
        // tick 7 and reaches 35 on tick 12.
        if (name == "Mid") m_timeline->play("Close", false);
    });
    m_timeline->play("Open", false);
    run(12);
    EXPECT_EQ(m_events, (Events{{1, "OpenStart"}, {6, "Mid"}}));
    EXPECT_EQ(m_timeline->getStartFrame(), 30);
    EXPECT_EQ(m_timeline->getCurrentFrame(), 35);

    // Removing the node (with clean-up) from an event stops the timeline at once.
    m_events.clear();
    m_timeline->setFrameEventCallback([this](const std::string& name) {
        m_events.push_back({m_tick, name});
        // Only the retain from SetUp keeps the node alive past this call, and the parent check
        // below depends on that.
        m_root->removeFromParent();
    });
    m_timeline->play("Open", true);
    run(30);
    // The tick count was not reset, so the first tick here is 13. Looping is on, yet the 29 ticks
    // after it add nothing.
    EXPECT_EQ(m_events, (Events{{13, "OpenStart"}}));
    EXPECT_EQ(m_root->getParent(), nullptr);
}

TEST_F(TimelineTest, SlowerFrameRatesHoldEachFrameForSeveralTicks) {
    writeFile("slow.csb", R"({ "root": {}, "timeline": { "frameRate": 30, "duration": 4,
        "events": [ { "frame": 0, "name": "A" }, { "frame": 2, "name": "B" }, { "frame": 4, "name": "C" } ] } })");
    writeFile("fast.csb", R"({ "root": {}, "timeline": { "frameRate": 180, "duration": 6,
        "events": [ { "frame": 2, "name": "B" }, { "frame": 1, "name": "A" }, { "frame": 6, "name": "C" } ] } })");
    // The director ticks 60 times a second. At a rate of 30 a frame lasts two ticks, so frame 2
    // comes on tick 2 x 2 + 1 = 5. At 180 three frames pass per tick, so tick 2 moves from frame 0
    // to 3 and fires frames 1 and 2 in that order, although the file lists them the other way
    // round.
    struct Case {
        const char* file;
        Events expected;
    } cases[] = {
        {"slow.csb", {{1, "A"}, {5, "B"}, {9, "C"}}},
        {"fast.csb", {{2, "A"}, {2, "B"}, {3, "C"}}},  // several frames pass in one tick, in frame order
    };
    for (const Case& c : cases) {
        Node* node = reader()->createNode(c.file);
        m_scene->addChild(node);
        Timeline* timeline = reader()->createTimeline(c.file);
        m_events.clear();
        // Counting starts again for each file so that the expected ticks are relative to its own
        // playback.
        m_tick = 0;
        timeline->setFrameEventCallback([this](const std::string& name) { m_events.push_back({m_tick, name}); });
        node->runAction(timeline);
        timeline->gotoFrameAndPlay(0, false);
        run(12);
        EXPECT_EQ(m_events, c.expected) << c.file;
    }
}

TEST_F(TimelineTest, BadRequestsLogAndCarryOn) {
    writeFile("lost.csb", R"({ "root": { "name": "R" }, "timeline": { "tracks": [
        { "node": "Nobody", "property": "position", "keys": [ { "frame": 0, "value": [1, 1] } ] } ] } })");
    Node* node = reader()->createNode("lost.csb");
    Timeline* lost = reader()->createTimeline("lost.csb");
    node->runAction(lost);
    node->stopAllActions();
    // Run a second time on the same node, to show that the missing track node is logged once and
    // not on each run.
    node->runAction(lost);
    EXPECT_EQ(Log::count("scene file 'lost.csb': timeline: no node named 'Nobody' below 'R'"), 1u);

    m_root->runAction(m_timeline);
    m_timeline->gotoFrameAndPlay(0, false);
    EXPECT_FALSE(m_timeline->play("Missing", true));
    EXPECT_TRUE(Log::contains("scene file 'anim.csb': timeline: no animation named 'Missing'"));
    EXPECT_TRUE(m_timeline->isPlaying());  // the earlier playback goes on
    m_timeline->gotoFrameAndPause(99);
    // A pause frame past the end is logged and brought back to the last frame, here from 99 to 40.
    EXPECT_EQ(m_timeline->getCurrentFrame(), 40);
    EXPECT_TRUE(Log::contains("pause frame 99 lies outside 0..40"));
    // The end lies before the start, so the range runs to the last frame of the timeline instead.
    m_timeline->gotoFrameAndPlay(30, 10, false);
    EXPECT_EQ(m_timeline->getEndFrame(), 40);
}

TEST_F(TimelineTest, SpriteFrameKeysSwitchThePicture) {
    // The two pictures differ in size, so the content size of the sprite tells which one it shows.
    addFrame("open.png", 10, 10);
    addFrame("shut.png", 30, 20);
    writeFile("eye.csb", R"({ "root": { "children": [ { "type": "Sprite", "name": "Eye", "image": "open.png" } ] },
      "timeline": { "tracks": [ { "node": "Eye", "property": "spriteFrame",
        "keys": [ { "frame": 0, "value": "open.png" }, { "frame": 3, "value": "shut.png" } ] } ] } })");
    Node* node = reader()->createNode("eye.csb");
    m_scene->addChild(node);
    Timeline* timeline = reader()->createTimeline("eye.csb");
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
    Node* eye = node->getChildByName("Eye");
    // Three ticks reach frame 2, one short of the second key. The next tick shows frame 3 and
    // switches the picture.
    run(3);
    EXPECT_EQ(eye->getContentSize(), Size(10, 10));
    run(1);
    EXPECT_EQ(eye->getContentSize(), Size(30, 20));
    // Going back before the key of frame 3 has to bring the first picture back.
    timeline->gotoFrameAndPause(1);
    EXPECT_EQ(eye->getContentSize(), Size(10, 10));
}

TEST_F(TimelineTest, CloneRunsOnItsOwn) {
    Node* other = reader()->createNode("anim.csb");
    m_scene->addChild(other);
    m_timeline->play("Open", false);
    // Copied after play was called but before either timeline runs, then sent to a paused frame 0.
    // The original must still play "Open" to its end on its own node.
    Timeline* copy = m_timeline->clone();
    m_root->runAction(m_timeline);
    other->runAction(copy);
    copy->gotoFrameAndPause(0);
    run(11);
    EXPECT_EQ(door()->getPosition(), Vec2(100, 50));
    EXPECT_EQ(other->getChildByName("Door")->getPosition(), Vec2(0, 0));
    EXPECT_EQ(m_events.size(), 4u);  // the copy shares the callback but does not play
}

} // namespace
