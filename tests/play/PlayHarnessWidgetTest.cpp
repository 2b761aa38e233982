// Widget taps through the harness: the real touch road, the choice of the
// top-most widget, and the refusals that name what would take the touch.

#include "PlayTestFixture.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/TransitionFade.h"

using namespace engine;

namespace {

using test::PlayTest;

// Taps named widgets on a plain screen and checks both what the widgets hear and what the harness
// says when it refuses. A tap first picks a widget by name, then checks that it can take a touch
// and that nothing above would take it, and then sends a began and, a frame later, an ended. The
// fixture's widgets write their clicks to `calls`, so an empty `calls` proves that a refused tap
// clicked nothing. Dialogs opened during a run must be awaited or tapped into, or the harness
// reports them instead of the touch.
class PlayHarnessWidgetTest : public PlayTest {};

TEST_F(PlayHarnessWidgetTest, ATappedWidgetHearsBeganThenEndedOnTheNextFrameOnEveryScreen)
{
    // The design keeps its height; wider screens see more of it.
    const Size frames[] = {{1136, 640}, {1920, 1080}, {2340, 1080}};
    // Each size starts the game anew, so `screen` has to be read again and the widget made again
    // after start().
    for (const Size& frame : frames) {
        PlaySettings settings;
        settings.frameSize = frame;
        start(settings);
        calls.clear();
        ui::Widget* ok = makeWidget(screen, "OkBT", Rect(500, 300, 100, 60));
        std::vector<uint64_t> frameOfCall;
        ok->addTouchEventListener([&](Ref*, ui::Widget::TouchEventType type) {
            // Whatever is not BEGAN is written as "other", so a stray move between the two would
            // lengthen the list and fail the comparison below.
            calls.push_back(type == ui::Widget::TouchEventType::BEGAN ? "began" : "other");
            frameOfCall.push_back(Director::getInstance()->getTotalFrames());
        });
        harness().wait(0.5);
        // The began is sent before another frame runs, so it carries this very count; the ended
        // comes one frame later. The wait before it makes the count start from a game already
        // running.
        const uint64_t before = Director::getInstance()->getTotalFrames();

        ASSERT_TRUE(harness().tapWidget("OkBT")) << harness().getFailure();
        EXPECT_EQ(calls, (std::vector<std::string>{"began", "other", "OkBT click"})) << frame.width;
        EXPECT_EQ(frameOfCall, (std::vector<uint64_t>{before, before + 1})) << frame.width;
        // Positions are in design units whatever the frame size: the centre of the box is (500 +
        // 100 / 2, 300 + 60 / 2) = (550, 330).
        EXPECT_NEAR(ok->getTouchBeganPosition().x, 550, 0.01) << frame.width;
        EXPECT_NEAR(ok->getTouchEndPosition().y, 330, 0.01) << frame.width;
    }
}

TEST_F(PlayHarnessWidgetTest, OfTwoWidgetsOfOneNameTheTopMostIsTapped)
{
    ui::Widget* below = makeWidget(screen, "CloseBT", Rect(100, 100, 80, 80));
    // Called up between the two widgets, so that the dialog opens during the run and is not taken
    // for part of the screen. Otherwise the finish at the end would prove nothing.
    harness();
    Node* dialog = openDialog(screen, "LayerHelp", false);
    ui::Widget* above = makeWidget(dialog, "CloseBT", Rect(900, 500, 80, 80));
    std::vector<std::string> clicked;
    below->addClickEventListener([&](Ref*) { clicked.push_back("screen"); });
    above->addClickEventListener([&](Ref*) { clicked.push_back("dialog"); });

    ASSERT_TRUE(harness().tapWidget("CloseBT")) << harness().getFailure();
    EXPECT_EQ(clicked, (std::vector<std::string>{"dialog"}));
    // Tapping into the dialog was the script's answer to it.
    EXPECT_TRUE(harness().finish()) << harness().getFailure();
}

// A key and a copy of it shown in a slot share a name; the copy takes no
// touches, so the key is tapped.
TEST_F(PlayHarnessWidgetTest, OfTwoWidgetsOfOneNameTheTopMostThatTakesTouchesIsTapped)
{
    ui::Widget* key = makeWidget(screen, "B1", Rect(100, 100, 80, 80));
    ui::Widget* copy = makeWidget(screen, "B1", Rect(400, 100, 80, 80), 1);
    // The copy has the higher z-order, so the choice would fall on it if disabled widgets were not
    // passed over.
    copy->setEnabled(false);
    int clicks = 0;
    key->addClickEventListener([&](Ref*) { ++clicks; });
    ASSERT_TRUE(harness().tapWidget("B1")) << harness().getFailure();
    EXPECT_EQ(clicks, 1);
    // With both disabled there is no other widget of the name to fall back on, and the tap is
    // refused.
    key->setEnabled(false);
    EXPECT_FALSE(harness().tapWidget("B1"));
}

TEST_F(PlayHarnessWidgetTest, AShieldOfADialogOnTopRefusesTheTapBeforeAnythingIsTouched)
{
    makeWidget(screen, "StartBT", Rect(500, 300, 100, 60));
    harness();
    openDialog(screen, "LayerCover", true);
    // Awaiting the layer makes it expected, so that the tap is refused because of the shield and
    // not because of an unexpected dialog. It is on show already, so the clock stays at 0.00.
    ASSERT_TRUE(harness().untilLayer("LayerCover")) << harness().getFailure();
    calls.clear();

    // Frame pixels count y from the top: the centre (550, 330) on a frame 640 high is at pixel
    // (550, 640 - 330) = (550, 310). "Would be taken" means that no touch was sent.
    EXPECT_FALSE(harness().tapWidget("StartBT"));
    EXPECT_EQ(harness().getFailure(),
              "tapWidget StartBT (at 0.00 s): the touch at frame pixel (550.0, 310.0) would be taken by "
              "Screen/LayerCover/ShieldPanel (Widget) in the dialog 'LayerCover' before the widget Screen/StartBT (Widget)");
    EXPECT_TRUE(calls.empty());
    // Once refused, the run is over.
    EXPECT_FALSE(harness().wait(1));
}

// Here the taker is a plain listener, not a widget, and its answer is known once it has been sent
// a began. So the message says "was taken", and the harness cancels the touch, since an ended
// could set off the blocker's own action.
TEST_F(PlayHarnessWidgetTest, ATouchTakenByAnotherListenerIsCancelledAndNamed)
{
    makeWidget(screen, "StartBT", Rect(500, 300, 100, 60));
    harness();
    LayerColor* blocker = LayerColor::create(Color4B(0, 0, 0, 128));
    blocker->setName("LayerBlock");
    std::vector<std::string> heard;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("began");
        return true;
    };
    listener->onTouchEnded = [&](Touch*, Event*) { heard.push_back("ended"); };
    listener->onTouchCancelled = [&](Touch*, Event*) { heard.push_back("cancelled"); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, blocker);
    screen->addChild(blocker, 2147482647);
    ASSERT_TRUE(harness().untilLayer("LayerBlock")) << harness().getFailure();
    calls.clear();

