// Touches that stay down, through the harness on the test stage: a held
// button, a drag and a turn round a knob in a small dialog that records what
// it hears; their refusals; and the reseed that makes later draws the same.

#include "PlayStageFixture.h"

#include "tools/playharness/DialogWatch.h"
#include "tools/playharness/WalkthroughScript.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/Layer.h"
#include "engine/platform/Device.h"

#include <cmath>
#include <functional>

using namespace engine;

namespace {

using test::PlayStageTest;

constexpr double kPi = 3.14159265358979323846;

// What the pad heard: "began", "moved", "ended" or "cancelled" for the
// board, "PushBT began" and so on for the button, at its point in the board.
struct Heard {
    std::string what;
    Vec2 at;
    uint64_t frame = 0;
};

class PlayHarnessGestureTest : public PlayStageTest {
protected:
    static constexpr float BOARD_WIDTH = 600;
    static constexpr float BOARD_HEIGHT = 400;

    // A dialog over the stage, as a puzzle dialog is made: its root
    // "LayerPad" holds a board in the middle of the screen with the node
    // "Knob" (anchored at its centre, at `knobAt` in the board) and the
    // button "PushBT" (at `buttonAt`). The board's own listener takes and
    // swallows the touches that begin on it.
    void openPad(const Vec2& knobAt = Vec2(300, 200), const Vec2& buttonAt = Vec2(100, 300))
    {
        Layer* dialog = Layer::create();
        root = Node::create();
        root->setName("LayerPad");
        dialog->addChild(root);
        board = Node::create();
        board->setName("Board");
        board->setContentSize(Size(BOARD_WIDTH, BOARD_HEIGHT));
        const Size visible = Director::getInstance()->getVisibleSize();
        board->setPosition(Director::getInstance()->getVisibleOrigin() +
                           Vec2((visible.width - BOARD_WIDTH) / 2, (visible.height - BOARD_HEIGHT) / 2));
        root->addChild(board);

        Node* knob = Node::create();
        knob->setName("Knob");
        knob->setContentSize(Size(60, 60));
        knob->setAnchorPoint(Vec2(0.5f, 0.5f));
        knob->setPosition(knobAt);
        board->addChild(knob);

        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](Touch* touch, Event*) {
            const Vec2 at = board->convertToNodeSpace(touch->getLocation());
            if (at.x < 0 || at.y < 0 || at.x > BOARD_WIDTH || at.y > BOARD_HEIGHT)
                return false;
            note("began", touch->getLocation());
            return true;
        };
        listener->onTouchMoved = [this](Touch* touch, Event*) { note("moved", touch->getLocation()); };
        listener->onTouchEnded = [this](Touch* touch, Event*) { note("ended", touch->getLocation()); };
        listener->onTouchCancelled = [this](Touch* touch, Event*) { note("cancelled", touch->getLocation()); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, board);

        ui::Widget* button = ui::Widget::create();
        button->setName("PushBT");
        button->setContentSize(Size(80, 60));
        button->setPosition(buttonAt);
        button->setTouchEnabled(true);
        button->addTouchEventListener([this, button](Ref*, ui::Widget::TouchEventType type) {
            static const char* names[] = {"PushBT began", "PushBT moved", "PushBT ended", "PushBT cancelled"};
            note(names[static_cast<int>(type)], button->getTouchBeganPosition());
        });
        board->addChild(button);
        stage->addChild(dialog, DialogWatch::DIALOG_Z_ORDER);
    }

    // A page over the board inside the dialog whose listener swallows every
    // touch, as a dialog's help page does.
    void coverPad()
    {
        Layer* cover = Layer::create();
        cover->setName("Cover");
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [](Touch*, Event*) { return true; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, cover);
        root->addChild(cover);
    }

    void note(const std::string& what, const Vec2& worldPoint)
    {
        heard.push_back({what, board->convertToNodeSpace(worldPoint), Director::getInstance()->getTotalFrames()});
    }

    std::vector<std::string> heardWhat() const
    {
        std::vector<std::string> names;
        for (const Heard& h : heard)
            names.push_back(h.what);
        return names;
    }

    Node* root = nullptr;
    Node* board = nullptr;
    std::vector<Heard> heard;
};

