// Stage 15's dialogs of the last room through the harness: the Morse keyer,
// the number rings, the three arrows and the wire machine.

#include "Stage15PlayFixture.h"

#include "stages/chapter3/S15MoseComputerUI.h"
#include "stages/chapter3/S15NumbersRoundUI.h"
#include "stages/chapter3/S15ThreeArrowUI.h"
#include "stages/chapter3/S15WireMachineUI.h"

#include "foundation/Format.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace {

using test::OpenStage15;
using test::Stage15PlayTest;

// Drives the four puzzle dialogs with taps, grabs and waits, then compares the nodes on show, the
// count of sounds and the stage's finished steps. The shared helpers sit in the base class. One
// fixture only enters the room, so that a test can open a dialog more than once; the other hands
// its base a function that enters the room and opens one dialog. Delays are checked from both
// sides: one look shortly before the moment and one shortly after it. Many checks build on the
// state left by the step before, so the order inside a test matters.
class Stage15LastRoomTest : public Stage15PlayTest {
protected:

    // Each tap a while after the one before, so that every key sound is
    // heard.
    void tapApart(const std::string& widget)
    {
        // A failed assertion leaves only this helper, not the test that called it: the failure is
        // recorded and the caller goes on with its next tap.
        ASSERT_TRUE(harness().tapWidget(widget)) << harness().getFailure();
        ASSERT_TRUE(harness().wait(0.15));
    }
    // Dots and dashes keyed, then the confirm key when `confirm` is set.
    void key(const std::string& symbols, bool confirm = true)
    {
        // Every symbol other than '.' is keyed as a dash. An empty string keys nothing, so key("")
        // is the confirm key alone.
        for (const char symbol : symbols)
            tapApart(symbol == '.' ? "PointBT" : "LineBT");
        if (confirm)
            tapApart("SureBT");
    }
    // The letters on show, in their places.
    static std::string letters(engine::Node* keyer)
    {
        // Hidden places are skipped and leave no gap in the word: letters in places 1 and 3 alone
        // would read as two letters side by side.
        std::string word;
        for (int k = 1; k <= S15MoseComputerUI::LETTERS; ++k) {
            auto* text = dynamic_cast<engine::ui::Text*>(part(keyer, format("DisplayText%d", k)));
            if (text != nullptr && text->isVisible())
                word += text->getString();
        }
        return word;
    }
    static int symbolsOnShow(engine::Node* keyer)
    {
        int shown = 0;
        for (int k = 1; k <= S15MoseComputerUI::SYMBOLS; ++k)
            shown += part(keyer, format("DisplaySprite%d", k))->isVisible() ? 1 : 0;
        return shown;
    }
    static bool keysCovered(engine::Node* keyer)
    {
        // Covered means that the panel takes touches; whether it can be seen is not asked. Without
        // such a widget the answer is false.
        auto* cover = dynamic_cast<engine::ui::Widget*>(part(keyer, "MoseUpPanel"));
        return cover != nullptr && cover->isTouchEnabled();
    }

    // A finger down on the node's centre and lifted: a grab and a release
    // that leave its rotation as it was.
    void grabAndRelease(const std::string& nodeName)
    {
        fingerDown(nodeName);
        fingerUp();
    }
    // The same at a point of the screen, in design units.
    void grabAndReleaseAt(const engine::Vec2& point)
    {
        // A frame runs after the touch and another after the lift, so that the two are handled one
        // after the other and not in the same frame.
        engine::InputInjector::touchDown(toFrame(point));
        harness().advanceFrame();
        engine::InputInjector::touchUp(toFrame(point));
        harness().advanceFrame();
    }
    // Waits until `seconds` after the director's time `since`.
    bool waitUntil(double since, double seconds)
    {
        // Only the rest of the time is waited, so taps made in between do not shift the check.
        // With since = 10, seconds = 1.4 and the clock at 10.3, the wait is 1.1 s.
        return harness().wait(since + seconds - engine::Director::getInstance()->getElapsedSeconds());
    }

    static bool shownNode(engine::Node* ui, const std::string& name) { return part(ui, name)->isVisible(); }
};

// The last room entered, its opening over.
class Stage15LastRoomDialogsTest : public Stage15LastRoomTest {
protected:
    void SetUp() override
    {
        // The base comes first, since the stage used below is its work. The opening must be over
        // before the scene is changed.
        Stage15LastRoomTest::SetUp();
        ASSERT_TRUE(settle()) << harness().getFailure();
        stage->chgToScene7();
    }
};

