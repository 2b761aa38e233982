// Stage 15's dialogs of the stairs room and the botany room through the
// harness: the gear box, the electric box, the microscope and the code
// machine.

#include "Stage15PlayFixture.h"

#include "stages/chapter3/S15CodeMachineUI.h"
#include "stages/chapter3/S15ElectircBoxUI.h"
#include "stages/chapter3/S15GearBoxUI.h"
#include "stages/chapter3/S15MicroscopeUI.h"

#include "foundation/Format.h"

namespace {

using test::OpenStage15;
using test::Stage15PlayTest;

// The helpers serve two kinds of tests. Those on this class settle the stage and open a dialog
// themselves, as often as they need; the classes derived through StageDialogTest hand over an
// opener instead and find the dialog already open.
class Stage15RoomDialogsTest : public Stage15PlayTest {
protected:
    // The gear box with its gears in it, once its opening has played.
    S15GearBoxUI* openGearBox()
    {
        // The step has to be marked before the box is opened, because a box opened without it does
        // not show its gears. The wait then lets the opening finish before a gear is dragged.
        stage->doneStep("INSTALL_GEAR");
        stage->showGearBoxUI();
        EXPECT_TRUE(harness().wait(0.6));
        return dialog<S15GearBoxUI>();
    }
    // A drag of gear `gear` that lets it go over shaft `shaft`: it floats
    // above the finger, the lower its number the higher.
    void dropGear(S15GearBoxUI* box, int gear, int shaft)
    {
        // The drag is measured from where the gear is now and not from its home, so the helper
        // also works for a gear that was moved earlier.
        engine::Node* loose = part(box, format("Gear%dInBox", gear));
        const engine::Vec2 target = part(box, format("Stock%d", shaft))->getPosition();
        const float width = loose->getContentSize().width;
        // Gear 4 floats 0.7 of its width above the finger, and each lower number adds 0.4: gear 1
        // gets 0.7 + 0.4 x 3 = 1.9 widths. The lift is subtracted from the target's y below, so
        // that the gear, not the finger, ends up on the shaft.
        const float lift = width * (0.7f + 0.4f * static_cast<float>(4 - gear));
        const engine::Vec2 drag(target.x - loose->getPositionX(), target.y - lift - loose->getPositionY());
        // A failed assertion here leaves just this helper and not the calling test, which goes on
        // with its own checks.
        ASSERT_TRUE(harness().drag(format("Gear%dInBox", gear), drag)) << harness().getFailure();
    }

    // Slider n's x on its track (in the sliders' space).
    void putSlider(S15ElectircBoxUI* box, int n, const char* contact, float off = 0)
    {
        // The slider is moved directly, without a touch, so this alone does not make the box check
        // its solution. A caller has to follow with a touch or ask isRight(). The offset is added
        // to the contact's x, so a positive one lies to its right.
        part(box, format("Slider%d", n))->setPositionX(part(box, contact)->getPositionX() + off);
    }
};

// The gear box in its room, its gears in it; and without them.
class Stage15GearBoxTest : public test::StageDialogTest<Stage15RoomDialogsTest> {
protected:
    Stage15GearBoxTest()
        : StageDialogTest("LayerGearBox", [](OpenStage15* opened) {
              // The scene change comes first so that the box opens over its own room, and the step
              // comes before the opener because the opener's box depends on it.
              opened->chgScene(3);
              opened->doneStep("INSTALL_GEAR");
              opened->showGearBoxUI();
          })
    {
    }
};

class Stage15BareGearBoxTest : public test::StageDialogTest<Stage15RoomDialogsTest> {
protected:
    // The opener is passed directly, with no step marked beforehand, and that is what leaves the
    // gears out.
    Stage15BareGearBoxTest() : StageDialogTest("LayerGearBox", &OpenStage15::showGearBoxUI) {}
};

// The electric box, with the linker installed unless `m_linker` is false.
class Stage15ElectricBoxTest : public test::StageDialogTest<Stage15RoomDialogsTest> {
protected:
    // The lambda reaches the base constructor before m_linker has its value, so it must not run
    // until the fixture is fully built. It reads the flag at each opening, not once at
    // construction.
    Stage15ElectricBoxTest()
        : StageDialogTest("LayerElectricBox", [this](OpenStage15* opened) {
              if (m_linker)
                  opened->doneStep("INSTALL_LINKER");
              opened->showElectricBoxUI();
          })
    {
    }

