// Waiting, frame events, keys and tilts, scripts, and the watch for dialogs
// and message boxes nobody asked for.

#include "PlayTestFixture.h"

#include "tools/playharness/WalkthroughScript.h"

#include "foundation/GameNames.h"

#include "engine/actions/Actions.h"
#include "engine/base/StringObject.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/EventListenerAcceleration.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Device.h"

using namespace engine;

namespace {

using test::PlayTest;

// Runs harness commands against a plain screen while actions set on that screen post frame events,
// open dialogs or raise a message box at a chosen simulated second. The actions advance with the
// frames a command runs, so a test schedules first and waits afterwards. The harness is mostly
// called up before the change, because a dialog present when it starts counts as part of the
// screen. Commands given to one harness share its record of events and of expected dialogs, and a
// failure ends its run, which is why some tests carry on with a fresh PlayHarness.
class PlayHarnessWatchTest : public PlayTest {
protected:
    // Posts the frame event `name` after `delay` seconds, as a scene-file
    // timeline without a handler of its own does.
    void fireLater(float delay, const std::string& name)
    {
        // `name` is captured by value because the callback runs after this method has returned.
        // The event arrives during whichever command runs the frame in which `delay` is up, and
        // the tests below rely on which command that is.
        screen->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([name] {
            NotificationCenter::getInstance()->postNotification(NOTIFACATION_TIME_LINE_EVENT, StringObject::create(name));
        })));
    }

    void runLater(float delay, std::function<void()> what)
    {
        screen->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create(std::move(what))));
    }

    // Simulated seconds, 1/60 for each frame run. Checks against a timed action allow 0.02,
    // slightly more than one frame (0.0167), since its callback may land a frame late.
    static double now() { return Director::getInstance()->getElapsedSeconds(); }
    // Failures start with "t.play:" and a line number that counts from 1 in each call. The scripts
    // run on the shared harness, so a second call goes on from the time and events the first one
    // left.
    bool play(const std::string& lines) { return harness().run(WalkthroughScript::parse(lines, "t.play")); }
};

// At 60 frames a second, 0.5 s is exactly 30 frames. A wait of 0 succeeds without running one, so
// the count stays at 30.
TEST_F(PlayHarnessWatchTest, WaitRunsWholeFramesOfSimulatedTime)
{
    ASSERT_TRUE(harness().wait(0.5));
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 30u);
    ASSERT_TRUE(harness().wait(0));
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 30u);
}

// "Early" fires at 0.1, inside the wait that ends at 0.5, so the until after it is met from the
// record. "DoorOpen" is still to come then, and its until has to run frames up to 1.0.
TEST_F(PlayHarnessWatchTest, UntilEventCountsEventsFromTheCommandBeforeOnAndUsesEachOnce)
{
    harness();
    fireLater(0.1f, "Early");
    fireLater(1.0f, "DoorOpen");
    ASSERT_TRUE(harness().wait(0.5));
    // "Early" came during the command just before: it counts.
    ASSERT_TRUE(harness().untilEvent("Early")) << harness().getFailure();
    // The tight tolerance shows that no frame was run for an event already on record.
    EXPECT_NEAR(now(), 0.5, 1e-9);
    ASSERT_TRUE(harness().untilEvent("DoorOpen")) << harness().getFailure();
    EXPECT_NEAR(now(), 1.0, 0.02);
    EXPECT_EQ(harness().getFrameEvents(), (std::vector<std::string>{"Early", "DoorOpen"}));

    // The same occurrence does not serve twice, and one two commands back
    // is too old.
    ASSERT_TRUE(harness().wait(0.1));
    // The clock stands at 1.1 here and no further "DoorOpen" is due, so the command uses up its
    // whole 0.5 s and fails at 1.6.
    EXPECT_FALSE(harness().untilEvent("DoorOpen", 0.5));
    // rfind(text, 0) yielding 0 means "starts with text". The state dump that follows the first
    // line is left out of this comparison and searched separately below.
    EXPECT_EQ(harness().getFailure().rfind("until event DoorOpen timeout 0.5 (at 1.60 s): the frame event 'DoorOpen' "
                                           "did not happen within 0.50 s (from 1.10 s)\n",
                                           0),
              0u)
        << harness().getFailure();
    EXPECT_NE(harness().getFailure().find("last frame events: Early DoorOpen"), std::string::npos);
}