// A dialog of the last room, opened there as the stage opens it.
class Stage15LastRoomDialogTest : public test::StageDialogTest<Stage15LastRoomTest> {
protected:
    // The show method is kept by value in the function given to the base. That function changes to
    // the last room first and opens the dialog second.
    Stage15LastRoomDialogTest(const char* layer, void (OpenStage15::*show)())
        : StageDialogTest(layer, [show](OpenStage15* opened) {
              opened->chgToScene7();
              (opened->*show)();
          })
    {
    }
};

class Stage15KeyerTest : public Stage15LastRoomDialogTest {
protected:
    Stage15KeyerTest() : Stage15LastRoomDialogTest("LayerMoseComputer", &OpenStage15::showMoseComputerUI) {}
};

class Stage15RingsTest : public Stage15LastRoomDialogTest {
protected:
    Stage15RingsTest() : Stage15LastRoomDialogTest("LayerNumbersRound", &OpenStage15::showNumbersRoundUI) {}
};

class Stage15ThreeArrowTest : public Stage15LastRoomDialogTest {
protected:
    Stage15ThreeArrowTest() : Stage15LastRoomDialogTest("LayerThreeArrow", &OpenStage15::showThreeArrowUI) {}
};

TEST_F(Stage15KeyerTest, TheKeyerWritesOnlyLettersOfItsTableAndTakesFourSymbolsALetter)
{
    auto* keyer = dialog<S15MoseComputerUI>();
    ASSERT_NE(keyer, nullptr);
    // All cases run on one dialog and in this order. A written letter stays, which is why the last
    // three read T, TF and TFL, while the first three leave the display empty.
    const struct {
        const char* symbols;
        const char* written;  // the letters on show after the confirm
        int taps;             // "tap_icon.mp3" for the keys and the confirm
    } cases[] = {
        {"....", "", 5},      // no letter of the table
        {"", "", 1},          // an empty confirm
        {".....", "", 5},     // a fifth symbol is not taken, and is silent
        {"-", "T", 2},
        {"..-.", "TF", 5},
        {".-..", "TFL", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbols);
        // The sound counter runs on through the cases, so each case is measured as a difference.
        // "..-." gives four keys and one confirm, 5 in all.
        const int before = timesPlayed("tap_icon.mp3");
        key(c.symbols, false);
        // The symbols are counted before the confirm, because the confirm clears them whether or
        // not it writes a letter. The five dots are capped at SYMBOLS.
        EXPECT_EQ(symbolsOnShow(keyer),
                  std::min(static_cast<int>(std::string(c.symbols).size()), S15MoseComputerUI::SYMBOLS));
        key("");
        EXPECT_EQ(letters(keyer), c.written);
        EXPECT_EQ(symbolsOnShow(keyer), 0);
        EXPECT_EQ(timesPlayed("tap_icon.mp3") - before, c.taps);
    }
    // Only three letters stand here, and the cover comes with the fifth.
    EXPECT_FALSE(keysCovered(keyer));
}

TEST_F(Stage15LastRoomDialogsTest, TheFifthLetterCoversTheKeysAndOneAndAHalfSecondsLaterTheWordIsChecked)
{
    // The wrong word has to run first: the right one marks ENTER_MOSE as done, and each pass
    // expects that step to be still open before its check. Both words use the same five letters,
    // so only their order can make the difference.
    const struct {
        std::vector<const char*> word;
        bool right;
    } cases[] = {
        {{".-", "-", "...-", "---", ".-.."}, false},  // ATVOL
        {{"-", ".-", "...-", "---", ".-.."}, true},   // TAVOL
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right ? "TAVOL" : "ATVOL");
        stage->showMoseComputerUI();
        auto* keyer = shownDialog<S15MoseComputerUI>();
        ASSERT_NE(keyer, nullptr);
        for (const char* letter : c.word)
            key(letter);
        EXPECT_EQ(letters(keyer), c.right ? "TAVOL" : "ATVOL");
        EXPECT_TRUE(keysCovered(keyer));
        // The last confirm tap has already waited 0.15 s, so this look comes about 1.45 s after
        // it, just before the check at 1.5 s. The further 0.3 s below leads to about 1.75 s, past
        // it.
        ASSERT_TRUE(harness().wait(1.3));
        EXPECT_EQ(dialog<S15MoseComputerUI>(), keyer);
        EXPECT_FALSE(stage->isStepDone("ENTER_MOSE"));
        ASSERT_TRUE(harness().wait(0.3));
        EXPECT_EQ(timesPlayed("s_slotmaschine_move.mp3"), c.right ? 1 : 0);
        EXPECT_EQ(stage->isStepDone("ENTER_MOSE"), c.right);
        if (c.right) {
            EXPECT_EQ(dialog<S15MoseComputerUI>(), nullptr);
        } else {
            // A wrong word empties the display and frees the keys but leaves the dialog open. It
            // is closed by hand here, so that the next pass starts with a new one.
            EXPECT_EQ(letters(keyer), "");
            EXPECT_FALSE(keysCovered(keyer));
            ASSERT_TRUE(harness().tapWidget("MoseComputerCloseBT")) << harness().getFailure();
            ASSERT_TRUE(harness().wait(0.1));
        }
    }
}

