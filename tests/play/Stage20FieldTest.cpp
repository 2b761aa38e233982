// Stage 20's landing field through the harness: the trapdoor's window, the
// ladder after the fall, the hook's ride and its hold windows.

#include "Stage20PlayFixture.h"

namespace {

using test::Stage20PlayTest;

// Pressed while the alien stands over the trapdoor he falls; once his
// window has closed the trapdoor only rattles and he walks on.
TEST_F(Stage20PlayTest, TheTrapdoorDropsTheAlienOnlyInsideHisWindow)
{
    const struct {
        const char* waitFor;
        bool falls;
    } cases[] = {
        {"CanFallStartCallBack", true},
        {"CanFallEndCallBack", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waitFor);
        enterStage();
        ASSERT_TRUE(settle());
        ASSERT_TRUE(play(std::string("until event ") + c.waitFor + " timeout 20\ntap FloorOpenButton\nwait 1.5\n"));
        EXPECT_EQ(stepDone("FALL_ALIEN"), c.falls);
        EXPECT_EQ(touchable("FloorOpenButton"), !c.falls);
        EXPECT_EQ(node("S1AlienPatrolNode")->getNumberOfRunningActions() > 0, !c.falls);
        EXPECT_EQ(timesPlayed("lid_hit_down.mp3"), c.falls ? 1 : 0);
        EXPECT_EQ(timesPlayed("block_rotate.mp3"), 1);
    }
}

TEST_F(Stage20PlayTest, AfterTheFallLadderOneTakesTheHeroUpUnharmed)
{
    ASSERT_TRUE(play(walkthroughTo("until step FALL_ALIEN")));
    ASSERT_TRUE(play("tap Ladder1\nwait 5\n"));
    EXPECT_EQ(heroSpace(), 11);
    EXPECT_FALSE(stage->isLock());
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(timesFired("AlienAShootStartCallBack"), 0);
}

class Stage20HookTest : public Stage20PlayTest {
protected:
    // The hero on the left platform by hook button 1.
    void SetUp() override
    {
        Stage20PlayTest::SetUp();
        ASSERT_TRUE(settle());
        placeHero(1, 11, "TP10To11PT");
    }
};

TEST_F(Stage20HookTest, TheHookOutsideBothSidesTakesNoTouch)
{
    SceneObj* hook = object("AlienHook");
    hook->touchable = true;
    hook->obj.Space = 0;
    const engine::Vec2 before = hero()->getPosition();
    ASSERT_TRUE(play("tap AlienHook\nwait 1\n"));
    EXPECT_EQ(hero()->getPosition(), before);
    EXPECT_EQ(heroSpace(), 11);
}

// The window opens at the left end; a hero who never reaches the jump point
// in it stays behind and the hook goes untouchable again.
TEST_F(Stage20HookTest, AHoldWindowClosingWithNoJumpOnlyMakesTheHookUntouchable)
{
    ASSERT_TRUE(play("tap HookButton1\nuntil event ZarboCanHoldLeftSCallBack timeout 10\n"));
    EXPECT_TRUE(touchable("AlienHook"));
    EXPECT_EQ(object("AlienHook")->obj.Space, 11);
    ASSERT_TRUE(play("until event ZarboCanHoldLeftECallBack timeout 10\nwait 0.5\n"));
    EXPECT_FALSE(touchable("AlienHook"));
    EXPECT_TRUE(object("AlienHook")->obj.node->isVisible());
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_EQ(heroSpace(), 11);
    EXPECT_EQ(nodesNamed("anim_04_05_zarbo_hang_right"), 0);
}

TEST_F(Stage20HookTest, TheHeroAtTheJumpPointInTheWindowRidesAcrossAndBack)
{
    ASSERT_TRUE(play("tap HookButton1\nuntil event ZarboCanHoldLeftSCallBack timeout 10\ntap AlienHook\n"
                     "until event ZarboCanHoldLeftECallBack timeout 10\n"));
    EXPECT_FALSE(hero()->isVisible());
    EXPECT_EQ(nodesNamed("anim_04_05_zarbo_hang_right"), 1);
    ASSERT_TRUE(play("until event ZarboHangRightEndCallBack timeout 10\nwait 0.1\n"));
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_EQ(heroSpace(), 12);
    EXPECT_TRUE(stage->isTouchEnable());
    // Back from the right end in the hook's next window.
    ASSERT_TRUE(play("tap AlienHook\nuntil event ZarboCanHoldRightECallBack timeout 10\n"
                     "until event ZarboHangLeftEndCallBack timeout 10\nwait 0.1\n"));
    EXPECT_EQ(heroSpace(), 11);
    EXPECT_EQ(nodesNamed("anim_04_05_zarbo_hang_left"), 0);
}

// A second press while the hook is on its way neither restarts its ride
// nor opens another window; once it is back the button works again.
TEST_F(Stage20HookTest, AHookButtonWhileTheHookTravelsDoesNothing)
{
    ASSERT_TRUE(play("tap HookButton1\nuntil event ZarboCanHoldLeftSCallBack timeout 10\nwait 1\n"
                     "tap Floor11\nwait 1\ntap HookButton1\nwait 3\n"));
    EXPECT_EQ(timesFired("ZarboCanHoldLeftSCallBack"), 1);
    ASSERT_TRUE(play("until event HookMoveEndCallBack timeout 20\ntap Floor11\nwait 1\ntap HookButton1\n"
                     "until event ZarboCanHoldLeftSCallBack timeout 5\n"));
    EXPECT_EQ(timesFired("ZarboCanHoldLeftSCallBack"), 2);
}

} // namespace
