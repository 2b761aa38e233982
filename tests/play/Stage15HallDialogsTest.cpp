// Stage 15's dialogs of the first room and the hub through the harness: the
// keyhole's locks, the king's painting, the mirrors and the door-3 disc.

#include "Stage15PlayFixture.h"

#include "stages/chapter3/S15KeyHoleUI.h"
#include "stages/chapter3/S15KingPaintUI.h"
#include "stages/chapter3/S15MirrorReflectionUI.h"
#include "stages/chapter3/S15Scene3DoorUI.h"

namespace {

using test::OpenStage15;
using test::Stage15PlayTest;

// Works the dialogs by real touches on their named parts and checks both what is drawn and what
// the stage keeps. The classes below build on it: most hand StageDialogTest a layer name and a way
// to open it, so the test body starts with the dialog up and fetches it with dialog. release is a
// turn by zero degrees, which runs the letting-go code alone; turn takes counter-clockwise degrees
// as positive, so it lowers the node's rotation.
class Stage15HallDialogsTest : public Stage15PlayTest {
protected:
    // A touch on the node and a release without a move.
    void release(const char* name) { ASSERT_TRUE(harness().turn(name, 30, 90, {0})) << harness().getFailure(); }
    void turn(const char* name, double degrees)
    {
        ASSERT_TRUE(harness().turn(name, 40, 90, {degrees})) << harness().getFailure();
    }
};

// The opener is passed as a pointer to a stage method, so the dialog comes up the way the stage
// itself brings it up.
class Stage15KeyHoleTest : public test::StageDialogTest<Stage15HallDialogsTest> {
protected:
    Stage15KeyHoleTest() : StageDialogTest("LayerKeyHole", &OpenStage15::showKeyHoleUI) {}
};

class Stage15KingPaintTest : public test::StageDialogTest<Stage15HallDialogsTest> {
protected:
    Stage15KingPaintTest() : StageDialogTest("LayerKingPainting", &OpenStage15::showKingPaintUI) {}
};

TEST_F(Stage15KeyHoleTest, ALockLetGoNearUprightSnapsToZeroAndTheStageKeepsItsWholeDegrees)
{
    // Below 8 degrees from upright a lock snaps to 0, also whole turns away: 725.4 is 5.4 past two
    // turns. Otherwise it stays drawn where it was let go, and the stage keeps the degrees with
    // the fraction cut off and then brought into one turn: 400.6 becomes 400 and then 40, and -8.2
    // becomes -8 and then 352.
    const struct {
        float letGo;
        float drawn;
        float stored;
    } cases[] = {{7.9f, 0, 0}, {8.0f, 8.0f, 8}, {-7.5f, 0, 0}, {-8.2f, -8.2f, 352}, {725.4f, 0, 0},
                 {400.6f, 400.6f, 40}};
    auto* ui = dialog<S15KeyHoleUI>();
    ASSERT_NE(ui, nullptr);
    engine::Node* lock = part(ui, "KeyLock1");
    EXPECT_FLOAT_EQ(lock->getRotation(), 38);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letGo);
        // The angle is set directly and the lock then let go unmoved, so exactly this value
        // reaches the snapping.
        lock->setRotation(c.letGo);
        release("KeyLock1");
        EXPECT_FLOAT_EQ(lock->getRotation(), c.drawn);
        EXPECT_FLOAT_EQ(stage->keyHoleAngles[0], c.stored);
        // Even with this lock at 0 the plate is not right, as the other two still stand off
        // upright.
        EXPECT_FALSE(stage->isKeyHoleRight);
    }
    // The next opening shows the stored angle.
    ASSERT_TRUE(harness().tapWidget("KeyHoleCloseBT")) << harness().getFailure();
    stage->showKeyHoleUI();
    // The dialog is fetched anew, because the earlier pointer belongs to the one just closed.
    ui = dialog<S15KeyHoleUI>();
    // The drawing was left at 40.6 by the last row; 40 proves that the angle comes from the stage.
    EXPECT_FLOAT_EQ(part(ui, "KeyLock1")->getRotation(), 40);
}

