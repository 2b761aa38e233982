// Stage 10's button dialogs played through the harness over an entered
// stage 10, each opened as the stage opens it: the left-right lock, the
// wall code's keypad and its close-up, the goblets, the statue's questions
// and the water glasses, as tables of presses.

#include "Stage10PlayFixture.h"

#include "stages/chapter2/S10ArrowUI.h"
#include "stages/chapter2/S10MoseInputUI.h"
#include "stages/chapter2/S10MoseZoomUI.h"
#include "stages/chapter2/S10MusicUI.h"
#include "stages/chapter2/S10QuestionUI.h"
#include "stages/chapter2/S10WaterUI.h"

#include "foundation/Format.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Widget.h"

namespace {

using test::OpenStage10;
using test::Stage10DialogTest;

// The words of a press, one a number ("3 5 6").
std::string keys(const std::vector<int>& numbers)
{
    // Each number is followed by a space, the last one too, so a button's name can be joined
    // straight on: keys({3, 5}) + "BackBT" gives "3 5 BackBT".
    std::string words;
    for (int number : numbers)
        words += std::to_string(number) + " ";
    return words;
}

// The left-right lock: its buttons "0" and "1".
class Stage10LockTest : public Stage10DialogTest {
protected:
    // No button prefix is given, because this lock's buttons are named by the bare digits that a
    // press spells out.
    Stage10LockTest() : Stage10DialogTest("LayerLeftRight", [](OpenStage10* opened) { opened->addDialog<S10ArrowUI>(); }) {}
};

// The wall code's keypad, the hero's words hidden first.
class Stage10KeypadTest : public Stage10DialogTest {
protected:
    // With the prefix "PS_BT_" a press of "3" goes to the button PS_BT_3, while a name such as
    // BackBT is used as it stands. Hiding the dialogue before the keypad opens leaves the bubble
    // empty, which lets the tests tell a wrong code's message from words that were there before.
    Stage10KeypadTest()
        : Stage10DialogTest("LayerPassWord", [](OpenStage10* opened) {
              opened->hideDialogue();
              opened->addDialog<S10MoseInputUI>();
          }, "PS_BT_")
    {
    }
};

// The goblets' dialog, with the tune read from the dialog's own MELODY so that the presses follow
// it. The prefix turns a note into its goblet's button: 5 is Button_5.
class Stage10GobletsTest : public Stage10DialogTest {
protected:
    Stage10GobletsTest() : Stage10DialogTest("LayerGoblet", [](OpenStage10* opened) { opened->addDialog<S10MusicUI>(); }, "Button_") {}

