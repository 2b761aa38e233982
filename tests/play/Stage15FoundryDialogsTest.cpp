// Stage 15's dialogs of the foundry and the iron-plate room through the
// harness: the mould's panels, the stone desk and the sky views, the
// telescope's rings and eyepiece, and the number pad.

#include "Stage15PlayFixture.h"

#include "stages/chapter3/S15CalculatorUI.h"
#include "stages/chapter3/S15MouldUI.h"
#include "stages/chapter3/S15StoneDeskUI.h"
#include "stages/chapter3/S15TelescopeUI.h"
#include "stages/chapter3/S15UniverseUI.h"

#include "foundation/Format.h"

#include "engine/events/InputInjector.h"
#include "engine/ui/Text.h"

#include <vector>

namespace {

using test::OpenStage15;
using test::Stage15PlayTest;

// Gestures and look-ups shared by the dialog tests. It serves in two ways: directly, for tests
// that open a dialog several times with different stage values, and as the base of the fixtures
// below, which open one dialog before the test body starts.
class Stage15FoundryDialogsTest : public Stage15PlayTest {
protected:
    // The finger down (press) moved up by `dy` design units in equal moves,
    // one a frame.
    void moveUp(float dy, int moves = 4)
    {
        // The start is copied because the finger's position is overwritten at each move. Every
        // point is worked out from that start, so no rounding adds up: 20 units in four moves give
        // 5, 10, 15 and exactly 20. A further call goes on from where the finger now is, within
        // the same touch.
        const engine::Vec2 from = m_finger;
        for (int k = 1; k <= moves; ++k) {
            m_finger = from + engine::Vec2(0, dy * static_cast<float>(k) / static_cast<float>(moves));
            engine::InputInjector::touchMove(toFrame(m_finger));
            harness().advanceFrame();
        }
    }
    // A whole gesture: press, four moves, release. A negative distance slides the piece down.
    void slide(const std::string& piece, float dy)
    {
        fingerDown(piece);
        moveUp(dy);
        fingerUp();
    }
    // The number is the one in the node's name, from 1 to 3, while the stage's stored positions
    // count from 0. A panel that is not found is not caught here, so the dialog has to be open.
    static float panelY(S15MouldUI* mould, int n) { return part(mould, format("Mould%dPanel", n))->getPositionY(); }
    // Copied into a vector so that one comparison covers all three panels and a failure prints
    // them together.
    std::vector<int> storedPositions() const
    {
        return {stage->mouldPanelPos[0], stage->mouldPanelPos[1], stage->mouldPanelPos[2]};
    }