TEST_F(Stage15KeyHoleTest, AllThreeUprightReportRightAndEveryReleaseThenSoundsAgain)
{
    auto* ui = dialog<S15KeyHoleUI>();
    ASSERT_NE(ui, nullptr);
    // Each lock is turned back by its own starting angle, 38, 76 and 114, and so ends at 0.
    turn("KeyLock1", 38);
    turn("KeyLock2", 76);
    EXPECT_FALSE(stage->isKeyHoleRight);
    EXPECT_EQ(timesPlayed("gears_ok.mp3"), 0);
    turn("KeyLock3", 114);
    EXPECT_TRUE(stage->isKeyHoleRight);
    EXPECT_EQ(timesPlayed("gears_ok.mp3"), 1);
    for (float angle : stage->keyHoleAngles)
        EXPECT_EQ(angle, 0);
    // Nothing moves here, yet the release checks the three locks again and plays the sound a
    // second time.
    release("KeyLock2");
    EXPECT_TRUE(stage->isKeyHoleRight);
    EXPECT_EQ(timesPlayed("gears_ok.mp3"), 2);
    // Out of true again, the plate says so.
    turn("KeyLock2", 30);
    // Lock 2 now stands at -30, well outside the 8 degrees that would snap it back.
    EXPECT_FALSE(stage->isKeyHoleRight);
}

TEST_F(Stage15KeyHoleTest, WhereTwoLocksOverlapTheLowerNumberTurns)
{
    auto* ui = dialog<S15KeyHoleUI>();
    ASSERT_NE(ui, nullptr);
    engine::Node* first = part(ui, "KeyLock1");
    engine::Node* second = part(ui, "KeyLock2");
    // Both locks now lie under the same touch. Aimed at lock 2, it turns lock 1 from 38 to 18 and
    // leaves lock 2 at its 76.
    second->setPosition(first->getPosition());
    turn("KeyLock2", 20);
    EXPECT_NEAR(first->getRotation(), 18, 0.01);
    EXPECT_FLOAT_EQ(second->getRotation(), 76);
}

TEST_F(Stage15KingPaintTest, ThreeSwapsPutThePaintingRightAndItReportsOneAndAHalfSecondsLater)
{
    auto* ui = dialog<S15KingPaintUI>();
    ASSERT_NE(ui, nullptr);
    // A tap off the strips selects nothing, and a second tap on a strip only
    // stops it.
    ASSERT_TRUE(harness().tapNode("KingPaintingShade")) << harness().getFailure();
    engine::Node* strip = part(ui, "Painting1");
    // A copy taken before the first tap, so the strip's bobbing cannot change what it is compared
    // with.
    const engine::Vec2 home = strip->getPosition();
    ASSERT_TRUE(harness().tapNode("Painting1")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(0.3));
    EXPECT_NE(strip->getPosition(), home) << "it bobs";
    ASSERT_TRUE(harness().tapNode("Painting1")) << harness().getFailure();
    EXPECT_EQ(strip->getPosition(), home);
    // The second tap has to end the bobbing as well as put the strip back, or it would drift off
    // again.
    EXPECT_EQ(strip->getNumberOfRunningActions(), 0u);
    // Two sounds for three taps: the one on the shade is silent.
    EXPECT_EQ(timesPlayed("tap.mp3"), 2);

    // The taps work in pairs, each pair one swap: 1 with 2, then 2 with 4. The fifth tap only
    // selects strip 3, so the painting is not right yet.
    for (const char* name : {"Painting1", "Painting2", "Painting2", "Painting4", "Painting3"})
        ASSERT_TRUE(harness().tapNode(name)) << harness().getFailure();
    EXPECT_FALSE(ui->isRight());
    // This tap completes the third swap, 3 with 4, and isRight answers at once, well before the
    // dialog reports.
    ASSERT_TRUE(harness().tapNode("Painting4")) << harness().getFailure();
    EXPECT_TRUE(ui->isRight());
    // The close button is dead until the report.
    ASSERT_TRUE(harness().tapWidget("KingPaintingCloseBT")) << harness().getFailure();
    // After 1.2 seconds the dialog must still be there; the further 0.4 makes 1.6 and passes the
    // one and a half seconds.
    ASSERT_TRUE(harness().wait(1.2));
    EXPECT_EQ(dialogs<S15KingPaintUI>(), 1);
    EXPECT_FALSE(stage->isStepDone("ADJUST_PAINTING"));
    ASSERT_TRUE(harness().wait(0.4));
    EXPECT_EQ(dialogs<S15KingPaintUI>(), 0);
    EXPECT_TRUE(stage->isStepDone("ADJUST_PAINTING"));
}

