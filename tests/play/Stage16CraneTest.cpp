// Stage 16's crane worked from its panel through the harness: the hook
// moves while a button is held and stops at its limits, the lever judges
// its place by the windows and by what it holds, a crane timeline shuts
// the controls until its end, and the panel keeps nothing of its own.

#include "Stage16PlayFixture.h"

#include "engine/base/Director.h"
#include "engine/events/InputInjector.h"

namespace {

using test::Stage16PlayTest;

constexpr const char* kPanel = "LayerHookUI";
// Where the scene file hangs the hook and puts its limits.
constexpr float kHookStart = 500;
constexpr float kLeftLimit = 200;
constexpr float kRightLimit = 900;
// 2 units a frame: a second's hold moves the hook 120 units, give or take
// the frame the finger goes down in.
constexpr float kPerSecond = 120;
constexpr float kSlack = 4;
// A gear's turn: 15 degrees a tenth of a second.
constexpr float kGearPerSecond = 150;

const char* const kCatch = "hold ToLeft 2\ntapNode HookSwich\nuntil event CraneRightOverCallBack timeout 5\n";
const char* const kOverTheHatch = "hold ToRight 4.2";

// The panel open as the walkthrough opens it, the hook where the scene
// file hangs it.
class Stage16CraneTest : public test::StageDialogTest<Stage16PlayTest> {
protected:
    Stage16CraneTest() : StageDialogTest(kPanel) {}

    float hookX() const { return node("HookNode")->getPositionX(); }

    // A second finger on a panel widget, past the harness.
    static void pressWithSecondFinger(const std::string& widget, bool down)
    {
        engine::Node* target = findNode(widget);
        const engine::Vec2 point = frameCentre(target);
        if (down)
            engine::InputInjector::touchDown(point, 1);
        else
            engine::InputInjector::touchUp(point, 1);
    }
};

// The lever's verdict by where the hook stands and whether it holds the
// battery: the windows are open intervals, the catch window is tested
// while the hook is empty, the put window once it holds the battery. The
// rows follow one another on one crane.
TEST_F(Stage16CraneTest, TheLeverJudgesTheHookByTheWindowOfWhatItHolds)
{
    const struct {
        const char* what;
        const char* moves;  // before the lever
        float at;           // where the hook stands then
        const char* event;  // the end event of the timeline the lever plays
        bool caught;
        bool installed;
    } rows[] = {
        {"exactly at ControPT_1, the left limit", "hold ToLeft 3", kLeftLimit, "GraneWrongOverCallBack", false, false},
        {"over the hatch, empty", "hold ToRight 4.7", 764, "GraneWrongOverCallBack", false, false},
        {"over the battery", "hold ToLeft 4.2", 260, "CraneRightOverCallBack", true, false},
        {"holding the battery, over the catch window again", "wait 0.1", 260, "CranePutWrongOverCallBack", true,
         false},
        {"holding the battery, over the hatch", kOverTheHatch, 764, "CranePutRightOverCallBack", true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(play(row.moves)) << harness().getFailure();
        EXPECT_NEAR(hookX(), row.at, kSlack);
        ASSERT_TRUE(play("tapNode HookSwich")) << harness().getFailure();
        const bool closedAtOnce = !isOpen();
        ASSERT_TRUE(play(std::string("until event ") + row.event + " timeout 5")) << harness().getFailure();
        EXPECT_EQ(stepDone("HOOK_BATTERY"), row.caught);
        EXPECT_EQ(stepDone("INSTALL_BATTERY"), row.installed);
        EXPECT_EQ(node("SubmarineBattery")->isVisible(), !row.caught);
        EXPECT_EQ(node("SubmarineBatteryOn")->isVisible(), row.installed);
        EXPECT_EQ(node("HookBattery")->isVisible(), row.caught && !row.installed);
        EXPECT_TRUE(stage->isControlEnabled());
        // A put closes the panel in the lever's frame, and for good.
        EXPECT_EQ(closedAtOnce, row.installed);
        EXPECT_EQ(pickedAt("HookButton") == object("HookButton"), !row.installed);
    }
}

TEST_F(Stage16CraneTest, TheHookStopsAtItsLimitsWhileTheGearsAndTheMotorRunOn)
{
    const int taps = timesPlayed("tap_icon.mp3");
    ASSERT_TRUE(harness().hold("ToRight", 4)) << harness().getFailure();
    EXPECT_EQ(hookX(), kRightLimit);
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), taps + 1);

    // Held at the limit: the hook stays, the gears turn and the motor sounds.
    const float gear = node("Gear1")->getRotation();
    const int motor = timesPlayed("gear_move_short.mp3");
    ASSERT_TRUE(harness().hold("ToRight", 1)) << harness().getFailure();
    EXPECT_EQ(hookX(), kRightLimit);
    EXPECT_NEAR(node("Gear1")->getRotation() - gear, kGearPerSecond, 2 * 15);
    EXPECT_GE(timesPlayed("gear_move_short.mp3") - motor, 3);

