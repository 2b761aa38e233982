/*
 * Sends back-key presses and accelerometer samples through the event dispatcher and checks which
 * listeners get them. Both kinds of listener can hang on a node, which ties them to its place in
 * the draw order and silences them while it is paused. Device is reset around each test because
 * the accelerometer switch lives there, outside the director.
 */
#include "EventTestFixture.h"

#include "engine/events/EventListenerAcceleration.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/platform/Device.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

class KeyAndAccelerationTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        Device::reset();
    }
    void TearDown() override {
        // The reverse of the set-up order: this class's own state goes before the base fixture's.
        Device::reset();
        EventTest::TearDown();
    }

    // A back-key listener on `node` that logs and, for a dialog, keeps the key.
    EventListenerKeyboard* listenBack(Node* node, bool keepsKey) {
        auto* listener = EventListenerKeyboard::create();
        // The callback gets its own copy of the name, so it does not need the node when it logs.
        std::string name = node->getName();
        listener->onKeyReleased = [this, name, keepsKey](KeyCode key, Event* event) {
            if (key != KeyCode::KEY_BACK) return;
            calls.push_back(name + " back");
            // Without this the key would go on to the listeners of nodes drawn below.
            if (keepsKey) event->stopPropagation();
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
};

TEST_F(KeyAndAccelerationTest, BackKeyReachesOnlyTheTopDialog) {
    // The next test logs key codes as plain numbers and expects 6.
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_BACK), 6);
    Node* stage = makeBox(scene, "stage", Rect(0, 0, 1136, 640));
    listenBack(stage, false);
    Node* lower = makeBox(scene, "lower", Rect(0, 0, 1136, 640), 10);
    listenBack(lower, true);
    // Both dialogs have z-order 10; the one added later is drawn on top and so hears the key
    // first.
    Node* upper = makeBox(scene, "upper", Rect(0, 0, 1136, 640), 10);
    listenBack(upper, true);

    InputInjector::pressBack();
    EXPECT_EQ(takeCalls(), (Calls{"upper back"}));

    upper->removeFromParent();
    // The removed dialog's listener no longer takes the key, so the next one down gets it.
    InputInjector::pressBack();
    EXPECT_EQ(takeCalls(), (Calls{"lower back"}));

    // A paused dialog lets the key through to what lies below.
    lower->pause();
    InputInjector::pressBack();
    EXPECT_EQ(takeCalls(), (Calls{"stage back"}));
}

TEST_F(KeyAndAccelerationTest, KeyGoesDownBeforeUpAndDisabledListenersMissIt) {
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [this](KeyCode key, Event*) { calls.push_back("down " + std::to_string(int(key))); };
    listener->onKeyReleased = [this](KeyCode key, Event*) { calls.push_back("up " + std::to_string(int(key))); };
    // A fixed priority needs no node, so this listener hears keys without being part of the scene.
    dispatcher()->addEventListenerWithFixedPriority(listener, -1);

    InputInjector::pressBack();
    EXPECT_EQ(takeCalls(), (Calls{"down 6", "up 6"}));
    listener->setEnabled(false);
    InputInjector::pressBack();
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(KeyAndAccelerationTest, SamplesArriveOnlyWhileTheAccelerometerIsOn) {
    Node* stage = makeBox(scene, "stage", Rect(0, 0, 1136, 640));
    std::vector<Acceleration> samples;
    // Stores a copy of the sample, so the checks need not rely on the pointer after the call.
    auto* listener = EventListenerAcceleration::create(
        [&](Acceleration* sample, Event*) { samples.push_back(*sample); });
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, stage);

    // While the switch is off, a sample is dropped and the log says so; it is not held back for
    // later, as the single sample below shows.
    InputInjector::accelerate(0, 0.9, 0);
    EXPECT_TRUE(samples.empty());
    EXPECT_TRUE(Log::contains("accelerometer is off"));

    Device::setAccelerometerEnabled(true);
    director()->runFor(0.5);
    InputInjector::accelerate(0.1, 0.9, -0.2);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_DOUBLE_EQ(samples[0].x, 0.1);
    EXPECT_DOUBLE_EQ(samples[0].y, 0.9);
    EXPECT_DOUBLE_EQ(samples[0].z, -0.2);
    // The stamp is in seconds of simulated time, here the half second just run.
    EXPECT_NEAR(samples[0].timestamp, 0.5, 1e-9);

    stage->pause();
    InputInjector::accelerate(0, 1, 0);
    EXPECT_EQ(samples.size(), 1u);
}

} // namespace