class Stage15MirrorsTest : public Stage15HallDialogsTest {
protected:
    // Opens the dialog from within a test, which lets one test open it many times. The wait is
    // checked with EXPECT_TRUE because an ASSERT cannot be used in a function that returns a
    // value.
    S15MirrorReflectionUI* openMirrors()
    {
        stage->showReflectionUI();
        auto* ui = dialog<S15MirrorReflectionUI>();
        EXPECT_TRUE(harness().wait(0.3));
        return ui;
    }
    void close()
    {
        ASSERT_TRUE(harness().tapWidget("MirrorCloseBT")) << harness().getFailure();
    }
    bool beam(engine::Node* ui, const char* name) { return part(ui, name)->isVisible(); }
};

// The mirrors, opened as the stage opens them; with the crystal in.
class Stage15MirrorTest : public test::StageDialogTest<Stage15MirrorsTest> {
protected:
    Stage15MirrorTest() : StageDialogTest("LayerMirrorReflection", &OpenStage15::showReflectionUI) {}
};

class Stage15CrystalMirrorTest : public test::StageDialogTest<Stage15MirrorsTest> {
protected:
    // The flag is set before the opening, since the tests expect the crystal and its first beam as
    // soon as the dialog is up.
    Stage15CrystalMirrorTest()
        : StageDialogTest("LayerMirrorReflection", [](OpenStage15* opened) {
              opened->isCrystalInserted = true;
              opened->showReflectionUI();
          })
    {
    }
};

TEST_F(Stage15MirrorsTest, TheDraggedMirrorsSnapToTheirTargetsOrToTheNearestTenInsideTheirArcs)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // The turn is subtracted from the drawn angle and the fraction dropped before the snap. Mirror
    // 3 turned by -16.5 goes from 20 to 36.5, is read as 36 and rests at 40; with -15.5 it is read
    // as 35 and rests at 30. Mirror 2 turned by 11.5 goes from 350 to 338.5, read as 338, and
    // rests at 340.
    const struct {
        const char* mirror;
        double turn;  // from the drawn 350 (mirror 2) or 20 (mirror 3), counter-clockwise
        float rests;
    } cases[] = {
        {"Mirror3", -12.5, 30},   // 32: within 3 of the target
        {"Mirror3", -16.5, 40},   // 36: the nearest ten
        {"Mirror3", -15.5, 30},   // 35: a five rounds down
        {"Mirror3", -6.5, 30},    // 26: up to the target's ten
        {"Mirror2", -12.5, 360},  // 2 on the screen, 362 on mirror 2's arc
        {"Mirror2", 11.5, 340},   // 338
        {"Mirror2", -16.5, 366},  // 366 goes to 370, whose 10 lies off the arc: drawn where let go
        {"Mirror2", 0, 360},      // let go unmoved: its stored 0 reads 360
        {"Mirror3", 0, 20},       // let go unmoved: as drawn
        {"Mirror3", -40, 50},     // past the arc it freezes at its edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mirror << " turned " << c.turn);
        // Opened again for each row, because the turns are reckoned from the angles drawn at the
        // opening and not from where the last row left the mirror.
        auto* ui = openMirrors();
        ASSERT_NE(ui, nullptr);
        turn(c.mirror, c.turn);
        EXPECT_NEAR(part(ui, c.mirror)->getRotation(), c.rests, 0.01);
        EXPECT_EQ(part(ui, c.mirror)->getOpacity(), 255);
        close();
        ASSERT_TRUE(harness().wait(0.3));
    }
}

