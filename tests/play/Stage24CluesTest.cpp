// Stage 24 through the harness: the code lock of the vault's upper left box
// and the two clue pictures.

#include "Stage24PlayFixture.h"

#include "foundation/Format.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

#include <vector>

namespace {

// Opens the lock and the pictures mostly by calling the stage directly, works them through their
// widgets, and reads the result from the slots, the sounds and the stage's steps. openLock comes
// before enter and shown, which look for widgets and sprites of the open layer. The tests follow a
// code from its entry to the key that the box gives out, the limits of the three slots, and the
// condition under which a tap on the box brings up the lock at all. The pictures are then shown to
// have no effect beyond at most one marked step.
constexpr const char* kLock = "Layer050404InputPasswordUI";

class Stage24CluesTest : public test::Stage24PlayTest {
protected:
    // Goes past the hero's walk and the state of the box, so a test of the lock itself needs
    // neither.
    void openLock()
    {
        stage->doInputPasswordUI();
        ASSERT_TRUE(harness().untilLayer(kLock, 1)) << harness().getFailure();
    }
    // The symbols are tapped without a pause, so some key sounds may be left out; count them only
    // after a wait.
    void enter(const std::vector<int>& symbols)
    {
        for (int symbol : symbols)
            ASSERT_TRUE(harness().tapWidget(format("PasswordBT%d", symbol))) << harness().getFailure();
    }
    bool lockOpen() const { return nodesNamed(kLock) == 1; }
    engine::Sprite* slot(int k) const
    {
        return dynamic_cast<engine::Sprite*>(
            findNode(format("PasswordSprite%d", k)));
    }
    // The slot shows symbol n; 0 for a hidden slot.
    int shown(int k) const
    {
        engine::Sprite* sprite = slot(k);
        if (!sprite->isVisible())
            return 0;
        // Finds the symbol by comparing texture and rectangle with the nine cached frames. A
        // visible slot that matches none gives -1, so it can't be mistaken for an empty one.
        const engine::SpriteFrame* showing = sprite->getSpriteFrame();
        for (int n = 1; n <= 9; ++n) {
            const engine::SpriteFrame* frame =
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(format("s_5_4_4_cipher_%02d.png", n));
            if (frame->getTexture() == showing->getTexture() && frame->getRect() == showing->getRect())
                return n;
        }
        return -1;
    }
};

TEST_F(Stage24CluesTest, TheLockOpensOnEightThreeAndNineInAnyOrderAndClosesOnAnyThreeSymbols)
{
    // 8, 8, 3 consists of symbols from the right code but lacks the 9, so a check that merely
    // looks up each symbol would wrongly accept it.
    const struct {
        std::vector<int> code;
        bool right;
    } cases[] = {
        {{8, 3, 9}, true}, {{9, 8, 3}, true}, {{3, 9, 8}, true}, {{8, 8, 3}, false}, {{1, 2, 4}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.code));
        // Sets up again for each code, since a right one marks steps and switches the box off for
        // the rest of the visit.
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(enterScene(4, "Start_4_3"));
        ASSERT_NO_FATAL_FAILURE(openLock());
        ASSERT_NO_FATAL_FAILURE(enter(c.code));
        // Past the key sound's shortest interval.
        ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
        // Counted just before the confirmation, so that the sum below depends on that one press
        // and not on how many of the symbol taps were heard.
        const int keySounds = timesPlayed("tap_icon.mp3");
        ASSERT_TRUE(harness().tapWidget("YesBT")) << harness().getFailure();
        EXPECT_EQ(timesPlayed("tap_icon.mp3"), keySounds + 1);
        EXPECT_FALSE(lockOpen());
        // A right code counts every clue as seen, opened or not.
        for (const char* step : {"SHOW_PAPER_UI", "COMPLETE_LEFTDOWN_GAME", "SHOW_PASSWORD_UI", "INPUT_PASSWORD"})
            EXPECT_EQ(stepDone(step), c.right) << step;
        // A wrong code leaves the box open to another try; a right one ends its use.
        EXPECT_EQ(object("Floor2LeftBox")->touchable, !c.right);
        ASSERT_TRUE(play("wait 1")) << harness().getFailure();
        // The key comes out a little after the code, and can then be picked up; after a wrong code
        // neither happens, even with the same wait.
        EXPECT_EQ(timesFired("Floor2LeftBoxKeyOutOverCallBack"), c.right ? 1 : 0);
        EXPECT_EQ(object("KeyIn4")->touchable, c.right);
    }
}