TEST_F(PlayHarnessGestureTest, AHoldKeepsTheButtonDownForItsWholeFramesThenLifts)
{
    harness();
    openPad();
    ASSERT_TRUE(harness().hold("PushBT", 0.5)) << harness().getFailure();
    ASSERT_EQ(heardWhat(), (std::vector<std::string>{"PushBT began", "PushBT ended"}));
    EXPECT_EQ(heard[1].frame - heard[0].frame, 30u);
    EXPECT_TRUE(harness().finish()) << harness().getFailure();
}

TEST_F(PlayHarnessGestureTest, AMessageBoxWhileTheFingerIsDownFailsTheHoldAndCancelsTheTouch)
{
    harness();
    openPad();
    // Past the stage's opening iris, which holds every touch back.
    ASSERT_TRUE(harness().untilLayer("LayerPad")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(1)) << harness().getFailure();
    board->runAction(Sequence::create(DelayTime::create(0.2f),
                                      CallFunc::create([] { Device::messageBox("no frame: pad.png", "Error"); })));
    EXPECT_FALSE(harness().hold("PushBT", 1));
    EXPECT_NE(harness().getFailure().find("a message box opened: 'Error': no frame: pad.png"), std::string::npos)
        << harness().getFailure();
    // Cancelled, not released: the button was not clicked.
    EXPECT_EQ(heardWhat(), (std::vector<std::string>{"PushBT began", "PushBT cancelled"}));
}

TEST_F(PlayHarnessGestureTest, ADragMovesInSixStepsToTheOffsetInTheNodesParentOnEveryScreen)
{
    for (const Size& frame : {Size(1136, 640), Size(2340, 1080)}) {
        PlaySettings settings;
        settings.frameSize = frame;
        startStage(settings);
        heard.clear();
        PlayHarness play;
        openPad();
        ASSERT_TRUE(play.drag("Knob", Vec2(120, -60))) << play.getFailure();

        ASSERT_EQ(heard.size(), 8u) << frame.width;
        EXPECT_EQ(heard.front().what, "began");
        EXPECT_EQ(heard.back().what, "ended");
        for (size_t i = 0; i < heard.size(); ++i) {
            const float part = static_cast<float>(std::min<size_t>(i, 6)) / 6;
            if (i >= 1 && i <= 6) {
                EXPECT_EQ(heard[i].what, "moved") << i;
            }
            EXPECT_NEAR(heard[i].at.x, 300 + 120 * part, 0.05) << frame.width << " " << i;
            EXPECT_NEAR(heard[i].at.y, 200 - 60 * part, 0.05) << frame.width << " " << i;
            if (i > 0) {
                EXPECT_EQ(heard[i].frame, heard[i - 1].frame + 1) << frame.width << " " << i;
            }
        }
    }
}

TEST_F(PlayHarnessGestureTest, ATurnGoesRoundTheNodeLegByLegAtMostThreeDegreesAMoveInOneTouch)
{
    // The angles each touch point makes round the knob, in degrees.
    const auto anglesHeard = [this] {
        std::vector<double> angles;
        for (const Heard& h : heard) {
            const Vec2 off = h.at - Vec2(300, 200);
            EXPECT_NEAR(std::hypot(off.x, off.y), 80, 0.05) << h.what;
            angles.push_back(std::atan2(off.y, off.x) * 180 / kPi);
        }
        return angles;
    };
    harness();
    openPad();
    ASSERT_TRUE(harness().turn("Knob", 80, 0, {90, -180})) << harness().getFailure();
    ASSERT_EQ(heard.size(), 1u + 30 + 60 + 1);
    EXPECT_EQ(heard.front().what, "began");
    EXPECT_EQ(heard.back().what, "ended");
    const std::vector<double> angles = anglesHeard();
    EXPECT_NEAR(angles.front(), 0, 0.05);
    EXPECT_NEAR(angles[30], 90, 0.05);
    EXPECT_NEAR(angles.back(), -90, 0.05);
    for (size_t i = 1; i < angles.size() - 1; ++i) {
        EXPECT_EQ(heard[i].what, "moved") << i;
        const double step = angles[i] - angles[i - 1];
        EXPECT_NEAR(step, i <= 30 ? 3 : -3, 0.05) << i;
    }

    // A leg that is no whole number of moves ends on a shorter one.
    heard.clear();
    ASSERT_TRUE(harness().turn("Knob", 80, 45, {10})) << harness().getFailure();
    const std::vector<double> shortLeg = anglesHeard();
    const double expected[] = {45, 48, 51, 54, 55, 55};
    ASSERT_EQ(shortLeg.size(), std::size(expected));
    for (size_t i = 0; i < shortLeg.size(); ++i)
        EXPECT_NEAR(shortLeg[i], expected[i], 0.05) << i;
}