TEST_F(Stage15MirrorTest, MirrorOneSwingsThroughTheMiddleAndBackInFourTaps)
{
    auto* ui = dialog<S15MirrorReflectionUI>();
    ASSERT_NE(ui, nullptr);
    engine::Node* mirror = part(ui, "Mirror1");
    // A reference, not a copy, so the count at the end sees the events of the swings made in
    // between.
    const auto& events = harness().getFrameEvents();
    // 10 is the middle. The second tap goes on to 20, and from there the mirror swings back the
    // way it came.
    for (float rests : {10.0f, 20.0f, 10.0f, 0.0f}) {
        ASSERT_TRUE(harness().tapNode("Mirror1")) << harness().getFailure();
        ASSERT_TRUE(harness().wait(0.6));
        EXPECT_NEAR(mirror->getRotation(), rests, 0.01);
    }
    // Into the middle from either side, each swing ends in its event.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Mirror1RotateLeft1EndCallBack"), 1);
    // The first event belongs to the swing from 0 to 10, this one to the swing from 20 back to 10.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Mirror1RotateRight2EndCallBack"), 1);
}

TEST_F(Stage15MirrorTest, WithoutTheCrystalNoBeamShowsAndNothingIsSolved)
{
    auto* ui = dialog<S15MirrorReflectionUI>();
    ASSERT_NE(ui, nullptr);
    // These are the moves that bring mirror 1 to its middle, mirror 2 to 340 and mirror 3 to 30.
    // All three stand right, so only the missing crystal keeps the beams dark.
    ASSERT_TRUE(harness().tapNode("Mirror1")) << harness().getFailure();
    turn("Mirror2", 10);
    turn("Mirror3", -10);
    ASSERT_TRUE(harness().wait(2.5));
    for (const char* name : {"StartLight1", "StartLight2", "RightLight2", "WrongLight2", "RightLight3", "WrongLight3",
                             "RightLight4", "RightLight5", "CrystalInMirror"})
        EXPECT_FALSE(beam(ui, name)) << name;
    EXPECT_EQ(dialogs<S15MirrorReflectionUI>(), 1);
    EXPECT_FALSE(stage->isStepDone("BEAM_CRYSTAL"));
}