    // A change takes effect at the next opening, so a test sets it and then calls reenter().
    bool m_linker = true;
};

class Stage15CodeMachineTest : public test::StageDialogTest<Stage15RoomDialogsTest> {
protected:
    Stage15CodeMachineTest() : StageDialogTest("LayerCodeMachine", &OpenStage15::showCodeMachineUI) {}
};

// Of the 16 pairs, 10 fit and 6 are refused. Gear 2, for instance, sits on shafts 2, 3 and 4 but
// is sent back from shaft 1, while gear 4 has shaft 4 alone.
TEST_F(Stage15RoomDialogsTest, AGearSitsOnlyOnAShaftOfItsNumberOrMore)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    for (int gear = 1; gear <= 4; ++gear)
        for (int shaft = 1; shaft <= 4; ++shaft) {
            SCOPED_TRACE(testing::Message() << "gear " << gear << " on shaft " << shaft);
            // A new box is opened for every pair, so no gear from an earlier round can occupy the
            // shaft.
            S15GearBoxUI* box = openGearBox();
            ASSERT_NE(box, nullptr);
            const int refusals = timesPlayed("door_locked.mp3");
            dropGear(box, gear, shaft);
            const bool fits = shaft >= gear;
            EXPECT_EQ(box->shaftGear(shaft), fits ? gear : S15GearBoxUI::EMPTY);
            EXPECT_EQ(timesPlayed("door_locked.mp3"), refusals + (fits ? 0 : 1));
            engine::Node* loose = part(box, format("Gear%dInBox", gear));
            // The gear must be fully opaque after the drop whether it was accepted or refused.
            EXPECT_EQ(loose->getOpacity(), 255);
            if (!fits) {
                // The homes are 160 apart on one line: gear 1 at -240, gear 2 at -80, gear 3 at 80
                // and gear 4 at 240. A refused gear must be exactly there, so the return has to be
                // finished by the end of the drag.
                EXPECT_EQ(loose->getPosition(), engine::Vec2(-240 + 160 * (gear - 1), -190)) << "back home";
            }
            ASSERT_TRUE(harness().tapWidget("GearBoxCloseBT")) << harness().getFailure();
            EXPECT_TRUE(stage->isTouchEnable());
            ASSERT_TRUE(harness().wait(0.25));
        }
}

// A row is complete up to a gear when that gear and all the lower ones sit on their own shafts.
// Gear 1 on shaft 1 is thus already a complete row of one and gets locked, while on shaft 2 it can
// still be taken off.
TEST_F(Stage15GearBoxTest, AGearOfACompletedRowIsLockedAndAnyOtherLeavesItsShaft)
{
    S15GearBoxUI* box = dialog<S15GearBoxUI>();
    ASSERT_NE(box, nullptr);
    dropGear(box, 1, 2);
    EXPECT_EQ(box->shaftGear(2), 1);
    // Off its own shaft the gear can be picked up again; taken off, the shaft is free.
    ASSERT_TRUE(harness().drag("Gear1InBox", engine::Vec2(0, -300))) << harness().getFailure();
    EXPECT_EQ(box->shaftGear(2), S15GearBoxUI::EMPTY);
    dropGear(box, 1, 1);
    EXPECT_EQ(box->shaftGear(1), 1);
    ASSERT_TRUE(harness().drag("Gear1InBox", engine::Vec2(0, -300))) << harness().getFailure();
    EXPECT_EQ(box->shaftGear(1), 1) << "gear 1 on shaft 1 stays";
    // A drop at a taken shaft falls through to none, and the gear goes home.
    dropGear(box, 3, 4);
    // Gear 3 was accepted by shaft 4, so the count is read after its drop and the one added
    // refusal belongs to gear 4. That gear fits no other shaft, and its home is -240 + 160 x 3 =
    // 240.
    const int refusals = timesPlayed("door_locked.mp3");
    dropGear(box, 4, 4);
    EXPECT_EQ(box->shaftGear(4), 3);
    EXPECT_EQ(timesPlayed("door_locked.mp3"), refusals + 1);
    EXPECT_EQ(part(box, "Gear4InBox")->getPosition(), engine::Vec2(240, -190));
}