TEST_F(Stage15RingsTest, OnlyTheLitRingTurnsAndAReleaseSnapsItToFifteenDegrees)
{
    auto* rings = dialog<S15NumbersRoundUI>();
    ASSERT_NE(rings, nullptr);
    EXPECT_TRUE(shownNode(rings, "Round2Light"));
    EXPECT_FALSE(shownNode(rings, "Round3Light"));
    engine::Node* ring = part(rings, "Round2");
    // The turn from down to up lies between 6 and 7 degrees past a multiple of 15, not at the
    // half: 351 is 345 + 6 and falls back, 352 is 345 + 7 and goes up. The result may be 360 and
    // is not folded to 0. A negative angle is first brought into the circle: -20 is 340, which is
    // 330 + 10 and goes to 345.
    const struct {
        float at, snapped;
    } cases[] = {{7, 15}, {6, 0}, {351, 345}, {352, 360}, {-20, 345}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        // The angle is set directly, so the release alone accounts for the change that follows.
        ring->setRotation(c.at);
        grabAndRelease("Round2");
        EXPECT_EQ(ring->getRotation(), c.snapped);
    }
    // An unlit ring stays as it is; once lit, it turns.
    const float unlit = part(rings, "Round3")->getRotation();
    // The same gesture is made before and after the select button, so the light is the only
    // difference. Its -45 raises the ring's rotation by 45, a multiple of 15 from which the snap
    // takes nothing.
    ASSERT_TRUE(harness().turn("Round3", 50, 90, {-45})) << harness().getFailure();
    EXPECT_EQ(part(rings, "Round3")->getRotation(), unlit);
    ASSERT_TRUE(harness().tapWidget("SelectBT")) << harness().getFailure();
    EXPECT_FALSE(shownNode(rings, "Round2Light"));
    EXPECT_TRUE(shownNode(rings, "Round3Light"));
    ASSERT_TRUE(harness().turn("Round3", 50, 90, {-45})) << harness().getFailure();
    EXPECT_EQ(part(rings, "Round3")->getRotation(), unlit + 45);
    EXPECT_EQ(timesPlayed("light_beam.mp3"), 0);
}

TEST_F(Stage15RingsTest, RingsAtZeroSolveOnlyAtAReleaseAndThenEveryButtonIsDead)
{
    auto* rings = dialog<S15NumbersRoundUI>();
    ASSERT_NE(rings, nullptr);
    // Setting the rotations does not run the check. The release on Round2 later does, and it looks
    // at all three rings although only one was touched.
    for (const char* name : {"Round2", "Round3", "Round4"})
        part(rings, name)->setRotation(0);
    ASSERT_TRUE(harness().wait(1));
    EXPECT_EQ(timesPlayed("light_beam.mp3"), 0) << "nothing checks the rings before a release";
    grabAndRelease("Round2");
    // The time is taken before the two taps below, so that the delay of 1.5 s is measured from the
    // solving and not from the last tap.
    const double solved = engine::Director::getInstance()->getElapsedSeconds();
    EXPECT_EQ(timesPlayed("light_beam.mp3"), 1);
    // The tap itself still has to succeed; that the button is dead shows only in the light, which
    // stays on Round2.
    ASSERT_TRUE(harness().tapWidget("SelectBT")) << harness().getFailure();
    EXPECT_TRUE(shownNode(rings, "Round2Light")) << "the select button is dead";
    ASSERT_TRUE(harness().tapWidget("NumbersRoundCloseBT")) << harness().getFailure();
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 0);
    ASSERT_TRUE(waitUntil(solved, 1.4));
    EXPECT_FALSE(stage->isStepDone("SOLVE_NUMBERS_ORGAN"));
    ASSERT_TRUE(waitUntil(solved, 1.6));
    EXPECT_TRUE(stage->isStepDone("SOLVE_NUMBERS_ORGAN"));
    EXPECT_EQ(dialog<S15NumbersRoundUI>(), nullptr);
}

