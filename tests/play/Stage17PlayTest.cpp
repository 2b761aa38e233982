// Stage 17 played through the harness on the game's packed data: the gun's
// aim, its shot and the bat that breaks it, the robot's charge, a door's
// passage, the lift button, and the frame events of the prisoners.

#include "Stage17PlayFixture.h"

#include "foundation/GameNames.h"
#include "stage/SceneObj.h"

#include "engine/nodes/Sprite.h"

namespace {

using test::Stage17PlayTest;

// Into the gun hall, the hero standing at the door he came in by.
const std::string kInTheGunHall = "until scene 3";

// The table pins the width of the aim. Rows at 0.9 degrees to either side fire and rows at a whole
// degree do not, so the match is a difference under one degree both ways, not a barrel angle cut
// to its whole part, which would turn a barrel at 49.1 into 49 against a hero at 50.
TEST_F(Stage17PlayTest, TheGunFiresOnlyWhenItsBarrelPointsAtTheUncoveredHeroBeforeTheBat)
{
    const struct {
        const char* what;
        const char* from;   // the walkthrough up to this line, then 3 s
        float offset;       // the panel's rotation from the aim at the hero
        bool fires;
    } cases[] = {
        {"aimed at him", "until scene 3", 0, true},
        {"0.9 degrees short", "until scene 3", -0.9f, true},
        {"0.9 degrees past", "until scene 3", 0.9f, true},
        {"a whole degree short", "until scene 3", -1, false},
        {"a whole degree past", "until scene 3", 1, false},
        {"aimed a turn below: raised by 360", "until scene 3", -360, true},
        {"aimed a turn above: never wrapped", "until scene 3", 360, false},
        {"aimed while he hides behind the plant", "tap Botany", 0, false},
        {"aimed once the bat has broken it", "until step DESTROY_GUN", 0, false},
    };
    // Every row enters the stage afresh, because a shot locks the stage and would spoil the rows
    // after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterStage();
        ASSERT_TRUE(play(walkthroughTo(c.from) + "wait 3")) << harness().getFailure();
        // Also holds for the plant and bat rows, so a gun that stays quiet there is not explained
        // by the hero being in another space.
        ASSERT_EQ(heroSpace(), 30);
        // The aim is computed only now, with the hero at rest after the 3 s. Stopping the sweep
        // keeps the barrel on it for the frames that follow.
        aimGun(panelOnHero() + c.offset);
        // Long enough for the stage to notice the aim and lock, well short of the bullet, which
        // follows a second later.
        ASSERT_TRUE(play("wait 0.1")) << harness().getFailure();
        EXPECT_EQ(stage->isLock(), c.fires);
        EXPECT_EQ(stage->probe().heroAnimation == "ZarboSurprised", c.fires);
    }
}

TEST_F(Stage17PlayTest, TheBulletFliesASecondAfterTheShotAndTheFailureLayerOpensOnce)
{
    ASSERT_TRUE(play(walkthroughTo(kInTheGunHall) + "wait 3")) << harness().getFailure();
    const float heroX = hero()->getPositionX();
    aimGun(panelOnHero());
    // Together with the 0.2 s further down this brackets the second: nothing has flown at 0.9 s,
    // the bullet is out at 1.1 s.
    ASSERT_TRUE(play("wait 0.9")) << harness().getFailure();
    // The box around the bullet is what the shot shows. The pointer is kept and read again after
    // the shot.
    engine::Node* bulletBox = node("GunSheetBullet")->getParent();
    EXPECT_FALSE(bulletBox->isVisible());
    EXPECT_EQ(timesPlayed("robot_shoot.mp3"), 0);
    EXPECT_FALSE(stage->isTouchEnable());
    // The hero faces the gun on his left.
    EXPECT_EQ(hero()->getScaleX(), 1);
    ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
    EXPECT_TRUE(bulletBox->isVisible());
    EXPECT_EQ(timesPlayed("robot_shoot.mp3"), 1);

    // The sweep is still stopped with the barrel on the hero, so the 2 s after the layer opens
    // give a second shot or a second layer time to appear; the counts of 1 below rely on that
    // wait.
    ASSERT_TRUE(play(std::string("until event ZarboBeshotEndCallBack timeout 5\n") + TO_THE_FAILURE_LAYER + "wait 2"))
        << harness().getFailure();
    EXPECT_FALSE(node("GunSheetBullet")->isVisible());
    EXPECT_EQ(failLayers(), 1);
    EXPECT_EQ(timesPlayed("robot_shoot.mp3"), 1);
    // The hero is hit where he stood when the barrel met him; neither the shot nor the fall moves
    // him.
    EXPECT_FLOAT_EQ(hero()->getPositionX(), heroX);
}