TEST_F(PlayHarnessGestureTest, EachIsRefusedOffScreenAndUnderACoverWithTheReasonAndTouchesNothing)
{
    const Vec2 centre(300, 200);
    const Vec2 button(100, 300);
    const Vec2 farRight(1500, 200);
    const char* const knobWhat = "the node LayerPad/Board/Knob (Node) (heard by LayerPad/Board (Node))";
    const char* const buttonWhat = "the widget LayerPad/Board/PushBT (Widget)";
    const char* const coverTook = "was taken by LayerPad/Cover (Layer) in the dialog 'LayerPad' before ";
    const struct {
        const char* name;
        Vec2 knobAt;
        Vec2 buttonAt;
        bool covered;
        std::function<bool(PlayHarness&)> gesture;
        const char* command;
        std::string reason;
    } cases[] = {
        {"hold off screen", centre, farRight, false, [](PlayHarness& p) { return p.hold("PushBT", 1); },
         "hold PushBT 1", std::string(buttonWhat) + " is off screen: its centre ("},
        {"drag off screen", farRight, button, false, [](PlayHarness& p) { return p.drag("Knob", Vec2(-10, 0)); },
         "drag Knob -10 0", std::string(knobWhat) + " is off screen: its centre ("},
        // The knob is on screen; the point the finger would go down at is not.
        {"turn off screen", centre, button, false, [](PlayHarness& p) { return p.turn("Knob", 1000, 0, {90}); },
         "turn Knob 1000 0 90", std::string(knobWhat) + " is off screen: the turn's first point ("},
        {"hold under a cover", centre, button, true, [](PlayHarness& p) { return p.hold("PushBT", 1); },
         "hold PushBT 1", coverTook + std::string(buttonWhat) + "; it was cancelled"},
        {"drag under a cover", centre, button, true, [](PlayHarness& p) { return p.drag("Knob", Vec2(10, 0)); },
         "drag Knob 10 0", coverTook + std::string(knobWhat) + "; it was cancelled"},
        {"turn under a cover", centre, button, true, [](PlayHarness& p) { return p.turn("Knob", 50, 0, {90}); },
         "turn Knob 50 0 90", coverTook + std::string(knobWhat) + "; it was cancelled"},
    };
    for (const auto& c : cases) {
        startStage(PlaySettings());
        heard.clear();
        PlayHarness play;
        openPad(c.knobAt, c.buttonAt);
        if (c.covered)
            coverPad();
        EXPECT_FALSE(c.gesture(play)) << c.name;
        EXPECT_EQ(play.getFailure().rfind(std::string(c.command) + " (at ", 0), 0u) << c.name;
        EXPECT_NE(play.getFailure().find(c.reason), std::string::npos) << c.name << ": " << play.getFailure();
        EXPECT_TRUE(heard.empty()) << c.name;
    }
}

TEST_F(PlayHarnessGestureTest, AfterASeedRunsThatDrewDifferentNumbersDrawTheSame)
{
    using Draws = std::vector<uint32_t>;
    const auto draw = [](int count) {
        Draws drawn;
        for (int i = 0; i < count; ++i)
            drawn.push_back(Random::arc4random());
        return drawn;
    };
    // A run from its own start seed: what it draws before the seed, by the
    // harness's call or by a script line, and three numbers after it.
    const auto drawRun = [&](uint32_t startSeed, int drawsBefore, bool byScript) {
        PlaySettings settings;
        settings.seed = startSeed;
        startStage(settings);
        const Draws before = draw(drawsBefore);
        PlayHarness play;
        EXPECT_TRUE(byScript ? play.run(WalkthroughScript::parse("seed 7\n", "seed.play")) : play.seed(7))
            << play.getFailure();
        return std::make_pair(before, draw(3));
    };
    const auto [firstBefore, firstAfter] = drawRun(1, 2, false);
    const auto [secondBefore, secondAfter] = drawRun(2, 3, true);
    EXPECT_NE(Draws(firstBefore.begin(), firstBefore.begin() + 2), Draws(secondBefore.begin(), secondBefore.begin() + 2));
    EXPECT_EQ(firstAfter, secondAfter);
}

} // namespace