TEST_F(Stage15ThreeArrowTest, AnArrowSnapsToTenDegreesAndAllThreeAtZeroEmptyTheTank)
{
    auto* lock = dialog<S15ThreeArrowUI>();
    ASSERT_NE(lock, nullptr);
    engine::Node* arrow = part(lock, "RrrowRound1");
    // Here the half goes up: 5 becomes 10 and 355 becomes 360, while 4 and 354 fall back. -3
    // counts as 357 and ends at 360. That last case leaves the first arrow at 360, which counts as
    // zero in the solving below.
    const struct {
        float at, snapped;
    } cases[] = {{5, 10}, {4, 0}, {354, 350}, {355, 360}, {-3, 360}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        arrow->setRotation(c.at);
        grabAndRelease("RrrowRound1");
        EXPECT_EQ(arrow->getRotation(), c.snapped);
    }
    // A release away from every arrow checks nothing, even at zero.
    part(lock, "RrrowRound2")->setRotation(0);
    // Not yet at zero, but 8.5 past 350, so its own release snaps it to 360 and completes the
    // three.
    part(lock, "RrrowRound3")->setRotation(358.5f);
    grabAndReleaseAt(engine::Vec2(568, 600));
    EXPECT_EQ(timesPlayed("gears_ok.mp3"), 0);
    grabAndRelease("RrrowRound3");
    EXPECT_EQ(timesPlayed("gears_ok.mp3"), 1);
    ASSERT_TRUE(harness().tapWidget("ThreeArrowCloseBT")) << harness().getFailure();
    // The dialog outlives the solving for a while; the step and the closing follow within the wait
    // below.
    EXPECT_EQ(dialog<S15ThreeArrowUI>(), lock) << "the close button is dead";
    ASSERT_TRUE(harness().wait(1.5));
    EXPECT_TRUE(stage->isStepDone("SOLVE_THREE_ARROW"));
    EXPECT_EQ(dialog<S15ThreeArrowUI>(), nullptr);
}

class Stage15WireMachineTest : public Stage15LastRoomDialogTest {
protected:
    Stage15WireMachineTest() : Stage15LastRoomDialogTest("LayerWireMachine", &OpenStage15::showWireMachineUI) {}

    // Taps on the terminals, each "s3" (start 3) or "e5" (end 5).
    void join(const std::vector<std::string>& terminals)
    {
        for (const std::string& t : terminals) {
            // The first character picks the side and the second is a single digit put into the
            // node's name: "e5" taps WireEnd_5.
            ASSERT_TRUE(harness().tapNode(format(t[0] == 's' ? "WireStart_%c" : "WireEnd_%c", t[1])))
                << harness().getFailure();
            ASSERT_TRUE(harness().wait(0.15));
        }
    }
};