    static std::vector<int> tune() { return std::vector<int>(std::begin(S10MusicUI::MELODY), std::end(S10MusicUI::MELODY)); }
};

// The statue's questions, in the garden, which plays only while on show.
class Stage10StatueTest : public Stage10DialogTest {
protected:
    // The opener captures this to reach play() and harness(). The one-second wait after the change
    // to scene 2 comes before the dialog is added. A failed ASSERT_TRUE in here returns from the
    // lambda only: the dialog is then not opened, but the caller runs on.
    Stage10StatueTest()
        : Stage10DialogTest("LayerStatueQuestion1", [this](OpenStage10* opened) {
              opened->chgScene(2);
              ASSERT_TRUE(play("wait 1")) << harness().getFailure();
              opened->hideDialogue();
              opened->addDialog<S10QuestionUI>();
          })
    {
    }
};

TEST_F(Stage10LockTest, TheLockOpensOnlyToItsSevenPresses)
{
    // The dialog is gone after every case, so a single wrong press closes it at once, while a
    // right one keeps it open until the seventh. Closing by BackBT adds no tap sound, which is why
    // six presses and the close button count 6.
    const struct {
        const char* what;
        const char* presses;
        bool reported;
        int taps;
    } cases[] = {
        {"the seven right presses", "0 1 1 0 1 0 0", true, 7},
        {"a wrong first press", "1", false, 1},
        {"a wrong last press", "0 1 1 0 1 0 1", false, 7},
        {"six right presses, then the close button", "0 1 1 0 1 0 BackBT", false, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reenter();
        // Taken after reenter(), so that only the sounds of this case's own presses are counted.
        const int taps = timesPlayed(PuzzleDialog::TAP_SOUND);
        ASSERT_TRUE(press(c.presses)) << harness().getFailure();
        EXPECT_EQ(dialogs<S10ArrowUI>(), 0);
        EXPECT_EQ(stepDone("PUZZLE_ARROW_GAME"), c.reported);
        // This count is absolute and relies on reenter() clearing the record of sounds: the first
        // case plays the loop once, and the next one must find 0.
        EXPECT_EQ(timesPlayed("pulley_loop.mp3"), c.reported ? 1 : 0);
        EXPECT_EQ(timesPlayed(PuzzleDialog::TAP_SOUND) - taps, c.taps);
    }
    // The next opening starts at the first press again.
    open();
    // The last case left six right presses behind. Were they remembered, the "0" here would count
    // as the seventh and finish the lock at once, leaving the other six presses without a dialog.
    ASSERT_TRUE(press("0 1 1 0 1 0 0")) << harness().getFailure();
    EXPECT_TRUE(stepDone("PUZZLE_ARROW_GAME"));
}

TEST_F(Stage10KeypadTest, TheKeypadJudgesItsThirdPressAndEachButtonTakesOnePress)
{
    // The right buttons are 3, 5 and 6 in any order. The wrong codes miss in the third press (4),
    // in the first (7) or in all three.
    const struct {
        std::vector<int> buttons;
        bool right;
    } cases[] = {{{3, 5, 6}, true}, {{6, 3, 5}, true}, {{3, 5, 4}, false}, {{7, 3, 5}, false}, {{1, 2, 8}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.buttons[0] << ", " << c.buttons[1] << ", " << c.buttons[2]);
        reenter();
        // A wrong first button is only judged with the third.
        ASSERT_TRUE(press(keys({c.buttons[0], c.buttons[1]}))) << harness().getFailure();
        EXPECT_EQ(dialogs<S10MoseInputUI>(), 1);
        // Neither the dialog nor the bubble may give away after two presses whether they were
        // right.
        EXPECT_EQ(bubble(), "");
        ASSERT_TRUE(press(keys({c.buttons[2]}))) << harness().getFailure();
        EXPECT_EQ(dialogs<S10MoseInputUI>(), 0);
        EXPECT_EQ(stepDone("MOSE_INPUT_RIGHT"), c.right);
        EXPECT_EQ(bubble(), c.right ? "" : text("TID_S_02_05_ERROR_MSG"));
    }

    reenter();
    ASSERT_TRUE(press("3")) << harness().getFailure();
    // isEnabled() belongs to Widget, so the node found by name has to be cast first; the null
    // check catches both a missing node and one of another type.
    auto* pressed = dynamic_cast<engine::ui::Widget*>(dialogNode("PS_BT_3"));
    ASSERT_NE(pressed, nullptr);
    EXPECT_FALSE(pressed->isEnabled());
    // The script is meant to fail here: the harness refuses to tap a disabled button, and its
    // failure text must name the button.
    EXPECT_FALSE(play("tapWidget PS_BT_3"));
    EXPECT_NE(harness().getFailure().find("PS_BT_3"), std::string::npos) << harness().getFailure();
}

TEST_F(Stage10KeypadTest, TheKeypadAndTheCloseUpCloseWithoutAnAnswer)
{
    // Two right buttons and then the close button: the code is never judged, so there is neither a
    // finished step nor an error message.
    ASSERT_TRUE(press("3 5 BackBT")) << harness().getFailure();
    EXPECT_EQ(dialogs<S10MoseInputUI>(), 0);
    EXPECT_FALSE(stepDone("MOSE_INPUT_RIGHT"));
    EXPECT_EQ(bubble(), "");

    // Opened again, every button takes its press.
    open();
    // Buttons 3 and 5 were used up in the opening before. If that state lasted, the tap on 5 would
    // be refused; if the count of two lasted, the first press would already be judged as the
    // third.
    ASSERT_TRUE(press("5 6 3")) << harness().getFailure();
    EXPECT_TRUE(stepDone("MOSE_INPUT_RIGHT"));

    // The keypad has opened and closed in this test already, so the close-up's sounds are measured
    // as differences from here.
    const int opened = timesPlayed(PuzzleDialog::OPEN_SOUND);
    const int closed = timesPlayed(PuzzleDialog::CLOSE_SOUND);
    stage->addDialog<S10MoseZoomUI>();
    // The close-up is added directly and not through the fixture's opener, so the test itself
    // waits for its layer before pressing anything.
    ASSERT_TRUE(play("until layer LayerCode timeout 1\n")) << harness().getFailure();
    ASSERT_TRUE(press("BackBT")) << harness().getFailure();
    EXPECT_EQ(dialogs<S10MoseZoomUI>(), 0);
    EXPECT_EQ(timesPlayed(PuzzleDialog::OPEN_SOUND) - opened, 1);
    EXPECT_EQ(timesPlayed(PuzzleDialog::CLOSE_SOUND) - closed, 1);
}

TEST_F(Stage10GobletsTest, TheGobletsReportTheWholeTuneAndSoundEveryStrikeRightOrWrong)
{
    // The tune is played in two parts, all notes but the last and then the last, to show that
    // nothing is reported one note early. The last note is goblet 5.
    const std::vector<int> melody = tune();
    const int fives = timesPlayed("glass_05.mp3");
    ASSERT_TRUE(press(keys(std::vector<int>(melody.begin(), melody.end() - 1)))) << harness().getFailure();
    EXPECT_FALSE(stepDone("PUZZLE_MUSIC_GAME"));
    EXPECT_EQ(dialogs<S10MusicUI>(), 1);
    ASSERT_TRUE(press("5")) << harness().getFailure();
    EXPECT_TRUE(stepDone("PUZZLE_MUSIC_GAME"));
    EXPECT_EQ(dialogs<S10MusicUI>(), 0);
    // Goblet 5 is struck twice in the tune, the last note included.
    EXPECT_EQ(timesPlayed("glass_05.mp3") - fives, 2);

    reenter();
    // Goblet 2 is a wrong first note: it still sounds once, but it closes the dialog without
    // finishing the step.
    ASSERT_TRUE(press("2")) << harness().getFailure();
    EXPECT_EQ(dialogs<S10MusicUI>(), 0);
    EXPECT_EQ(timesPlayed("glass_02.mp3"), 1);
    EXPECT_FALSE(stepDone("PUZZLE_MUSIC_GAME"));

    reenter();
    ASSERT_TRUE(press(keys(std::vector<int>(melody.begin(), melody.end() - 1)) + "BackBT")) << harness().getFailure();
    EXPECT_EQ(dialogs<S10MusicUI>(), 0);
    EXPECT_FALSE(stepDone("PUZZLE_MUSIC_GAME"));
    // Opened again, the tune starts from its first note.
    open();
    // The opening before stopped one note short. Kept progress would judge the first strike here
    // as the tune's last note.
    ASSERT_TRUE(press(keys(melody))) << harness().getFailure();
    EXPECT_TRUE(stepDone("PUZZLE_MUSIC_GAME"));
}

TEST_F(Stage10StatueTest, TheStatueHearsTheCountsAfterEveryAnswerOnQuestionsOneTwoThree)
{
    using test::kStatueAngry1;
    using test::kStatueAngry2;
    using test::kStatueHappy;
    using test::kStatuePlain;
    // The colour follows the counts so far, not just the latest answer: a first error gives
    // kStatueAngry1 and a second kStatueAngry2, while a right answer after one error gives
    // kStatueHappy. Three errors end with the fall; one error among three answers does not.
    const struct {
        const char* answers[3];
        // The statue after the first two answers, and what it says last.
        engine::Color3B after[2];
        const char* said;
        bool hitsFloor;
    } cases[] = {
        {{"ErrorBT", "ErrorBT", "ErrorBT"}, {kStatueAngry1, kStatueAngry2}, "TID_S_02_05_STATUE3_MSG", true},
        {{"RightBT", "RightBT", "RightBT"}, {kStatueHappy, kStatueHappy}, "TID_S_02_05_STATUE2_MSG", false},
        {{"ErrorBT", "RightBT", "RightBT"}, {kStatueAngry1, kStatueHappy}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answers[0]) + ", " + c.answers[1] + ", " + c.answers[2]);
        reenter();
        // The statue greets as its questions open, with no opening sound.
        EXPECT_EQ(timesPlayed("voice_happy.mp3"), 1);
        EXPECT_EQ(timesPlayed(PuzzleDialog::OPEN_SOUND), 0);
        for (int answer = 0; answer < 3; ++answer) {
            SCOPED_TRACE(answer + 1);
            // Checked before each answer, so from the second round on it also proves that the
            // answer before, with its 3.5 seconds of waiting, brought up the next question.
            EXPECT_NE(dialogNode(format("LayerStatueQuestion%d", answer + 1)), nullptr);
            ASSERT_TRUE(play(std::string("tapWidget ") + c.answers[answer] + "\nwait 3.5")) << harness().getFailure();
            // The third answer ends the dialog and is judged by the ending below instead of by a
            // colour.
            if (answer < 2) {
                EXPECT_TRUE(hasColour(node("Statuewithcane"), c.after[answer]));
            }
        }
        EXPECT_EQ(dialogs<S10QuestionUI>(), 0);
        EXPECT_EQ(timesFired("MirrorFallCallBack") > 0, c.hitsFloor);
        // Without a fall the statue must return to its plain colour and take touches again. The
        // case with the fall skips both checks.
        if (!c.hitsFloor) {
            EXPECT_TRUE(hasColour(node("Statuewithcane"), kStatuePlain));
            EXPECT_TRUE(object("Statuewithcane")->touchable);
        }
    }
}

class Stage10WaterTest : public Stage10DialogTest {
protected:
    Stage10WaterTest() : Stage10DialogTest("LayerWaterDistribution", [](OpenStage10* opened) { opened->addDialog<S10WaterUI>(); }) {}