// The first script ends at 0.5 (event at 0.2, then 0.3 of watching). The second waits to 1.0, with
// "DoorOpen" firing at 0.7, watches to 1.5, and its until is met at once.
TEST_F(PlayHarnessWatchTest, NeverFailsOnItsEventWithinItsTimeAndLeavesEveryFiringToTheUntils)
{
    harness();
    fireLater(0.2f, "WrongCode");
    fireLater(0.7f, "DoorOpen");
    fireLater(1.8f, "WrongCode");
    // The firing an until took is not seen again.
    ASSERT_TRUE(play("until event WrongCode timeout 1\nnever event WrongCode for 0.3")) << harness().getFailure();
    // The firing during the command before the never is still there for
    // the until after it.
    ASSERT_TRUE(play("wait 0.5\nnever event WrongCode for 0.5\nuntil event DoorOpen timeout 0.1"))
        << harness().getFailure();
    EXPECT_NEAR(now(), 1.5, 1e-9);

    // Watching starts at 1.5 and the second "WrongCode" comes at 1.8, hence "after 0.30 s". The
    // command stops there instead of using up its full second.
    EXPECT_FALSE(play("never event WrongCode for 1"));
    EXPECT_EQ(harness().getFailure().rfind("t.play:1: never event WrongCode for 1 (at 1.80 s): the frame event "
                                           "'WrongCode' happened within 1.00 s (from 1.50 s), after 0.30 s\n",
                                           0),
              0u)
        << harness().getFailure();

    // A firing during the command before counts, as for an until.
    PlayHarness fresh;
    // The clock is at 1.8, so this fires at 1.9, within the script's wait up to 2.3. The never
    // then fails on its first look, which the message gives as "after 0.00 s".
    fireLater(0.1f, "WrongCode");
    EXPECT_FALSE(fresh.run(WalkthroughScript::parse("wait 0.5\nnever event WrongCode for 2", "t.play")));
    EXPECT_EQ(fresh.getFailure().rfind("t.play:2: never event WrongCode for 2 (at 2.30 s): the frame event "
                                       "'WrongCode' happened within 2.00 s (from 2.30 s), after 0.00 s\n",
                                       0),
              0u)
        << fresh.getFailure();
}

TEST_F(PlayHarnessWatchTest, NeverFailsOnItsLayerWithinItsTimeNamingItBeforeTheWatchDoes)
{
    harness();
    runLater(0.5f, [this] { openDialog(screen, "LayerGameFail", true); });
    ASSERT_TRUE(play("never layer LayerGameFail for 0.4")) << harness().getFailure();
    EXPECT_FALSE(play("never layer LayerGameFail for 1"));
    EXPECT_EQ(harness().getFailure().rfind("t.play:1: never layer LayerGameFail for 1 (at 0.50 s): a node named "
                                           "'LayerGameFail' on show happened within 1.00 s (from 0.40 s), "
                                           "after 0.10 s\n",
                                           0),
              0u)
        << harness().getFailure();
}

// Waiting for a layer by name is what makes its dialog expected. Without the until, the finish at
// the end would report it, as it does for "LayerAchievement" below.
TEST_F(PlayHarnessWatchTest, UntilLayerWaitsForANodeOnShowAndItsDialogBecomesExpected)
{
    harness();
    runLater(0.4f, [this] { openDialog(screen, "LayerGameSuccess", true); });
    ASSERT_TRUE(harness().untilLayer("LayerGameSuccess", 2)) << harness().getFailure();
    EXPECT_NEAR(now(), 0.4, 0.02);
    ASSERT_TRUE(harness().wait(1));
    EXPECT_TRUE(harness().finish()) << harness().getFailure();
}

TEST_F(PlayHarnessWatchTest, ADialogNobodyAskedForFailsTheNextCommandWithItsName)
{
    // A dialog that came with the screen is part of it.
    openDialog(screen, "GameUI", true);
    harness();
    runLater(0.25f, [this] {
        Node* offer = openDialog(screen, "LayerWatchVideo", false);
        makeWidget(offer, "CloseBT", Rect(10, 10, 40, 40));
    });
    // The dialog opens at 0.25, yet the wait still succeeds: dialogs are judged when the next
    // command starts. That is why the message has two times, 1.00 for the failing command and 0.25
    // for the opening.
    ASSERT_TRUE(harness().wait(1));
    EXPECT_FALSE(harness().back());
    EXPECT_EQ(harness().getFailure().rfind("back (at 1.00 s): an unexpected dialog opened: 'LayerWatchVideo' "
                                           "(Layer, open since 0.25 s)\n",
                                           0),
              0u)
        << harness().getFailure();
}

// No command follows the wait, so finish() has to make the check that a next command would have
// made. A run that left it out would miss this dialog.
TEST_F(PlayHarnessWatchTest, TheEndOfARunCatchesADialogThatOpenedDuringTheLastCommand)
{
    harness();
    runLater(0.2f, [this] { openDialog(screen, "LayerAchievement", true); });
    ASSERT_TRUE(harness().wait(0.5));
    EXPECT_FALSE(harness().finish());
    EXPECT_EQ(harness().getFailure().rfind("at the end of the run (0.50 s): an unexpected dialog opened: "
                                           "'LayerAchievement' (Layer, open since 0.20 s)",
                                           0),
              0u)
        << harness().getFailure();
}