TEST_F(Stage15WireMachineTest, AJoinDropsTheOldCablesOfBothTerminalsAndFreesTheirPartners)
{
    S15WireMachineUI* machine = dialog<S15WireMachineUI>();
    ASSERT_NE(machine, nullptr);
    // Two joins that share no terminal: start 2 with end 3, and start 1 with end 5. The head of a
    // start terminal is hidden while its cable is plugged in.
    join({"s2", "e3", "e5", "s1"});  // either order joins
    EXPECT_TRUE(shownNode(machine, "Cable_23"));
    EXPECT_TRUE(shownNode(machine, "Cable_15"));
    EXPECT_FALSE(shownNode(machine, "Wire_head1"));
    // This join takes one terminal from each of the two cables. Both cables go, and start 1 and
    // end 3 are left without a partner.
    join({"s2", "e5"});
    EXPECT_FALSE(shownNode(machine, "Cable_23"));
    EXPECT_FALSE(shownNode(machine, "Cable_15"));
    EXPECT_TRUE(shownNode(machine, "Cable_25"));
    EXPECT_TRUE(shownNode(machine, "Wire_head1"));
    EXPECT_FALSE(shownNode(machine, "Wire_head2"));
    // The second argument of getWire names the side, true for a start terminal and false for an
    // end, because both sides use the same numbers.
    EXPECT_EQ(machine->getWire(3, false).partnerId, S15WireMachineUI::NO_PARTNER);
    EXPECT_FALSE(machine->getWire(1, true).isConnected);
    EXPECT_EQ(machine->getWire(5, false).partnerId, 2);
    // The same pair again leaves everything as it was.
    join({"e5", "s2"});
    EXPECT_TRUE(shownNode(machine, "Cable_25"));
    EXPECT_EQ(machine->getWire(2, true).partnerId, 5);
    // Every possible pair is looked at, so a cable left behind anywhere would make the count more
    // than one.
    int cables = 0;
    for (int s = 0; s < S15WireMachineUI::PAIRS; ++s)
        for (int e = 0; e < S15WireMachineUI::PAIRS; ++e)
            cables += shownNode(machine, format("Cable_%d%d", s, e)) ? 1 : 0;
    EXPECT_EQ(cables, 1);
}

TEST_F(Stage15WireMachineTest, ATapOnTheSameSideIsIgnoredAndTheChosenTerminalAgainDeselectsIt)
{
    S15WireMachineUI* machine = dialog<S15WireMachineUI>();
    ASSERT_NE(machine, nullptr);
    engine::Node* first = part(machine, "WireStart_4");
    // The bob moves the terminal, so its place is noted before the choice and must be met exactly
    // after the deselection.
    const engine::Vec2 home = first->getPosition();
    join({"s4"});
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), 1);
    ASSERT_TRUE(harness().wait(0.3));
    EXPECT_GT(first->getNumberOfRunningActions(), 0u) << "the chosen terminal bobs";
    join({"s6"});
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), 1) << "a second start is ignored";
    EXPECT_EQ(part(machine, "WireStart_6")->getNumberOfRunningActions(), 0u);
    join({"s4"});
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), 2);
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(first->getPosition(), home);
    EXPECT_EQ(first->getScale(), 1) << "back at its own size";
    EXPECT_FALSE(machine->getWire(4, true).isConnected);
    // Nothing chosen now: the end terminal starts a new choice.
    join({"e6", "s6"});
    EXPECT_TRUE(shownNode(machine, "Cable_66"));
    EXPECT_EQ(timesPlayed("gorg_move.mp3"), 1);
}

TEST_F(Stage15WireMachineTest, SevenRightJoinsInAnyOrderSolveItAtTheSeventh)
{
    S15WireMachineUI* machine = dialog<S15WireMachineUI>();
    ASSERT_NE(machine, nullptr);
    // These make Cable_01 and Cable_36. The loop below mends them on the way, since joining e3
    // with s3 and e0 with s0 drops the old cables.
    join({"s0", "e1", "e6", "s3"});  // wrong ones first, then mended
    for (const char* n : {"5", "3", "0", "6", "1", "4"})
        join({std::string("e") + n, std::string("s") + n});
    // Six right pairs are in place, with 2 the one left. The two wrong joins made earlier have not
    // been counted towards the seven.
    EXPECT_EQ(timesPlayed("switch_on.mp3"), 0);
    join({"s2", "e2"});
    EXPECT_EQ(timesPlayed("switch_on.mp3"), 1);
    join({"s2"});
    // Nine joins of two taps each were made: two wrong ones, six in the loop and the last. The tap
    // on s2 after them adds no sound.
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), 2 * 9) << "the machine takes no tap once solved";
    ASSERT_TRUE(harness().wait(1.5));
    EXPECT_TRUE(stage->isStepDone("SOLVE_WIRE_ORGAN"));
    // The machine stays in the picture but can no longer be tapped to open the dialog again.
    EXPECT_FALSE(obj("WireOrgan")->touchable);
    EXPECT_TRUE(objectShown("WireOrgan"));
    EXPECT_EQ(dialog<S15WireMachineUI>(), nullptr);
}

} // namespace