TEST_F(Stage24CluesTest, TheLockShowsTheNewestSymbolFirstAndRefusesTooFewOrTooMany)
{
    ASSERT_NO_FATAL_FAILURE(enterScene(4, "Start_4_3"));
    ASSERT_NO_FATAL_FAILURE(openLock());
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(shown(k), 0) << k;
    // 5 and then 7 reads 7, 5: each new symbol takes slot 1 and moves the others along.
    ASSERT_NO_FATAL_FAILURE(enter({5, 7}));
    EXPECT_EQ(shown(1), 7);
    EXPECT_EQ(shown(2), 5);
    EXPECT_EQ(shown(3), 0);

    // Two symbols are not enough: an error, and the lock stays as it was.
    ASSERT_TRUE(harness().tapWidget("YesBT")) << harness().getFailure();
    EXPECT_EQ(timesPlayed("error.mp3"), 1);
    EXPECT_TRUE(lockOpen());
    EXPECT_EQ(shown(1), 7);
    EXPECT_EQ(shown(2), 5);

    // A fourth symbol is refused.
    ASSERT_NO_FATAL_FAILURE(enter({1, 2}));
    // The second error is for the 2. The 1 still found a free slot, so the display is 1, 7, 5 and
    // not 2, 1, 7.
    EXPECT_EQ(timesPlayed("error.mp3"), 2);
    EXPECT_EQ(shown(1), 1);
    EXPECT_EQ(shown(2), 7);
    EXPECT_EQ(shown(3), 5);

    ASSERT_TRUE(harness().tapWidget("EmptyBT")) << harness().getFailure();
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(shown(k), 0) << k;
    // The 4 stands alone in slot 1, so emptying cleared the entered code and not just the sprites.
    ASSERT_NO_FATAL_FAILURE(enter({4}));
    EXPECT_EQ(shown(1), 4);
    EXPECT_EQ(shown(2), 0);

    ASSERT_TRUE(harness().tapWidget("CloseBT")) << harness().getFailure();
    EXPECT_FALSE(lockOpen());
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
    // Closing is not confirming: the symbol entered is dropped and the step stays open.
    EXPECT_FALSE(stepDone("INPUT_PASSWORD"));
}

TEST_F(Stage24CluesTest, TheBoxLockWaitsForItsBoxToOpen)
{
    ASSERT_NO_FATAL_FAILURE(enterScene(4, "Start_4_3"));
    putHero(42, "Scene4LiftZarbo");
    // Gives the hero time to walk and a lock time to appear, so that its absence means something.
    ASSERT_TRUE(play("tap Floor2LeftBox\nwait 4")) << harness().getFailure();
    EXPECT_FALSE(lockOpen());
    // Sends the event that ends the box's opening, in place of playing what leads up to it. The
    // same tap must now bring up the lock.
    fire("Floor2LeftBoxOpenOverCallBack");
    EXPECT_EQ(object("Floor2LeftBox")->obj.Intro, "");
    ASSERT_TRUE(play("tap Floor2LeftBox")) << harness().getFailure();
    ASSERT_TRUE(harness().untilLayer(kLock, 4)) << harness().getFailure();
}

TEST_F(Stage24CluesTest, BothCluePicturesCloseWithTheirSoundAndChangeNothing)
{
    const struct {
        const char* layer;
        // A plain function pointer is enough, because the lambdas capture nothing; the stage is
        // passed in as it differs from row to row.
        void (*open)(Stage24&);
        const char* step;  // marked as the picture opens
    } cases[] = {
        {"Layer050404PaperUI", [](Stage24& s) { s.showTipsUI(); }, nullptr},
        {"Layer050404PasswordUI", [](Stage24& s) { s.showScene4PasswordUI(); }, "SHOW_PASSWORD_UI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        c.open(*stage);
        ASSERT_TRUE(harness().untilLayer(c.layer, 1)) << harness().getFailure();
        ASSERT_TRUE(harness().tapWidget("CloseBT")) << harness().getFailure();
        EXPECT_EQ(nodesNamed(c.layer), 0);
        EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
        // Counting the steps shows that no other step was marked; the check by name below then
        // shows that it is the right one.
        int stepsDone = 0;
        for (const auto& step : stage->probe().steps)
            stepsDone += step.done ? 1 : 0;
        EXPECT_EQ(stepsDone, c.step != nullptr ? 1 : 0);
        if (c.step != nullptr) {
            EXPECT_TRUE(stepDone(c.step));
        }
        EXPECT_TRUE(stage->probe().inventory.empty());
        EXPECT_TRUE(stage->isTouchEnable());
        EXPECT_FALSE(stage->isLock());
    }
}

} // namespace