    // The cast gives null both for a missing node and for one of another type. The marker text
    // then fails the comparison in the test instead of crashing it.
    std::string display(S15CalculatorUI* pad) const
    {
        auto* text = dynamic_cast<engine::ui::Text*>(part(pad, "NumberText"));
        return text != nullptr ? text->getString() : "(no display)";
    }
    // Searches the telescope's direct children, since the sky is opened on top of it and not
    // beside it. Null means that no sky is open, which the tests use to check that it has closed.
    S15UniverseUI* sky(S15TelescopeUI* telescope) const
    {
        for (engine::Node* child : telescope->getChildren())
            if (auto* view = dynamic_cast<S15UniverseUI*>(child))
                return view;
        return nullptr;
    }
};

// A dialog of the foundry or the plate room, opened as the stage opens it.
using Stage15FoundryDialogTest = test::StageDialogTest<Stage15FoundryDialogsTest>;

// Opens the mould dialog with the installing step still undone, the state in which its panels do
// not react.
class Stage15MouldTest : public Stage15FoundryDialogTest {
protected:
    Stage15MouldTest() : StageDialogTest("LayerMould", &OpenStage15::showMouldUI) {}
};

class Stage15InstalledMouldTest : public Stage15FoundryDialogTest {
protected:
    // The step is marked before the dialog opens, so the dialog is built with the mould already in
    // place.
    Stage15InstalledMouldTest()
        : StageDialogTest("LayerMould", [](OpenStage15* opened) {
              opened->doneStep("INSTALL_MOULD");
              opened->showMouldUI();
          })
    {
    }
};

// Opened before any piece is placed, so the first look finds an empty desk.
class Stage15StoneDeskTest : public Stage15FoundryDialogTest {
protected:
    Stage15StoneDeskTest() : StageDialogTest("LayerStoneDesk", &OpenStage15::showStoneDeskUI) {}
};

// The telescope and the number pad, in the plate room they act on.
class Stage15TelescopeTest : public Stage15FoundryDialogTest {
protected:
    Stage15TelescopeTest()
        : StageDialogTest("LayerTelescope", [](OpenStage15* opened) {
              opened->chgScene(6);
              opened->showTelescopeUI();
          })
    {
    }
};

class Stage15PadTest : public Stage15FoundryDialogTest {
protected:
    Stage15PadTest()
        : StageDialogTest("LayerCodePanel15", [](OpenStage15* opened) {
              opened->chgScene(6);
              opened->showCalculatorUI();
          }, "Button_")
    {
    }
};

// The file draws every panel at the middle, at y 0; a position is 100 high.
constexpr float kStep = 100;

TEST_F(Stage15MouldTest, BeforeTheMouldIsInThePanelsAreHiddenAndStillAndACloseStoresThemAsTheyAre)
{
    S15MouldUI* mould = dialog<S15MouldUI>();
    ASSERT_NE(mould, nullptr);
    EXPECT_FALSE(part(mould, "MouldBigPanel")->isVisible());
    // The drag is 60 units, three times the fifth of a position that moves a panel once the mould
    // is in. That the panel stays still is therefore due to the missing mould and not to a short
    // drag.
    slide("Mould1_2", 60);
    ASSERT_TRUE(harness().wait(0.6));
    EXPECT_EQ(mould->getPanel(1).position, 1);
    EXPECT_EQ(panelY(mould, 1), 0);
    EXPECT_EQ(timesPlayed("gears_ok.mp3"), 0);
    ASSERT_TRUE(harness().tapWidget("MouldCloseBT")) << harness().getFailure();
    EXPECT_EQ(dialog<S15MouldUI>(), nullptr);
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
    // Closing writes the positions even though nothing could be moved. Three middle positions make
    // no blade, so the shape is 0.
    EXPECT_EQ(storedPositions(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(stage->mouldShape, 0);
}

TEST_F(Stage15InstalledMouldTest, ADragBeyondAFifthOfAPositionMovesItsPanelOnceThenTheDialogRestsHalfASecond)
{
    S15MouldUI* mould = dialog<S15MouldUI>();
    ASSERT_NE(mould, nullptr);
    EXPECT_TRUE(part(mould, "MouldBigPanel")->isVisible());

    // Exactly a fifth moves nothing; the first move beyond it moves the panel.
    fingerDown("Mould1_2");
    // A fifth of 100 is 20 units, reached in moves of 5. The limit itself does not count as beyond
    // it.
    moveUp(0.2f * kStep);
    EXPECT_EQ(mould->getPanel(1).position, 1);
    // One more unit in the same touch makes 21, and the panel goes up from position 1 to 0.
    // Smaller numbers are higher.
    moveUp(1, 1);
    EXPECT_EQ(mould->getPanel(1).position, 0);
    EXPECT_EQ(timesPlayed("gears_ok.mp3"), 1);
    // The same touch moves no more, however far it goes.
    moveUp(2 * kStep);
    fingerUp();
    // Longer than the half second of rest, so the next slide is taken and the panel has reached
    // its new height.
    ASSERT_TRUE(harness().wait(0.6));
    EXPECT_EQ(mould->getPanel(1).position, 0);
    EXPECT_FLOAT_EQ(panelY(mould, 1), kStep);

    // At its top the panel neither moves nor sounds, yet the pause follows.
    slide("Mould1_2", 40);
    EXPECT_EQ(mould->getPanel(1).position, 0);
    EXPECT_EQ(timesPlayed("gears_ok.mp3"), 1);
    // Sent straight after the slide that moved nothing, this one falls into the rest and is lost.
    // The same slide works after the wait, taking panel 3 from 1 to 2, which is a y of -100.
    slide("Mould3_2", -40);
    EXPECT_EQ(mould->getPanel(3).position, 1) << "touches are ignored for half a second";
    ASSERT_TRUE(harness().wait(0.5));
    slide("Mould3_2", -40);
    EXPECT_EQ(mould->getPanel(3).position, 2);
    ASSERT_TRUE(harness().wait(0.6));
    EXPECT_FLOAT_EQ(panelY(mould, 3), -kStep);
    // A close in the pause still closes, storing the navy sword's mould.
    ASSERT_TRUE(harness().tapWidget("MouldCloseBT")) << harness().getFailure();
    EXPECT_EQ(storedPositions(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(stage->mouldShape, 1);

    // A later close rewrites both.
    stage->showMouldUI();
    mould = shownDialog<S15MouldUI>();
    ASSERT_NE(mould, nullptr);
    slide("Mould2_2", -40);
    ASSERT_TRUE(harness().wait(0.6));
    ASSERT_TRUE(harness().tapWidget("MouldCloseBT")) << harness().getFailure();
    // Panel 2 went from 1 to 2. The positions 0, 2, 2 make no blade, so the shape stored earlier
    // is overwritten with 0 and does not linger.
    EXPECT_EQ(storedPositions(), (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(stage->mouldShape, 0);
}

TEST_F(Stage15FoundryDialogsTest, AReopenedMouldShowsTheStoredPositionsAndItsCloseNamesTheBladeTheyMake)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // Three orders of 0, 1 and 2 name a blade each. The order 2, 1, 0 names none, so it is not
    // enough that the three positions differ.
    const struct {
        int positions[3];
        int shape;
    } cases[] = {{{0, 1, 2}, 1}, {{1, 2, 0}, 2}, {{2, 0, 1}, 3}, {{2, 1, 0}, 0}, {{1, 1, 1}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.positions[0] << c.positions[1] << c.positions[2]);
        std::copy(std::begin(c.positions), std::end(c.positions), stage->mouldPanelPos);
        // A value that no row expects. Without it, the rows that end in 0 could pass on a leftover
        // although the close wrote nothing.
        stage->mouldShape = -1;
        stage->showMouldUI();
        S15MouldUI* mould = shownDialog<S15MouldUI>();
        ASSERT_NE(mould, nullptr);
        // Position 0 stands at y 100, 1 at 0 and 2 at -100.
        for (int n = 1; n <= 3; ++n)
            EXPECT_FLOAT_EQ(panelY(mould, n), kStep * static_cast<float>(1 - c.positions[n - 1])) << n;
        ASSERT_TRUE(harness().tapWidget("MouldCloseBT")) << harness().getFailure();
        EXPECT_EQ(stage->mouldShape, c.shape);
        ASSERT_TRUE(harness().wait(0.2));
    }
}

TEST_F(Stage15StoneDeskTest, TheStoneDeskShowsThePiecesPlacedWhenItOpens)
{
    S15StoneDeskUI* desk = dialog<S15StoneDeskUI>();
    ASSERT_NE(desk, nullptr);
    for (const char* piece : {"CrownInStone", "SceptreInStone", "CrystalInStone"})
        EXPECT_FALSE(part(desk, piece)->isVisible()) << piece;
    ASSERT_TRUE(harness().tapWidget("StoneDeskCloseBT")) << harness().getFailure();
    EXPECT_EQ(dialog<S15StoneDeskUI>(), nullptr);

    // The flags are set while the dialog is closed and read at the next opening. The sceptre is
    // left out on purpose, to show that each piece follows its own flag.
    stage->isCrownPlaced = true;
    stage->isCrystalPlaced = true;
    stage->showStoneDeskUI();
    desk = shownDialog<S15StoneDeskUI>();
    ASSERT_NE(desk, nullptr);
    EXPECT_TRUE(part(desk, "CrownInStone")->isVisible());
    EXPECT_FALSE(part(desk, "SceptreInStone")->isVisible());
    EXPECT_TRUE(part(desk, "CrystalInStone")->isVisible());
}

TEST_F(Stage15FoundryDialogsTest, TheEyepieceMarksTheSkySeenOnlyWithBothRingsRight)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // The wrong rows fail in different ways: 30 with 40 has a right first ring, 0 with 45 a right
    // second one. Rows are not the full list of right pairs, since 30 with 135 is accepted in the
    // closing test below.
    const struct {
        float first, second;
        bool right;
    } cases[] = {{38, 76, false}, {210, 315, true}, {30, 45, true}, {150, 135, true}, {30, 40, false}, {0, 45, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " and " << c.second);
        // A right look marks two steps that would stay done, so each pair gets a stage of its own.
        enterStage();
        ASSERT_TRUE(settle()) << harness().getFailure();
        stage->keyHoleAngles[0] = c.first;
        stage->keyHoleAngles[1] = c.second;
        stage->showTelescopeUI();
        S15TelescopeUI* telescope = shownDialog<S15TelescopeUI>();
        ASSERT_NE(telescope, nullptr);
        EXPECT_EQ(part(telescope, "Round1")->getRotation(), c.first);
        EXPECT_EQ(part(telescope, "Round2")->getRotation(), c.second);
        ASSERT_TRUE(harness().tapWidget("Eyepiece")) << harness().getFailure();
        EXPECT_EQ(stage->isStepDone("CLICK_TELESCOPE"), c.right);
        EXPECT_EQ(stage->isStepDone("CHECK_TIPS"), c.right);
        EXPECT_EQ(timesPlayed("tap_icon.mp3"), 1);
        // The sky opens over the telescope either way, solved only when right.
        S15UniverseUI* view = sky(telescope);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getLocalZOrder(), 2147482647);
        EXPECT_EQ(part(view, "NormalUniverse")->isVisible(), !c.right);
    }
}

TEST_F(Stage15TelescopeTest, ALetGoRingSnapsToTheNearestFiveDegrees)
{
    S15TelescopeUI* telescope = dialog<S15TelescopeUI>();
    ASSERT_NE(telescope, nullptr);
    engine::Node* ring = part(telescope, "Round1");
    // 32 goes down to 30 and 33 up to 35. 358 ends at 360 and is not wrapped to 0, and -2 ends at
    // 360 as well, so code that reads the angle must expect 360.
    const struct {
        float at, snapped;
    } cases[] = {{32, 30}, {33, 35}, {358, 360}, {-2, 360}, {45.9f, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        ring->setRotation(c.at);
        // Pressed and let go without a move, so the snap comes from the release alone.
        fingerDown("Round1");
        fingerUp();
        EXPECT_EQ(ring->getRotation(), c.snapped);
    }
    // Turning plays the ring's sound, and the touch's end stops it.
    ring->setRotation(0);
    // The turn of -30 leaves the node at 30: the harness and the node count angles in opposite
    // directions.
    ASSERT_TRUE(harness().turn("Round1", 60, 90, {-30})) << harness().getFailure();
    EXPECT_EQ(ring->getRotation(), 30);
    const int turning = lastPlayed("turns_recharged_loop.mp3");
    // Without this check a sound that never started would also pass as stopped.
    ASSERT_NE(turning, -1);
    EXPECT_FALSE(isPlaying(turning));
    // The second ring has not been set in this test, so 76 is the angle it has in a newly entered
    // stage.
    EXPECT_EQ(part(telescope, "Round2")->getRotation(), 76) << "the other ring stays";
}

TEST_F(Stage15TelescopeTest, TheSkyClosesBackToTheTelescopeAndTheCloseTellsTheStageOnceTheSkyWasSeen)
{
    // Closed before a right look: silent, and nothing of the stage runs.
    ASSERT_NE(dialog<S15TelescopeUI>(), nullptr);
    ASSERT_TRUE(harness().tapWidget("TelescopeCloseBT")) << harness().getFailure();
    EXPECT_EQ(dialog<S15TelescopeUI>(), nullptr);
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 0);
    // The wait gives an event started by the close time to arrive; the count of 0 then shows that
    // none was.
    ASSERT_TRUE(harness().wait(3));
    const auto& events = harness().getFrameEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "TelescopeDoorUpEndCallBack"), 0);

    stage->keyHoleAngles[0] = 30;
    stage->keyHoleAngles[1] = 135;
    stage->showTelescopeUI();
    S15TelescopeUI* telescope = shownDialog<S15TelescopeUI>();
    ASSERT_NE(telescope, nullptr);
    part(telescope, "Round1")->setRotation(30);
    // Each step a while after the one before, so that every sound is heard.
    for (const char* button : {"Eyepiece", "UniverseCloseBT"}) {
        ASSERT_TRUE(harness().wait(0.25));
        ASSERT_TRUE(harness().tapWidget(button)) << harness().getFailure();
    }
    // Closing the sky removes just that child. The same telescope is still open beneath it, with
    // its rings as they were.
    EXPECT_EQ(sky(telescope), nullptr);
    EXPECT_EQ(dialog<S15TelescopeUI>(), telescope);
    EXPECT_EQ(part(telescope, "Round2")->getRotation(), 135);
    ASSERT_TRUE(harness().wait(0.25));
    ASSERT_TRUE(harness().tapWidget("Eyepiece")) << harness().getFailure();
    ASSERT_NE(sky(telescope), nullptr);
    EXPECT_FALSE(part(sky(telescope), "NormalUniverse")->isVisible());
    EXPECT_EQ(timesPlayed("ui_open.mp3"), 4) << "two telescopes and two skies";
    for (const char* button : {"UniverseCloseBT", "TelescopeCloseBT"}) {
        ASSERT_TRUE(harness().wait(0.25));
        ASSERT_TRUE(harness().tapWidget(button)) << harness().getFailure();
    }
    EXPECT_EQ(dialog<S15TelescopeUI>(), nullptr);
    // Both skies and the second telescope make three. The first telescope was closed before a
    // right look and made no sound.
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 3);
    // This time the sky has been seen, so the close sets off the stage's own animation, whose end
    // is awaited.
    ASSERT_TRUE(harness().untilEvent("TelescopeDoorUpEndCallBack", 5)) << harness().getFailure();
}

TEST_F(Stage15PadTest, ThePadTakesFiveDigitsAndClearsAWrongCodeSilently)
{
    S15CalculatorUI* pad = dialog<S15CalculatorUI>();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(display(pad), "0");
    ASSERT_TRUE(press("0")) << harness().getFailure();
    EXPECT_EQ(display(pad), "0");
    ASSERT_TRUE(press("1 2 3 4 5")) << harness().getFailure();
    EXPECT_EQ(display(pad), "12345");
    const int taps = timesPlayed("tap_icon.mp3");
    // Six keys were pressed, 0 to 5. The first 0 changed nothing on the display but still sounded.
    EXPECT_EQ(taps, 6);
    ASSERT_TRUE(press("6 0")) << harness().getFailure();
    EXPECT_EQ(display(pad), "12345");
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), taps) << "a full display's keys are dead";
    // Unlike the digits, delete still works on a full display. It takes off the last digit and
    // sounds.
    ASSERT_TRUE(press("DeleteBT")) << harness().getFailure();
    EXPECT_EQ(display(pad), "1234");
    ASSERT_TRUE(press("SureBT")) << harness().getFailure();
    EXPECT_EQ(display(pad), "0");
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), taps + 1) << "a wrong code is cleared without a sound";
    // On a bare 0 there is nothing to take off, yet the key sounds, which makes the second tap
    // since the count was taken.
    ASSERT_TRUE(press("DeleteBT")) << harness().getFailure();
    EXPECT_EQ(display(pad), "0");
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), taps + 2);
    ASSERT_TRUE(harness().tapWidget("CodePanelCloseBT")) << harness().getFailure();
    EXPECT_EQ(dialog<S15CalculatorUI>(), nullptr);
    EXPECT_FALSE(stage->isStepDone("ENTER_CODE"));
}