TEST_F(Stage17PlayTest, TheBatIsThrownFromWhereTheHeroStandsAndBreaksTheGun)
{
    ASSERT_TRUE(play(walkthroughTo("select Bat"))) << harness().getFailure();
    // Taken before the tap and compared once the throw is over: with the bat selected he does not
    // walk to the gun, unlike in the test without it.
    const engine::Vec2 heroAt = hero()->getPosition();
    ASSERT_TRUE(play("tap MachineGun\nwait 0.1")) << harness().getFailure();
    // The step and the empty inventory are checked 0.1 s after the tap, while the throw is still
    // playing: the tap settles them, not the end of the animation.
    EXPECT_TRUE(stepDone("DESTROY_GUN"));
    EXPECT_TRUE(stage->probe().inventory.empty());
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboShootBat");
    // The reverse of the 1 he has when the gun shoots him, so the throw is played mirrored to that
    // pose.
    EXPECT_EQ(hero()->getScaleX(), -1);

    ASSERT_TRUE(play("until event GunStartOutCallBack timeout 3\nwait 0.1")) << harness().getFailure();
    // The flying bat is looked for by kind, not by name: a sprite that is a direct child of the
    // stage at TOP_Z. Another sprite put there at that order would be counted too.
    const auto bats = std::count_if(stage->getChildren().begin(), stage->getChildren().end(), [](engine::Node* child) {
        return dynamic_cast<engine::Sprite*>(child) != nullptr && child->getLocalZOrder() == Stage17::TOP_Z;
    });
    EXPECT_EQ(bats, 1);
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(hero()->getPosition(), heroAt);
    // Broken, the gun sweeps no more.
    const float rotation = node("RotatePanel")->getRotation();
    ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    EXPECT_FLOAT_EQ(node("RotatePanel")->getRotation(), rotation);
    // The hero still stands in the hall uncovered, yet the broken gun does not lock the stage for
    // a shot.
    EXPECT_FALSE(stage->isLock());
}

TEST_F(Stage17PlayTest, WithoutTheBatTheHeroWalksToTheGun)
{
    ASSERT_TRUE(play(walkthroughTo(kInTheGunHall) + "wait 3")) << harness().getFailure();
    const float heroX = hero()->getPositionX();
    ASSERT_TRUE(play("tap MachineGun\nwait 0.5")) << harness().getFailure();
    EXPECT_LT(hero()->getPositionX(), heroX);
    EXPECT_FALSE(stepDone("DESTROY_GUN"));
}