TEST_F(Stage15GearBoxTest, TheChainTurnsFromGearOneOnlyOnceTheRowUpToTheGearIsComplete)
{
    S15GearBoxUI* box = dialog<S15GearBoxUI>();
    ASSERT_NE(box, nullptr);
    // Gear 2 is on its own shaft, but the chain starts from gear 1. The 1.2 seconds give a wrong
    // start time to show itself before the check.
    dropGear(box, 2, 2);
    ASSERT_TRUE(harness().wait(1.2));
    EXPECT_FALSE(part(box, "Gear2Node")->isVisible()) << "gear 1 missing: nothing turns";
    // Gear 1 is dropped second and still sets both gears turning, so the whole row is looked at
    // after a drop and not just the gear that was moved.
    dropGear(box, 1, 1);
    ASSERT_TRUE(harness().untilEvent("GearSpinStartCallBack", 2)) << harness().getFailure();
    ASSERT_TRUE(harness().wait(0.1));
    for (const char* turning : {"Gear1Node", "Gear2Node", "BasicGear2Node", "BasicGear3Node"}) {
        EXPECT_TRUE(part(box, turning)->isVisible()) << turning;
        EXPECT_GT(part(box, turning)->getNumberOfRunningActions(), 0u) << turning;
    }
    // The gear that was dragged is hidden once the chain turns, and Gear1Node turns in its stead.
    EXPECT_FALSE(part(box, "Gear1InBox")->isVisible());
    // The row ends at gear 2, so the motion reaches BasicGear3Node but not this one.
    EXPECT_EQ(part(box, "BasicGear4Node")->getNumberOfRunningActions(), 0u);
}

TEST_F(Stage15GearBoxTest, TheSolvingDropEndsTheBoxAndTwoSecondsLaterTheStageIsTold)
{
    S15GearBoxUI* box = dialog<S15GearBoxUI>();
    ASSERT_NE(box, nullptr);
    // Going upwards, each drop makes the row one gear longer, and the fourth one completes it. The
    // sound that is counted next must have played once, for the full row and not for the partial
    // ones.
    for (int gear = 1; gear <= 4; ++gear)
        dropGear(box, gear, gear);
    EXPECT_EQ(timesPlayed("gears_ok.mp3"), 1);
    // Nothing moves and the close button is dead from then on.
    ASSERT_TRUE(harness().drag("Gear4InBox", engine::Vec2(0, -300))) << harness().getFailure();
    EXPECT_EQ(box->shaftGear(4), 4);
    ASSERT_TRUE(harness().tapWidget("GearBoxCloseBT")) << harness().getFailure();
    // The drag and the tap above have already used some of the two seconds, so this wait stays
    // well below them. With the further 0.6 the total passes 2.1 seconds, by which time the box
    // must be gone and the step marked.
    ASSERT_TRUE(harness().wait(1.5));
    // The dialog is compared with the pointer from the start, which shows that it is still the
    // same box. After the next wait it has been removed, and that pointer must no longer be used.
    EXPECT_EQ(dialog<S15GearBoxUI>(), box);
    EXPECT_FALSE(stage->isStepDone("GEAR_RIGHT"));
    ASSERT_TRUE(harness().wait(0.6));
    EXPECT_EQ(dialog<S15GearBoxUI>(), nullptr);
    EXPECT_TRUE(stage->isStepDone("GEAR_RIGHT"));
}