TEST_F(Stage15CrystalMirrorTest, WithTheCrystalButNoGlassTheBeamStopsAtMirrorThree)
{
    auto* ui = dialog<S15MirrorReflectionUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(beam(ui, "StartLight1"));
    EXPECT_TRUE(beam(ui, "CrystalInMirror"));
    EXPECT_FALSE(beam(ui, "GlassInReflection"));
    ASSERT_TRUE(harness().tapNode("Mirror1")) << harness().getFailure();
    // The beam passes mirror 1 only once it has reached the middle, so the swing's end is awaited
    // before looking beyond it.
    ASSERT_TRUE(harness().untilEvent("Mirror1RotateLeft1EndCallBack", 2)) << harness().getFailure();
    EXPECT_TRUE(beam(ui, "WrongLight2"));
    // Mirror 2 goes from 350 to 340 and its wrong beam gives way to the right one. The beam now
    // reaches mirror 3, which still stands at 20 and throws it wrong.
    turn("Mirror2", 10);
    EXPECT_TRUE(beam(ui, "RightLight2"));
    EXPECT_FALSE(beam(ui, "WrongLight2"));
    EXPECT_TRUE(beam(ui, "WrongLight3"));
    // Mirror 3 now rests on its target of 30, yet the wrong beam stays, because the glass is not
    // in.
    turn("Mirror3", -10);
    EXPECT_TRUE(beam(ui, "RightLight2"));
    EXPECT_TRUE(beam(ui, "WrongLight3"));
    EXPECT_FALSE(beam(ui, "RightLight3"));
    EXPECT_FALSE(beam(ui, "RightLight5"));
    ASSERT_TRUE(harness().wait(2.5));
    EXPECT_EQ(dialogs<S15MirrorReflectionUI>(), 1);
    // Mirror 1 leaving the middle drops the beam beyond it.
    ASSERT_TRUE(harness().tapNode("Mirror1")) << harness().getFailure();
    // Read right after the tap without waiting for the swing, so the beams have to go out as it
    // starts.
    for (const char* name : {"RightLight2", "WrongLight2", "RightLight3", "WrongLight3"})
        EXPECT_FALSE(beam(ui, name)) << name;
}

// The door-3 disc, opened in the hub, where the door's animation plays.
class Stage15DiscTest : public test::StageDialogTest<Stage15HallDialogsTest> {
protected:
    Stage15DiscTest()
        : StageDialogTest("LayerDoor3Switch", [](OpenStage15* opened) {
              opened->chgToScene2();
              opened->showScence3DoorSwitchUI();
          })
    {
    }
    // A positive dy pushes the slider up. The wait lets the slide finish before its post is read
    // or the next touch begins.
    void slide(const char* slider, double dy)
    {
        ASSERT_TRUE(harness().drag(slider, engine::Vec2(0, static_cast<float>(dy)))) << harness().getFailure();
        ASSERT_TRUE(harness().wait(0.4));
    }
    void turnDisc(double degrees)
    {
        ASSERT_TRUE(harness().turn("ToScene3Round", 100, 90, {degrees})) << harness().getFailure();
    }
    // Gives post and direction as one pair, so a single comparison covers both. The index starts
    // at 0, so 0 means Slider1.
    static std::pair<int, int> at(const S15Scene3DoorUI* ui, int slider)
    {
        return {ui->getSlider(slider).post, ui->getSlider(slider).direction};
    }
};

TEST_F(Stage15DiscTest, EightMovesOpenTheLockWhichReportsOneAndAHalfSecondsLater)
{
    using D = S15Scene3DoorUI;
    auto* ui = dialog<S15Scene3DoorUI>();
    ASSERT_NE(ui, nullptr);
    // Each row holds both sliders after the move. A slide shifts one slider by one post and keeps
    // its direction; half a turn of the disc swaps the upper and lower post and flips the
    // direction of a slider inside it. Slider1 thus goes in, is turned from DOWN to UP and leaves
    // at the top to make room for Slider2 to be turned to DOWN. The lock opens with both in the
    // disc, turned round.
    const struct {
        const char* move;
        double amount;
        std::pair<int, int> slider1;
        std::pair<int, int> slider2;
    } moves[] = {
        {"Slider1", -60, {D::DISC_UPPER, D::DOWN}, {D::OUT_BOTTOM, D::UP}},
        {"disc", 180, {D::DISC_LOWER, D::UP}, {D::OUT_BOTTOM, D::UP}},
        {"Slider1", 60, {D::DISC_UPPER, D::UP}, {D::OUT_BOTTOM, D::UP}},
        {"Slider1", 60, {D::OUT_TOP, D::UP}, {D::OUT_BOTTOM, D::UP}},
        {"Slider2", 60, {D::OUT_TOP, D::UP}, {D::DISC_LOWER, D::UP}},
        {"disc", 180, {D::OUT_TOP, D::UP}, {D::DISC_UPPER, D::DOWN}},
        {"Slider2", -60, {D::OUT_TOP, D::UP}, {D::DISC_LOWER, D::DOWN}},
        {"Slider1", -60, {D::DISC_UPPER, D::UP}, {D::DISC_LOWER, D::DOWN}},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(testing::Message() << m.move << " " << m.amount);
        // Asked before every move, so the lock may open at the eighth and no earlier.
        EXPECT_FALSE(ui->isRight());
        if (std::string(m.move) == "disc")
            turnDisc(m.amount);
        else
            slide(m.move, m.amount);
        EXPECT_EQ(at(ui, 0), m.slider1);
        EXPECT_EQ(at(ui, 1), m.slider2);
    }
    EXPECT_TRUE(ui->isRight());
    // Dead from the solving move on.
    ASSERT_TRUE(harness().tapWidget("ToScene3CloseBT")) << harness().getFailure();
    // With the 0.4 seconds that slide has waited after the last move this makes about 1.4, still
    // short of the report.
    ASSERT_TRUE(harness().wait(1.0));
    EXPECT_EQ(dialogs<S15Scene3DoorUI>(), 1);
    ASSERT_TRUE(harness().untilEvent("Door3OpenEndCallBack", 3)) << harness().getFailure();
    EXPECT_EQ(dialogs<S15Scene3DoorUI>(), 0);
    EXPECT_FALSE(obj("Scence3DoorSwitch")->touchable);
    EXPECT_TRUE(stage->isStepDone("SOLVE_DOOR3_ORGAN"));
}