    // The amount of water a glass shows: 0 when its water is hidden.
    int shown(const std::string& water)
    {
        // The amount is read from the picture: the sprite's frame rectangle is compared with those
        // of water_1l.png to water_7l.png. A name that finds no sprite gives 0, like an empty
        // glass, and a visible picture that matches none of the seven gives -1.
        auto* sprite = dynamic_cast<engine::Sprite*>(dialogNode(water));
        if (sprite == nullptr || !sprite->isVisible())
            return 0;
        const engine::Rect shownRect = sprite->getSpriteFrame()->getRect();
        for (int litres = 1; litres <= 7; ++litres) {
            engine::SpriteFrame* frame =
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(format("water_%dl.png", litres));
            if (frame != nullptr && frame->getRect() == shownRect)
                return litres;
        }
        return -1;
    }
};

TEST_F(Stage10WaterTest, APourLeavingThreeOrFourLitresIsReportedAndCloses)
{
    // First script, as litres in the 5 and the 7: 5/0, poured 0/5, filled 5/5, then only 2 fit and
    // 3 stay behind. Second script: 0/7, poured 5/2, the 5 emptied 0/2, poured 2/0, filled 2/7,
    // then 3 fit and 4 stay behind.
    const struct {
        const char* what;
        const char* script;
        const char* water;
    } cases[] = {
        {"5 twice into the 7", "tapNode Glass_5l\ntapWidget FillWaterBT\nwait 0.25\ntapWidget ToOtherBT\nwait 0.25\n"
                               "tapWidget FillWaterBT\nwait 0.25\ntapWidget ToOtherBT\n",
         "3LWater"},
        {"7 into the 5, twice", "tapWidget FillWaterBT\nwait 0.25\ntapWidget ToOtherBT\nwait 0.25\n"
                                "tapNode Glass_5l\ntapWidget DropWaterBT\nwait 0.25\n"
                                "tapNode Glass_7l\ntapWidget ToOtherBT\nwait 0.25\n"
                                "tapWidget FillWaterBT\nwait 0.25\ntapWidget ToOtherBT\n",
         "4LWater"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reenter();
        ASSERT_TRUE(play(c.script)) << harness().getFailure();
        EXPECT_EQ(dialogs<S10WaterUI>(), 0);
        EXPECT_TRUE(hasProp(c.water));
        // Exactly one item: the pours on the way, which leave 0 or 2 litres in the poured glass,
        // hand out nothing.
        EXPECT_EQ(stage->probe().inventory.size(), 1u);
    }
}

TEST_F(Stage10WaterTest, TheButtonsActOnTheSelectedGlassAndSoundTheWaterOnlyWhenItMoves)
{
    // Before any glass is touched the buttons stand at the 7-litre glass.
    const int water = timesPlayed("action_water.mp3");
    const int closes = timesPlayed(PuzzleDialog::CLOSE_SOUND);
    // Both glasses are empty, so emptying and pouring move no water. Each press still plays the
    // close sound, which makes 2.
    ASSERT_TRUE(play("tapWidget DropWaterBT\nwait 0.25\ntapWidget ToOtherBT\nwait 0.25\n")) << harness().getFailure();
    EXPECT_EQ(timesPlayed("action_water.mp3"), water);
    EXPECT_EQ(timesPlayed(PuzzleDialog::CLOSE_SOUND) - closes, 2);
    ASSERT_TRUE(play("tapWidget FillWaterBT\nwait 0.25\n")) << harness().getFailure();
    EXPECT_EQ(shown("Water_7l"), 7);
    // The 5-litre glass staying empty shows that the fill went to the 7-litre glass although none
    // had been touched.
    EXPECT_EQ(shown("Water_5l"), 0);
    EXPECT_EQ(timesPlayed("action_water.mp3") - water, 1);
    ASSERT_TRUE(play("tapWidget FillWaterBT\nwait 0.25\n")) << harness().getFailure();
    // The second fill finds the glass full and adds no water sound. The close sound has now played
    // for all four presses: empty, pour, fill, fill.
    EXPECT_EQ(timesPlayed("action_water.mp3") - water, 1);
    EXPECT_EQ(timesPlayed(PuzzleDialog::CLOSE_SOUND) - closes, 4);

    // Both full: a pour moves nothing; full glasses are never reported.
    ASSERT_TRUE(play("tapNode Glass_5l\ntapWidget FillWaterBT\nwait 0.25\ntapWidget ToOtherBT\nwait 0.25\n"))
        << harness().getFailure();
    EXPECT_EQ(shown("Water_5l"), 5);
    // One more than before, from filling the 5-litre glass; the pour into the full 7 adds none.
    EXPECT_EQ(timesPlayed("action_water.mp3") - water, 2);
    EXPECT_EQ(dialogs<S10WaterUI>(), 1);
    EXPECT_TRUE(stage->probe().inventory.empty());

    // A touch beside the glasses hides the buttons where they stand.
    engine::Node* buttons = dialogNode("WaterButtonNode");
    // The buttons moved to the 5-litre glass when it was touched. The position is kept to compare
    // with after they are hidden.
    const engine::Vec2 atSmallGlass = buttons->getPosition();
    EXPECT_EQ(atSmallGlass, dialogNode("Glass_5l")->getPosition());
    ASSERT_TRUE(play("tapNode Bg")) << harness().getFailure();
    EXPECT_FALSE(buttons->isVisible());
    EXPECT_EQ(buttons->getPosition(), atSmallGlass);
    // Closing with both glasses full gives no item. The buttons pointer is not used from here on,
    // since the dialog that holds the node closes.
    ASSERT_TRUE(play("tapNode Glass_7l\ntapWidget BackBT")) << harness().getFailure();
    EXPECT_EQ(dialogs<S10WaterUI>(), 0);
    EXPECT_TRUE(stage->probe().inventory.empty());
}

} // namespace