TEST_F(PlayHarnessWatchTest, PicturesAndCodeLayersThatTakeNoInputAreNoDialogs)
{
    harness();
    // Each of the three lacks one mark of a dialog: "Flash" has a name and a high z-order but
    // takes no input, the shield takes touches but has no name, and "HintBT" lies too low.
    runLater(0.1f, [this] {
        Node* flash = Layer::create();
        flash->setName("Flash");
        screen->addChild(flash, 2147482647);
        // A touch shield without any name, as the screenshot helper shows.
        Layer* shield = Layer::create();
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](Touch*, Event*) { return true; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, shield);
        scene->addChild(shield, 100);
        // Below the dialog z-order: the screen's own business.
        makeWidget(screen, "HintBT", Rect(0, 0, 10, 10), 99);
    });
    ASSERT_TRUE(harness().wait(0.5));
    EXPECT_TRUE(harness().finish()) << harness().getFailure();
}

TEST_F(PlayHarnessWatchTest, AMessageBoxFailsTheRunInTheFrameItOpens)
{
    harness();
    runLater(0.5f, [] { Device::messageBox("missing frame: door_stroke.png", "Error"); });
    EXPECT_FALSE(harness().wait(3));
    EXPECT_EQ(harness().getFailure().rfind(
                  "wait 3 (at 0.50 s): a message box opened: 'Error': missing frame: door_stroke.png\n", 0),
              0u)
        << harness().getFailure();
    EXPECT_NEAR(now(), 0.5, 0.02);
}

TEST_F(PlayHarnessWatchTest, BackAndTiltReachTheirListeners)
{
    std::vector<std::string> heard;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode key, Event*) {
        heard.push_back(key == KeyCode::KEY_BACK ? "back" : "other key");
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, screen);
    // The sample is written as ten times its y cut to a whole number, so a tilt of 0.5 reads "tilt
    // 5".
    auto* tilts = EventListenerAcceleration::create([&](Acceleration* sample, Event*) {
        heard.push_back("tilt " + std::to_string(static_cast<int>(sample->y * 10)));
    });
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(tilts, screen);

    // The refused tilt goes to a throwaway harness, because a failure would end the run of the
    // shared one, which is needed again below. The single "tilt 5" in `heard` shows that the
    // refused one reached no listener.
    ASSERT_TRUE(harness().back()) << harness().getFailure();
    // The game switches the accelerometer on where it listens to tilts.
    EXPECT_FALSE(PlayHarness().tilt(0, 0.5, 0));
    Device::setAccelerometerEnabled(true);
    ASSERT_TRUE(harness().tilt(0, 0.5, 0)) << harness().getFailure();
    EXPECT_EQ(heard, (std::vector<std::string>{"back", "tilt 5"}));
}

TEST_F(PlayHarnessWatchTest, TiltWithTheAccelerometerOffIsRefused)
{
    // Compared in full, not by its start: this refusal carries no state dump.
    EXPECT_FALSE(harness().tilt(1, 0, 0));
    EXPECT_EQ(harness().getFailure(),
              "tilt 1 0 0 (at 0.00 s): the accelerometer is off, so the game would get no tilt");
}

TEST_F(PlayHarnessWatchTest, AScriptFailsAtItsLineAndAFaultyScriptPlaysNothing)
{
    makeWidget(screen, "StartBT", Rect(500, 300, 100, 60));
    const WalkthroughScript good = WalkthroughScript::parse("# menu\n"
                                                            "wait 0.2\n"
                                                            "tapWidget StartBT\n"
                                                            "tapWidget SettingsBT\n",
                                                            "menu.play");
    EXPECT_FALSE(harness().run(good));
    EXPECT_EQ(harness().getFailure().rfind("menu.play:4: tapWidget SettingsBT (at 0.22 s): no widget named", 0), 0u)
        << harness().getFailure();
    // The line before the failing one was really played; a script is not undone when it fails.
    EXPECT_EQ(calls.back(), "StartBT click");

    const WalkthroughScript faulty =
        WalkthroughScript::parse("wait 1\nwiat 2\ntap\nturn X 40 a 90\nhold B\n", "faulty.play");
    PlayHarness fresh;
    const double before = now();
    EXPECT_FALSE(fresh.run(faulty));
    EXPECT_EQ(fresh.getFailure(), "faulty.play: the script has faults and was not played:\n"
                                  "  faulty.play:2: unknown word 'wiat' (expected tap, tapWidget, tapNode, select, "
                                  "back, tilt, wait, until, never, hold, drag, turn or seed)\n"
                                  "  faulty.play:3: 'tap' takes one object id and maybe a side (left or right)\n"
                                  "  faulty.play:4: 'a' is not a number\n"
                                  "  faulty.play:5: 'hold' takes a widget name and a number of seconds");
    EXPECT_EQ(now(), before);
}

} // namespace