    // Released, all of it stops.
    const float stoppedGear = node("Gear1")->getRotation();
    const int stoppedMotor = timesPlayed("gear_move_short.mp3");
    ASSERT_TRUE(harness().wait(1)) << harness().getFailure();
    EXPECT_EQ(node("Gear1")->getRotation(), stoppedGear);
    EXPECT_EQ(timesPlayed("gear_move_short.mp3"), stoppedMotor);

    // The other way the gears turn back, down to the left limit.
    ASSERT_TRUE(harness().hold("ToLeft", 1)) << harness().getFailure();
    EXPECT_NEAR(hookX(), kRightLimit - kPerSecond, kSlack);
    EXPECT_LT(node("Gear1")->getRotation(), stoppedGear);
    ASSERT_TRUE(harness().hold("ToLeft", 8)) << harness().getFailure();
    EXPECT_EQ(hookX(), kLeftLimit);
}

// The hook moves only in scene 1. No finger can hold a panel button across
// a change of scene (the panel covers the screen), so the button's press
// and release are the crane operations the panel calls.
TEST_F(Stage16CraneTest, TheHookDoesNotMoveOutsideSceneOne)
{
    ASSERT_TRUE(play("tapWidget BackBT\ntap DoorIn1To2\nuntil scene 2 timeout 15\nwait 1")) << harness().getFailure();
    stage->rightPressed();
    ASSERT_TRUE(harness().wait(1)) << harness().getFailure();
    EXPECT_EQ(hookX(), kHookStart);

    // Still held, it moves again as soon as scene 1 is back.
    ASSERT_TRUE(play("tap S2ToS1Door\nuntil scene 1 timeout 15\nwait 0.5")) << harness().getFailure();
    EXPECT_GT(hookX(), kHookStart);
    stage->pressedRelease();
}

TEST_F(Stage16CraneTest, DuringACraneTimelineTheButtonsAndTheLeverDoNothingButAReleaseStillStopsTheHook)
{
    // A second finger holds ToRight: the hook moves while the lever is
    // pulled (a miss, the hook being far from the battery).
    pressWithSecondFinger("ToRight", true);
    ASSERT_TRUE(play("wait 0.5\ntapNode HookSwich")) << harness().getFailure();
    EXPECT_FALSE(stage->isControlEnabled());
    const int taps = timesPlayed("tap_icon.mp3");
    const int levers = timesPlayed("button_press.mp3");

    // A press of ToLeft meanwhile neither turns the hook nor sounds; the
    // hook goes on to the right until that button is let go.
    const float before = hookX();
    ASSERT_TRUE(harness().hold("ToLeft", 0.5)) << harness().getFailure();
    EXPECT_GT(hookX(), before);
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), taps);
    const float released = hookX();
    ASSERT_TRUE(play("wait 0.5\ntapNode HookSwich\nwait 0.2")) << harness().getFailure();
    EXPECT_EQ(hookX(), released);
    EXPECT_EQ(timesPlayed("button_press.mp3"), levers);

    pressWithSecondFinger("ToRight", false);
    ASSERT_TRUE(play("until event GraneWrongOverCallBack timeout 5")) << harness().getFailure();
    EXPECT_TRUE(stage->isControlEnabled());
    EXPECT_FALSE(stepDone("HOOK_BATTERY"));
}

TEST_F(Stage16CraneTest, ClosingAndOpeningThePanelAgainKeepsTheHooksPlaceAndLoad)
{
    ASSERT_TRUE(play(kCatch)) << harness().getFailure();
    const float caughtAt = hookX();
    const int taps = timesPlayed("tap_icon.mp3");
    const int openings = timesPlayed("ui_open.mp3");

    ASSERT_TRUE(harness().tapWidget("BackBT")) << harness().getFailure();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), taps + 1);
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 0);

    ASSERT_TRUE(play("wait 1\ntap HookButton\nuntil layer LayerHookUI timeout 10")) << harness().getFailure();
    EXPECT_EQ(timesPlayed("ui_open.mp3"), openings + 1);
    EXPECT_EQ(hookX(), caughtAt);
    EXPECT_TRUE(node("HookBattery")->isVisible());

    ASSERT_TRUE(play(std::string(kOverTheHatch) + "\ntapNode HookSwich\nuntil event CranePutRightOverCallBack timeout 5"))
        << harness().getFailure();
    EXPECT_TRUE(stepDone("INSTALL_BATTERY"));
}

// The windows are read from their nodes at every pull: a put window moved
// over the catch window takes the battery there.
TEST_F(Stage16CraneTest, APutWindowOverTheCatchWindowTakesTheBatteryThere)
{
    ASSERT_TRUE(play(kCatch)) << harness().getFailure();
    node("ControPT_4")->setPositionX(kLeftLimit);
    node("ControPT_5")->setPositionX(hookX() + 10);
    ASSERT_TRUE(play("tapNode HookSwich\nuntil event CranePutRightOverCallBack timeout 5")) << harness().getFailure();
    EXPECT_TRUE(stepDone("INSTALL_BATTERY"));
}

} // namespace