TEST_F(Stage15DiscTest, ASliderNeverEntersTheOthersPostAndSlidesOncePerTouch)
{
    using D = S15Scene3DoorUI;
    auto* ui = dialog<S15Scene3DoorUI>();
    ASSERT_NE(ui, nullptr);
    slide("Slider1", -300);  // a long drag: one post only
    EXPECT_EQ(at(ui, 0).first, D::DISC_UPPER);
    turnDisc(180);
    EXPECT_EQ(at(ui, 0).first, D::DISC_LOWER);
    // The same push brings Slider2 into the disc in the eight moves above, where the lower post is
    // free. Here the turned Slider1 holds it.
    slide("Slider2", 60);  // post 5 is taken
    EXPECT_EQ(at(ui, 1).first, D::OUT_BOTTOM);
}

TEST_F(Stage15DiscTest, TheDiscSnapsToTensAndOnlyAtAQuarterDoTheSlidersMove)
{
    using D = S15Scene3DoorUI;
    auto* ui = dialog<S15Scene3DoorUI>();
    ASSERT_NE(ui, nullptr);
    slide("Slider1", -60);
    turnDisc(-44);  // clockwise 44: it snaps to 40, and the slider keeps its post
    EXPECT_EQ(ui->getDiscAngle(), 40);
    EXPECT_NEAR(part(ui, "ToScene3Round")->getRotation(), 40, 0.01);
    EXPECT_EQ(at(ui, 0), std::make_pair(int(D::DISC_UPPER), int(D::DOWN)));
    // With the disc at 40 neither slider may move: Slider1 cannot go down inside the disc, and
    // Slider2 cannot enter it from below.
    slide("Slider1", -60);
    EXPECT_EQ(at(ui, 0).first, D::DISC_UPPER);
    slide("Slider2", 60);
    EXPECT_EQ(at(ui, 1).first, D::OUT_BOTTOM);
    // Back to 0, then a whole turn: nothing is renumbered.
    turnDisc(40);
    EXPECT_EQ(at(ui, 0), std::make_pair(int(D::DISC_UPPER), int(D::DOWN)));
    // The disc ends where it began, so passing through the quarters on the way must leave post and
    // direction as they were.
    turnDisc(360);
    EXPECT_EQ(at(ui, 0), std::make_pair(int(D::DISC_UPPER), int(D::DOWN)));
}

} // namespace