TEST_F(Stage15PadTest, TheCodeTellsTheStageASecondAndAHalfLaterWithEveryKeyDeadMeanwhile)
{
    S15CalculatorUI* pad = dialog<S15CalculatorUI>();
    ASSERT_NE(pad, nullptr);
    // The leading 0 never enters the number.
    ASSERT_TRUE(press("0 5 1 3 7 SureBT")) << harness().getFailure();
    // A right code stays on the display, where a wrong one is replaced by 0 at once.
    EXPECT_EQ(display(pad), "5137");
    // Four digits leave room for a fifth, so the 9 is refused because the keys are dead and not
    // because the display is full.
    ASSERT_TRUE(press("9 DeleteBT")) << harness().getFailure();
    EXPECT_EQ(display(pad), "5137");
    ASSERT_TRUE(harness().tapWidget("CodePanelCloseBT")) << harness().getFailure();
    EXPECT_EQ(dialog<S15CalculatorUI>(), pad) << "the close is dead too";
    EXPECT_FALSE(stage->isStepDone("ENTER_CODE"));
    // The taps since the sure key have already used part of the second and a half; this wait
    // covers the rest.
    ASSERT_TRUE(harness().wait(1.3));
    EXPECT_TRUE(stage->isStepDone("ENTER_CODE"));
    EXPECT_EQ(dialog<S15CalculatorUI>(), nullptr);
    // The right code closes the dialog without the sound that other closes make.
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 0);
}

} // namespace