TEST_F(Stage15BareGearBoxTest, WithoutItsGearsTheBoxCanOnlyBeLookedAt)
{
    ASSERT_TRUE(harness().wait(0.6));
    S15GearBoxUI* box = dialog<S15GearBoxUI>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(part(box, "Gear1InBox")->isVisible());
    // The drag goes to the place of a gear that is not visible, and the touch itself is still
    // delivered there. The shaft staying empty shows that the box ignores it.
    ASSERT_TRUE(harness().drag("Gear1InBox", engine::Vec2(0, 40)));
    EXPECT_EQ(box->shaftGear(1), S15GearBoxUI::EMPTY);
}

TEST_F(Stage15ElectricBoxTest, TheSlidersSolveTheBoxOnlyWithTheLinkerAndInEitherLowerOrder)
{
    // Slider 1 is on its upper contact in every case, so the rows vary the lower two. The third
    // row puts both on the left contact and leaves the right one free, which must not count; the
    // last has the right positions but no linker.
    const struct {
        bool linker;
        const char* second;
        const char* third;
        bool solved;
    } cases[] = {
        {true, "LDownRightPoint", "RDownRightPoint", true},
        {true, "RDownRightPoint", "LDownRightPoint", true},
        {true, "LDownRightPoint", "LDownRightPoint", false},
        {false, "LDownRightPoint", "RDownRightPoint", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.linker << " " << c.second << " " << c.third);
        // The flag has to be set before reenter(), which runs the opener again. The box is then
        // fetched anew, since the one from the previous round went with its stage.
        m_linker = c.linker;
        reenter();
        S15ElectircBoxUI* box = dialog<S15ElectircBoxUI>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(part(box, "Slider3")->isVisible(), c.linker);
        putSlider(box, 1, "UpRightPoint");
        putSlider(box, 2, c.second);
        putSlider(box, 3, c.third);
        // A touch on no slider still ends with the test.
        ASSERT_TRUE(harness().tapNode("ElectricBoxShade")) << harness().getFailure();
        // The result does not come at once, so an unsolved box gets the same time as a solved one
        // before both are checked. Only the solved box may have closed itself by then.
        ASSERT_TRUE(harness().wait(1.2));
        EXPECT_EQ(stage->isStepDone("TURN_ON_BOX"), c.solved);
        EXPECT_EQ(dialog<S15ElectircBoxUI>() == nullptr, c.solved);
    }
}

TEST_F(Stage15ElectricBoxTest, ASliderStopsAtTheEndOfItsTrackAndExactlyTenFromItsContactIsOff)
{
    S15ElectircBoxUI* box = dialog<S15ElectircBoxUI>();
    ASSERT_NE(box, nullptr);
    // An overshoot pins it at the end, whatever the finger does after.
    ASSERT_TRUE(harness().drag("Slider1", engine::Vec2(600, 0))) << harness().getFailure();
    // The drag of 600 goes past the end of the track, and the slider must stop at the end marker
    // instead of following. Slider 2 checks the same at the other end.
    EXPECT_FLOAT_EQ(part(box, "Slider1")->getPositionX(), part(box, "Slider1MaxPoint")->getPositionX());
    ASSERT_TRUE(harness().drag("Slider2", engine::Vec2(-600, 0))) << harness().getFailure();
    EXPECT_FLOAT_EQ(part(box, "Slider2")->getPositionX(), part(box, "Slider2MinPoint")->getPositionX());
    // A slider dragged along its track follows the finger.
    ASSERT_TRUE(harness().drag("Slider3", engine::Vec2(-120, 0))) << harness().getFailure();
    // The slider moves one to one with the finger, so ending at 80 after a drag of -120 means that
    // it started at 200. The small tolerance allows for rounding while the drag is added up.
    EXPECT_NEAR(part(box, "Slider3")->getPositionX(), 80, 0.01);
    EXPECT_GE(timesPlayed("Iron_move.mp3"), 1);

    // A contact counts within less than 10 units on either side: +10 is off, -9.9 is still on. The
    // other two sliders sit exactly on their contacts, so the first one alone decides. Asking
    // isRight() directly leaves the box open between the two checks.
    putSlider(box, 1, "UpRightPoint", 10);
    putSlider(box, 2, "LDownRightPoint");
    putSlider(box, 3, "RDownRightPoint");
    EXPECT_FALSE(box->isRight());
    putSlider(box, 1, "UpRightPoint", -9.9f);
    EXPECT_TRUE(box->isRight());
}