TEST_F(Stage17PlayTest, ThePoweredRobotChargesAtTheHeroAtOrLeftOfItsFightPoint)
{
    // Walkthrough lines to leave out so that the robot keeps its power. Both must go: without the
    // tap on the switch, the wait for the robot's off event would have nothing to end it.
    const std::vector<std::string> robotStaysOn = {"tap ComputerSwich", "until event AlienRobotOffEndCallBack"};
    const struct {
        const char* what;
        bool robotOn;
        // The hero arrives at x 200, and the attack needs his x to be at most the point's: 200
        // against 200 charges, 200 against 199 does not.
        float fightPointX;  // 0 keeps the scene's
        bool attacks;
    } cases[] = {
        {"on, the hero left of the point", true, 0, true},
        {"on, the hero at the point", true, 200, true},
        {"on, the hero just right of the point", true, 199, false},
        {"switched off", false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterStage();
        ASSERT_TRUE(play(walkthroughTo("tap DoorIn3Floor1To2", c.robotOn ? robotStaysOn : std::vector<std::string>{})))
            << harness().getFailure();
        if (c.fightPointX != 0)
            node("AlienRobotFightPoint")->setPositionX(c.fightPointX);
        // The point has to be moved before this wait, since the robot decides as the hero comes
        // out of the passage.
        ASSERT_TRUE(play("until event ZarboFrom1To2OverCallBack timeout 15\nwait 0.1")) << harness().getFailure();
        ASSERT_EQ(heroSpace(), 31);
        ASSERT_FLOAT_EQ(hero()->getPositionX(), node("ZarboInElevator")->getParent()->getPositionX());
        EXPECT_EQ(stage->isLock(), c.attacks);
        // The rows without an attack stop here, as FightCallBack would never come and the wait for
        // it would time out.
        if (!c.attacks)
            continue;
        ASSERT_TRUE(play(std::string("until event FightCallBack timeout 5\n") + TO_THE_FAILURE_LAYER + "wait 2"))
            << harness().getFailure();
        EXPECT_EQ(failLayers(), 1);
        // The robot ran at him and is gone.
        EXPECT_EQ(nodesNamed("RobotNode"), 0);
    }
}

TEST_F(Stage17PlayTest, DuringADoorsPassageTheHeroIsInNoSpace)
{
    ASSERT_TRUE(play(walkthroughTo("tap DoorIn1Right"))) << harness().getFailure();
    // Steps frame by frame to stop at the very frame he leaves space 11. If he never does, the 600
    // frames run out and the check for space 0 fails.
    for (int frame = 0; frame < 600 && heroSpace() == 11; ++frame)
        harness().advanceFrame();
    EXPECT_EQ(heroSpace(), 0);
    EXPECT_FALSE(stage->isTouchEnable());
    // Well into the passage he is still in no space and the scene has not changed; both are set
    // only at its end.
    ASSERT_TRUE(play("wait 1.5")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 0);
    EXPECT_EQ(stage->probe().curScene, 1);
    ASSERT_TRUE(play("until scene 3 timeout 3\nwait 0.1")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 30);
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_TRUE(stepDone("TO_SCENE3"));
    // One below the guardrail, so that he is drawn behind it.
    EXPECT_EQ(hero()->getLocalZOrder(), node("Guardrail")->getLocalZOrder() - 1);
}

TEST_F(Stage17PlayTest, TheLiftButtonSendsTheHeroToTheLiftsPointAndStaysLitUntilHeArrives)
{
    // The half second lets the highlight finish lighting up, since lit() refuses one that still
    // has an action running.
    ASSERT_TRUE(play(walkthroughTo("tap DepartmentIn3") + "wait 0.5")) << harness().getFailure();
    EXPECT_TRUE(lit("DepartmentIn3"));
    // Over the step into the lift to its point, where he presses the button.
    for (int frame = 0; frame < 900 && timesPlayed("button_press.mp3") == 0; ++frame) {
        // Checked before the frame advances, so the frame in which the press sounds is not
        // required to be lit; in that frame the button already fades.
        EXPECT_TRUE(lit("DepartmentIn3"));
        harness().advanceFrame();
    }
    // At the point: the button fades, the press starts the lift.
    engine::Node* point = object("UseScene3LiftPoint")->obj.node;
    // The point's x is taken to world space and compared with the hero's own x, which works as
    // long as his parent adds no horizontal offset.
    EXPECT_FLOAT_EQ(hero()->getPositionX(), point->getParent()->convertToWorldSpace(point->getPosition()).x);
    EXPECT_FALSE(lit("DepartmentIn3"));
    EXPECT_TRUE(stepDone("TAKE_LIFT"));
    EXPECT_FALSE(stage->isTouchEnable());
    ASSERT_TRUE(play("until event LiftIn3UpOverCallBack timeout 5\nwait 0.1")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 33);
    // The button and the lift's point move to space 33 with the hero, so that he can use the lift
    // from where he now stands.
    EXPECT_EQ(object("DepartmentIn3")->obj.Space, 33);
    EXPECT_EQ(object("UseScene3LiftPoint")->obj.Space, 33);
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(hero()->getLocalZOrder(), node("Guardrail")->getLocalZOrder() - 1);
}

// The prisoners' protest ends as their looping timelines fire them: each of
// the pipe and the scarf prisoner escapes once after the jail is off, the
// captain only after both.
TEST_F(Stage17PlayTest, ThePrisonersEscapeOnceEachAndTheCaptainLast)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    // A prisoner counts as escaped once his node is raised to TOP_Z.
    auto escaped = [this](const char* prisoner) { return node(prisoner)->getLocalZOrder() == Stage17::TOP_Z; };
    const struct {
        const char* event;
        bool pipe, scarf, captain;  // escaped after the event
    } rows[] = {
        {"PipeActionProtestOverCallBack", false, false, false},  // the jail still on
        {"CellDoorOpenOverCallBack", false, false, false},
        {"CaptainActionProtestOverCallBack", false, false, false},
        {"PipeActionProtestOverCallBack", true, false, false},
        {"PipeActionProtestOverCallBack", true, false, false},  // once only
        {"CaptainActionProtestOverCallBack", true, false, false},
        {"SacrfActionProtestOverCallBack", true, true, false},
        {"CaptainActionProtestOverCallBack", true, true, true},
    };
    // The rows share one stage and build on each other, so their order matters: the captain's
    // event does nothing in the third row and again in the sixth, where only the pipe prisoner is
    // out, and frees him in the last, after the scarf prisoner has gone.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.event);
        fire(row.event);
        EXPECT_EQ(escaped("PipeActionNode"), row.pipe);
        EXPECT_EQ(escaped("SacrfActionNode"), row.scarf);
        EXPECT_EQ(escaped("CaptainActionNode"), row.captain);
    }
    EXPECT_TRUE(stepDone("TURN_OFF_JAIL"));
    EXPECT_TRUE(object("TP23To24")->obj.isTPEnable);
    EXPECT_TRUE(object("TP23To24")->obj.Intro.empty());
}

TEST_F(Stage17PlayTest, AFrameEventOfNoRowChangesNothing)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    const StageProbe before = stage->probe();
    // The first three are near misses of real events, such as FightCallback for FightCallBack, so
    // names must match to the letter and the case.
    for (const char* event : {"ZarboBeShot", "zarboBeshotEndCallBack", "FightCallback", "NoSuchEvent"})
        fire(event);
    // Gives an effect that starts late time to show before the second probe.
    ASSERT_TRUE(play("wait 0.5")) << harness().getFailure();
    const StageProbe after = stage->probe();
    EXPECT_EQ(after.locked, before.locked);
    EXPECT_EQ(after.heroSpace, before.heroSpace);
    EXPECT_EQ(after.curScene, before.curScene);
    EXPECT_EQ(after.touchEnabled, before.touchEnabled);
    for (const auto& step : before.steps)
        EXPECT_EQ(after.isStepDone(step.name), step.done) << step.name;
    // The real ZarboBeshotEndCallBack and FightCallBack lead to the failure layer, so a loose
    // match of names would show here.
    EXPECT_EQ(failLayers(), 0);
}

} // namespace
