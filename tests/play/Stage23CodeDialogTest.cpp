// Stage 23's code lock of doors 3 and 4 played through the harness: which
// codes open which door, what the display shows, the sounds of each button,
// and that only the right code tells the stage.

#include "Stage23PlayFixture.h"

#include "foundation/Format.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

#include <vector>

namespace {

// Drives the code lock by button name and compares what comes out of it: the doors reported to the
// stage, the three display slots and the recorded sound calls. openLock must come first in a test,
// since it enters the stage, has it show the lock for one door and then clears the audio record,
// so counts start with the lock already up. press then taps the buttons, and the helpers read the
// dialog's nodes back. Reports arrive through reportedDoors of the stage subclass, which notes a
// door and then lets the stage open it, so a test can check both the report and its effect.
class Stage23CodeDialogTest : public test::Stage23PlayTest {
protected:
    // The lock opened over the building for `door`, as the stage opens it.
    void openLock(int door)
    {
        // Entering the stage anew gives each table case its own stage, with no doors reported yet.
        ASSERT_NO_FATAL_FAILURE(enterStage());
        ASSERT_TRUE(play("wait 2")) << harness().getFailure();
        stage->showInputPasswordUI(door);
        ASSERT_TRUE(harness().untilLayer(CODE_DIALOG, 1)) << harness().getFailure();
        engine::AudioEngine::clearCalls();
    }
    // Each press a while after the one before, so that every key sound is
    // heard (the sound table spaces "tap_icon.mp3" by 100 ms).
    void press(const std::vector<const char*>& buttons)
    {
        // The assertion leaves press at the first button that can't be tapped, so callers wrap
        // press in ASSERT_NO_FATAL_FAILURE to stop there too.
        for (const char* button : buttons)
            ASSERT_TRUE(harness().tapWidget(button) && harness().wait(0.2)) << harness().getFailure();
    }
    bool lockOnShow() const { return dialogNode(CODE_DIALOG) != nullptr; }