    EXPECT_FALSE(harness().tapWidget("StartBT"));
    EXPECT_EQ(harness().getFailure(),
              "tapWidget StartBT (at 0.00 s): the touch at frame pixel (550.0, 310.0) was taken by "
              "Screen/LayerBlock (LayerColor) in the dialog 'LayerBlock' before the widget Screen/StartBT (Widget); "
              "it was cancelled");
    // The blocker got a began and a cancel but no ended, and the button below it heard no click.
    EXPECT_EQ(heard, (std::vector<std::string>{"began", "cancelled"}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(PlayHarnessWidgetTest, AWidgetThatCannotBeTappedIsRefusedWithTheReason)
{
    // `spoil` is a plain function pointer, which works because none of the lambdas captures
    // anything. "OffBT" needs no spoiling: its box starts at x 1200, past the frame's width of
    // 1136.
    const struct {
        const char* name;
        Rect box;
        void (*spoil)(ui::Widget*);
        const char* reason;
    } cases[] = {
        {"OffBT", Rect(1200, 300, 100, 60), [](ui::Widget*) {},
         "the widget Screen/OffBT (Widget) is off screen: its centre (1250.0, 330.0) is at frame pixel "
         "(1250.0, 310.0), outside the 1136 x 640 frame"},
        {"DimBT", Rect(100, 100, 50, 50), [](ui::Widget* w) { w->setEnabled(false); },
         "the widget Screen/DimBT (Widget) is disabled"},
        {"PlainBT", Rect(100, 100, 50, 50), [](ui::Widget* w) { w->setTouchEnabled(false); },
         "the widget Screen/PlainBT (Widget) is not touch-enabled"},
        {"PausedBT", Rect(100, 100, 50, 50), [](ui::Widget* w) { w->pause(); },
         "the widget Screen/PausedBT (Widget) takes no touch now: it is paused"},
    };
    for (const auto& c : cases) {
        start(PlaySettings());
        calls.clear();
        c.spoil(makeWidget(screen, c.name, c.box));
        // A harness of its own for each case, since a refusal ends the run of the one that gave
        // it.
        PlayHarness harness;
        EXPECT_FALSE(harness.tapWidget(c.name));
        EXPECT_EQ(harness.getFailure(), std::string("tapWidget ") + c.name + " (at 0.00 s): " + c.reason);
        EXPECT_TRUE(calls.empty()) << c.name;
    }
}

// A hidden widget is reported just like one that does not exist, and the message goes on with the
// state of the game. The check covers the start of that message, up to the line on dialogs.
TEST_F(PlayHarnessWidgetTest, AMissingWidgetIsNamedWithWhatIsOnShow)
{
    ui::Widget* hidden = makeWidget(screen, "HiddenBT", Rect(100, 100, 50, 50));
    hidden->setVisible(false);
    EXPECT_FALSE(harness().tapWidget("HiddenBT"));
    EXPECT_EQ(harness().getFailure().rfind("tapWidget HiddenBT (at 0.00 s): no widget named 'HiddenBT' is on show\n"
                                           "  now: 0.00 s, frame 0\n  no stage is running\n  no dialog is open",
                                           0),
              0u)
        << harness().getFailure();
}

// The button lies in the scene that is fading in. The tap holds back until the fade of 0.5 s is
// over, so the clock must show at least that much afterwards, though the test itself never waits.
TEST_F(PlayHarnessWidgetTest, ATapWaitsForAFadeBetweenScenesToEnd)
{
    harness();
    Scene* next = Scene::create();
    makeWidget(next, "GoBT", Rect(100, 100, 50, 50));
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, next));

    ASSERT_TRUE(harness().tapWidget("GoBT")) << harness().getFailure();
    EXPECT_EQ(calls.back(), "GoBT click");
    EXPECT_GE(Director::getInstance()->getElapsedSeconds(), 0.5);
}

} // namespace
