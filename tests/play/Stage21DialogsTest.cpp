// Stage 21's tablet and lift keypad played through the harness: what the
// keys enter, what confirming does with the number, the press effect of the
// three named buttons, and that neither dialog lets a touch through to the
// stage.

#include "Stage21PlayFixture.h"

#include "engine/events/InputInjector.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace {

using test::Stage21PlayTest;

// The lift keypad, opened at once over the yard (its keys work the same
// wherever it opens) or as the hero finds it at the top of the lift, and the
// tablet as the walkthrough finds it.
class Stage21DialogTest : public test::StageDialogTest<Stage21PlayTest> {
protected:
    using StageDialogTest::StageDialogTest;

    std::string keypadText() const
    {
        auto* text = dynamic_cast<engine::ui::Text*>(dialogNode("KeyboardText"));
        return text != nullptr ? text->getString() : "(no keypad)";
    }
    engine::ui::Widget* widget(const std::string& name) const
    {
        return dynamic_cast<engine::ui::Widget*>(dialogNode(name));
    }
    bool toldTheStage() const { return stepDone("INPUT_PASSWORD"); }
};

class Stage21KeypadTest : public Stage21DialogTest {
protected:
    Stage21KeypadTest() : Stage21DialogTest(KEYPAD, &Stage21::showPasswordUI) {}
};

class Stage21LiftKeypadTest : public Stage21DialogTest {
protected:
    Stage21LiftKeypadTest() : Stage21DialogTest(KEYPAD) {}
};

class Stage21TabletTest : public Stage21DialogTest {
protected:
    Stage21TabletTest() : Stage21DialogTest(TABLET) {}
};

// Each press a while after the one before, so that every key sound the
// keypad plays is heard (the sound table spaces "tap_icon.mp3" by 100 ms).
TEST_F(Stage21KeypadTest, TheKeysEnterUpToThreeDigitsAndOnlyTheLiftsNumberIsTold)
{
    struct Case {
        const char* what;
        std::vector<const char*> presses;
        // What the keypad shows afterwards; null when it has closed.
        const char* shown;
        bool told;
        int keySounds;
        // The press effect's sound: the three named buttons have it, the
        // digit keys do not.
        int clicks;
        int closeSounds;
    };
    const Case cases[] = {
        {"4, 1, 2 confirmed", {"Keyboard4", "Keyboard1", "Keyboard2", "SureBT"}, nullptr, true, 4, 1, 0},
        {"a leading 0 adds no digit", {"Keyboard0", "Keyboard4", "Keyboard1", "Keyboard2"}, "412", false, 4, 0, 0},
        {"0 alone stays 0", {"Keyboard0"}, "0", false, 1, 0, 0},
        {"a fourth digit is ignored silently", {"Keyboard4", "Keyboard1", "Keyboard2", "Keyboard3"}, "412", false, 3,
         0, 0},
        {"a wrong number closes silently", {"Keyboard4", "Keyboard1", "SureBT"}, nullptr, false, 3, 1, 0},
        {"cancel shows 0 and the next digits start afresh",
         {"Keyboard4", "Keyboard1", "CancelBT", "Keyboard2", "Keyboard8"}, "28", false, 5, 1, 0},
        {"back closes", {"Keyboard4", "BackBT"}, nullptr, false, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(reenter());
        EXPECT_EQ(keypadText(), "0");
        engine::AudioEngine::clearCalls();
        for (const char* press : c.presses)
            ASSERT_TRUE(harness().tapWidget(press) && harness().wait(0.2)) << harness().getFailure();
        EXPECT_EQ(onShow(KEYPAD), c.shown != nullptr);
        if (c.shown != nullptr) {
            EXPECT_EQ(keypadText(), c.shown);
        }
        EXPECT_EQ(toldTheStage(), c.told);
        EXPECT_EQ(timesPlayed("tap_icon.mp3"), c.keySounds);
        EXPECT_EQ(timesPlayed("click.mp3"), c.clicks);
        EXPECT_EQ(timesPlayed("ui_close.mp3"), c.closeSounds);
    }
}

TEST_F(Stage21LiftKeypadTest, TheRightNumberTellsTheStageOnce)
{
    ASSERT_TRUE(play("tapWidget Keyboard4\ntapWidget Keyboard1\ntapWidget Keyboard2\ntapWidget SureBT\nwait 3"))
        << harness().getFailure();
    EXPECT_TRUE(stepDone("INPUT_PASSWORD"));
    EXPECT_TRUE(stepDone("GET_PASSWORD"));
    EXPECT_FALSE(object("PasswordBox")->touchable);
    EXPECT_EQ(timesFired("LeftUpIn1VoerCallBack"), 1);
    // The battery in the yard has a new line.
    EXPECT_EQ(object("Battery")->obj.Intro, text("TID_S_05_01_CELL1_MSG"));
}

TEST_F(Stage21KeypadTest, APressDraggedOffConfirmConfirmsNothing)
{
    // Down on confirm, then off the keypad onto the shade below it.
    ASSERT_TRUE(play("tapWidget Keyboard4\ntapWidget Keyboard1\ntapWidget Keyboard2\ndrag SureBT 0 -150"))
        << harness().getFailure();
    EXPECT_EQ(widget("SureBT")->getOpacity(), 255);
    EXPECT_TRUE(onShow(KEYPAD));
    EXPECT_EQ(keypadText(), "412");
    EXPECT_FALSE(toldTheStage());

    // The number is still there to confirm.
    ASSERT_TRUE(play("tapWidget SureBT")) << harness().getFailure();
    EXPECT_TRUE(toldTheStage());
}

TEST_F(Stage21TabletTest, TheTabletShowsTheLiftsNumberKeepsTouchesFromTheStageAndClosesWithItsSound)
{
    auto* clue = dynamic_cast<engine::ui::Text*>(dialogNode("PasswordText"));
    ASSERT_NE(clue, nullptr);
    EXPECT_EQ(clue->getString(), text("TID_S_05_01_WORD_MSG"));
    EXPECT_NE(clue->getString().find("4 1 2"), std::string::npos);
    EXPECT_TRUE(stepDone("GET_PASSWORD"));

    // A touch on the Hulk beside the tablet stays in the dialog.
    ASSERT_TRUE(harness().wait(1)) << harness().getFailure();
    const engine::Vec2 hero = stage->probe().heroWorldPosition;
    engine::InputInjector::tap(frameCentre(object("HulkIn1")->obj.node));
    ASSERT_TRUE(harness().wait(1)) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroWorldPosition, hero);
    EXPECT_TRUE(onShow(TABLET));

    engine::AudioEngine::clearCalls();
    ASSERT_TRUE(play("tapWidget CloseBT")) << harness().getFailure();
    EXPECT_FALSE(onShow(TABLET));
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
    EXPECT_EQ(timesPlayed("click.mp3"), 0);
}

} // namespace