    // The symbol display sprite k shows: 0 when hidden, -1 for no known
    // symbol.
    int shownSymbol(int k) const
    {
        // A sprite that can't be found reads as 0, the same as a hidden one, so a display of zeros
        // doesn't by itself prove that the lock is open.
        auto* sprite = dynamic_cast<engine::Sprite*>(dialogNode(format("KeySprite%d", k)));
        if (sprite == nullptr || !sprite->isVisible())
            return 0;
        const engine::SpriteFrame* shown = sprite->getSpriteFrame();
        for (int symbol = 1; symbol <= 9; ++symbol) {
            // The shown frame is recognised by comparing it with the cached frame of each symbol
            // from 1 to 9. Texture and rectangle must both agree, as frames may share a texture.
            const engine::SpriteFrame* frame =
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(format("s_5_3_1_password_%02d.png", symbol));
            if (shown != nullptr && frame != nullptr && shown->getTexture() == frame->getTexture() &&
                shown->getRect() == frame->getRect())
                return symbol;
        }
        return -1;
    }
    // Slots run from 1 to 3 and the newest symbol is in slot 1: after 2 and then 9 this gives {9,
    // 2, 0}.
    std::vector<int> display() const { return {shownSymbol(1), shownSymbol(2), shownSymbol(3)}; }
};

TEST_F(Stage23CodeDialogTest, OnlyTheDoorsThreeSymbolsInAnyOrderTellTheStage)
{
    struct Case {
        const char* what;
        int door;
        std::vector<const char*> presses;
        std::vector<int> told;
        bool open;
        int keySounds;
        // The error for a code of the wrong length, as opposed to wrongCodes, which counts three
        // symbols that don't fit the door.
        int errors;
        int wrongCodes;
        // The press effect: the three named buttons have it, the symbols not.
        int clicks;
        int closeSounds;
    };
    // Confirming adds a key sound only when the code is right: 7, 8, 9 at door 3 gives 3 + 1 = 4,
    // while 4, 5, 6 there gives 3 and one wrong-code sound. A refused fourth symbol gives the
    // error in place of a key sound, so that row also has 3, and no click because no named button
    // is pressed.
    const Case cases[] = {
        {"7, 8, 9 at door 3", 3, {"Keyboard07", "Keyboard08", "Keyboard09", "SureBT"}, {3}, false, 4, 0, 0, 1, 0},
        {"9, 7, 8 at door 3", 3, {"Keyboard09", "Keyboard07", "Keyboard08", "SureBT"}, {3}, false, 4, 0, 0, 1, 0},
        {"8, 9, 7 at door 3", 3, {"Keyboard08", "Keyboard09", "Keyboard07", "SureBT"}, {3}, false, 4, 0, 0, 1, 0},
        {"4, 5, 6 at door 3", 3, {"Keyboard04", "Keyboard05", "Keyboard06", "SureBT"}, {}, false, 3, 0, 1, 1, 0},
        {"4, 5, 6 at door 4", 4, {"Keyboard04", "Keyboard05", "Keyboard06", "SureBT"}, {4}, false, 4, 0, 0, 1, 0},
        {"6, 4, 5 at door 4", 4, {"Keyboard06", "Keyboard04", "Keyboard05", "SureBT"}, {4}, false, 4, 0, 0, 1, 0},
        {"4, 4, 5 at door 4", 4, {"Keyboard04", "Keyboard04", "Keyboard05", "SureBT"}, {}, false, 3, 0, 1, 1, 0},
        {"7, 8, 9 at door 4", 4, {"Keyboard07", "Keyboard08", "Keyboard09", "SureBT"}, {}, false, 3, 0, 1, 1, 0},
        {"two symbols confirmed", 3, {"Keyboard07", "Keyboard08", "SureBT"}, {}, true, 2, 1, 0, 1, 0},
        {"a fourth symbol", 3, {"Keyboard07", "Keyboard08", "Keyboard09", "Keyboard01"}, {}, true, 3, 1, 0, 0, 0},
        {"closed", 3, {"Keyboard07", "CloseBT"}, {}, false, 1, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(openLock(c.door));
        ASSERT_NO_FATAL_FAILURE(press(c.presses));
        // The lock goes away after three confirmed symbols, right or wrong; it stays after a
        // refused press.
        EXPECT_EQ(lockOnShow(), c.open);
        // The whole list is compared, so a door reported twice would fail as well as a wrong one.
        EXPECT_EQ(stage->reportedDoors, c.told);
        EXPECT_EQ(timesPlayed("tap_icon.mp3"), c.keySounds);
        EXPECT_EQ(timesPlayed("error.mp3"), c.errors);
        EXPECT_EQ(timesPlayed("password_error.mp3"), c.wrongCodes);
        EXPECT_EQ(timesPlayed("click.mp3"), c.clicks);
        EXPECT_EQ(timesPlayed("ui_close.mp3"), c.closeSounds);
    }
}

TEST_F(Stage23CodeDialogTest, TheNewestSymbolStandsFirstAndCancelEmptiesTheDisplay)
{
    ASSERT_NO_FATAL_FAILURE(openLock(3));
    EXPECT_EQ(display(), (std::vector<int>{0, 0, 0}));
    ASSERT_NO_FATAL_FAILURE(press({"Keyboard02", "Keyboard09"}));
    EXPECT_EQ(display(), (std::vector<int>{9, 2, 0}));

    // Confirming two symbols keeps them.
    ASSERT_NO_FATAL_FAILURE(press({"SureBT"}));
    EXPECT_EQ(display(), (std::vector<int>{9, 2, 0}));

    // A fourth symbol leaves the display as it was.
    ASSERT_NO_FATAL_FAILURE(press({"Keyboard05", "Keyboard01"}));
    // 5 fills the last free slot, giving 5, 9, 2. Had the following 1 been taken, the display
    // would read 1, 5, 9.
    EXPECT_EQ(display(), (std::vector<int>{5, 9, 2}));

    ASSERT_NO_FATAL_FAILURE(press({"CancelBT"}));
    EXPECT_EQ(display(), (std::vector<int>{0, 0, 0}));
    // Cancel has to empty the entered code along with the display: with symbols left over, these
    // three would run past the limit and door 3 would not be reported.
    ASSERT_NO_FATAL_FAILURE(press({"Keyboard07", "Keyboard08", "Keyboard09", "SureBT"}));
    EXPECT_EQ(stage->reportedDoors, std::vector<int>{3});
}

TEST_F(Stage23CodeDialogTest, ARightCodeOpensItsDoorAndTheNextOpeningStartsEmpty)
{
    ASSERT_NO_FATAL_FAILURE(openLock(4));
    ASSERT_NO_FATAL_FAILURE(press({"Keyboard01", "Keyboard02", "Keyboard03", "SureBT"}));
    // The wrong code closed the lock, so it is opened again on the same stage. Calling openLock
    // here would enter the stage anew and hide anything carried over from the first try.
    stage->showInputPasswordUI(4);
    ASSERT_TRUE(harness().untilLayer(CODE_DIALOG, 1)) << harness().getFailure();
    EXPECT_EQ(display(), (std::vector<int>{0, 0, 0}));

    ASSERT_NO_FATAL_FAILURE(press({"Keyboard05", "Keyboard06", "Keyboard04", "SureBT"}));
    // The door stops taking touches at once but is still shown while it opens; the event awaited
    // below marks the end of that.
    EXPECT_FALSE(object("DoorFloor4")->touchable);
    EXPECT_TRUE(objectShown("DoorFloor4"));
    ASSERT_TRUE(play("until event DoorFloor4OpenOverCallBack timeout 3")) << harness().getFailure();
    EXPECT_TRUE(stepDone("OPEN_LEFTBLUE_DOORS"));
    EXPECT_TRUE(object("TP17To18")->obj.isTPEnable);
    EXPECT_FALSE(object("TP15To16")->obj.isTPEnable);
}

TEST_F(Stage23CodeDialogTest, AnyOtherDoorNumberChangesNothing)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    // Called directly, without the dialog. The wait that follows leaves time for an opening to
    // finish, so a door wrongly set going would be caught by its event.
    stage->completeOpenScene1Door(5);
    ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
    for (const char* door : {"DoorFloor3", "DoorFloor4"})
        EXPECT_TRUE(object(door)->touchable) << door;
    // Counts can't be negative, so a sum of 0 means that neither event fired.
    EXPECT_EQ(timesFired("DoorFloor3OpenOverCallBack") + timesFired("DoorFloor4OpenOverCallBack"), 0);
    EXPECT_FALSE(object("TP15To16")->obj.isTPEnable);
    EXPECT_FALSE(object("TP17To18")->obj.isTPEnable);
}

} // namespace