TEST_F(Stage15RoomDialogsTest, TheMicroscopeShowsTheLadybugAndMarksItsStepAtEveryOpening)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // The first round comes before the step is marked, as a marked step would stay so and hide a
    // wrong mark on the empty view. The repeated true shows that opening the view again still
    // brings up the ladybug.
    for (bool inside : {false, true, true}) {
        SCOPED_TRACE(inside);
        // The flag is set directly, without using the prop, and it has to be set before the
        // opener, which marks the step right away.
        stage->isLadybugInMicroscope = inside;
        stage->showMicroscopeUI();
        S15MicroscopeUI* view = dialog<S15MicroscopeUI>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(stage->isStepDone("INVESTIGATE_LADYBUG"), inside);
        // The ladybug's fade needs time, so its opacity is read at the end of this wait, when it
        // must be either full or still zero.
        ASSERT_TRUE(harness().wait(3.5));
        engine::Node* ladybug = part(view, "MicroscopeLadybug");
        EXPECT_EQ(ladybug->getOpacity(), inside ? 255 : 0);
        // Under the lens it turns on and on.
        EXPECT_EQ(ladybug->getRotation() != 0, inside);
        ASSERT_TRUE(harness().tapWidget("MicroscopeCloseBT")) << harness().getFailure();
        EXPECT_EQ(dialog<S15MicroscopeUI>(), nullptr);
        ASSERT_TRUE(harness().wait(0.25));
    }
}

TEST_F(Stage15CodeMachineTest, TheCodeMachineOpensTheHooksWindowForExactlyOneFourSevenEightNine)
{
    // The first row presses 1 twice and in mixed order and still solves, so a second press does
    // not take a digit back and the order is ignored. The second row has all five digits, but the
    // extra 2 spoils it; the third lacks the 9.
    const struct {
        std::vector<const char*> presses;
        bool solved;
    } cases[] = {
        {{"Button_9", "Button_8", "Button_1", "Button_7", "Button_4", "Button_1"}, true},
        {{"Button_1", "Button_4", "Button_7", "Button_8", "Button_9", "Button_2"}, false},
        {{"Button_1", "Button_4", "Button_7", "Button_8"}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses.size());
        reenter();
        ASSERT_NE(dialog<S15CodeMachineUI>(), nullptr);
        for (const char* press : c.presses)
            ASSERT_TRUE(harness().tapWidget(press)) << harness().getFailure();
        ASSERT_TRUE(harness().wait(0.15));
        // The count is read after the digit presses and a short pause, so the one added sound is
        // that of Enter.
        const int taps = timesPlayed("tap_icon.mp3");
        ASSERT_TRUE(harness().tapWidget("EnterButton")) << harness().getFailure();
        EXPECT_EQ(timesPlayed("tap_icon.mp3"), taps + 1);
        EXPECT_EQ(dialog<S15CodeMachineUI>(), nullptr) << "Enter closes it either way";
        EXPECT_EQ(stage->isStepDone("INPUT_CODE"), c.solved);
        // The window starts to move with the right code alone, which ties the dialog's result to
        // its effect in the room.
        EXPECT_EQ(node("HookWindow")->getNumberOfRunningActions() > 0, c.solved);
    }
    // Closed, the stage takes touches again.
    open();
    // Touch is switched off by hand first, so finding it on afterwards proves that closing the
    // dialog restored it.
    stage->setTouchEnable(false);
    ASSERT_TRUE(harness().tapWidget("CodeCloseBT")) << harness().getFailure();
    EXPECT_TRUE(stage->isTouchEnable());
}

} // namespace
