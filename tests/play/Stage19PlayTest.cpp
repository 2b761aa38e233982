// Stage 19 played through the harness on the game's packed data: the
// set-up, the robot's door, the alien's shot check and bullet, the ways to
// fail in scenes 4 and 5.

#include "Stage19PlayFixture.h"

#include "foundation/UIHelper.h"

namespace {

using test::Stage19PlayTest;

// What the player finds in each scene at the start: what play brings later
// is out of reach, a touch on it picking something else, and on show only
// where it already stands in sight. Jar 2 alone is shut and takes the mix.
TEST_F(Stage19PlayTest, AtTheStartWhatPlayBringsLaterTakesNoTouchAndJarTwoAloneIsShutAndTakingTheMix)
{
    const struct {
        int scene;
        std::vector<const char*> inSight;
        std::vector<const char*> outOfSight;
    } scenes[] = {
        {1, {"Lift1"}, {"UseScene1LiftPoint"}},
        {2, {"Space_24_1"}, {"HammerCharged", "CompleteLadders", "UseScene2LiftPoint"}},
        {3, {"Switch3"}, {"Switch3Installed", "HoleToScene4"}},
        {4, {"IronManSuit", "IronManSuit1", "IronManSuit2", "Len"}, {"UseScene4RLiftPoint", "UseScene4LLiftPoint"}},
        {5, {"Space_56"}, {"LaserBlade", "UseScene5LiftPoint"}},
    };
    ASSERT_TRUE(settle()) << harness().getFailure();
    for (const auto& s : scenes) {
        SCOPED_TRACE(testing::Message() << "scene " << s.scene);
        enterScene(s.scene);
        expectOutOfReach(s.inSight, s.outOfSight);
    }
    EXPECT_FALSE(node("PipeRed1")->isVisible());
    EXPECT_TRUE(node("PipeRed2")->isVisible());
    EXPECT_FALSE(node("PipeRed3")->isVisible());
    EXPECT_TRUE(showsFrame("PotionSwitch1", "s_04_04_03_gules.png"));
    EXPECT_TRUE(showsFrame("PotionSwitch2", "s_04_04_03_green.png"));
    EXPECT_TRUE(showsFrame("PotionSwitch3", "s_04_04_03_gules.png"));
    EXPECT_EQ(timesPlayed("light.mp3"), 1);
    // The patrol walks from the start.
    EXPECT_NE(node("AlienPatrolNodeInS4")->getNumberOfRunningActions(), 0u);
}

TEST_F(Stage19PlayTest, TheRobotsDoorOpenedWithoutTheShieldShootsTheHeroOnce)
{
    ASSERT_TRUE(play(std::string("wait 2\ntap TP10To13\n") + UNTIL_FAILURE_LAYER)) << harness().getFailure();
    EXPECT_EQ(timesFired("AlienDoor1OpenEndCallBack"), 1);
    EXPECT_EQ(timesFired("ZarboBeshotEndCallBack"), 1);
    EXPECT_EQ(timesFired("AlienBeShootEndCallBack"), 0);
    EXPECT_EQ(failLayers(), 1);
}

TEST_F(Stage19PlayTest, WithTheShieldTheRobotFallsTheShieldGoesAndTheDoorLetsTheHeroThrough)
{
    ASSERT_TRUE(playWalkthroughTo("until event AlienBeShootEndCallBack")) << harness().getFailure();
    EXPECT_FALSE(hasProp("Shield"));
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_FALSE(node("Robot")->isVisible());
    ASSERT_TRUE(play("tap Floor13\nwait 3")) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroSpace, 13);
    EXPECT_EQ(timesFired("AlienDoor1OpenEndCallBack"), 1) << "an open door opens no more";
}

// The hero set down in scene 4 beside the standing alien: whether the
// alien shoots by the hero's space, his side and distance and the alien's
// facing, and how both face afterwards.
TEST_F(Stage19PlayTest, TheAlienShootsInSpaces42And43WhenHeFacesTheHeroOrStandsWithin100)
{
    const struct {
        const char* what;
        int space;
        float dx;      // the hero's x minus the alien's
        float facing;  // the alien's scale x (1 faces left)
        bool shot;
        float alienAfter;
        float heroAfter;
    } cases[] = {
        {"100 right of him, he faces left", 42, 100, 1, false, 1, 0},
        {"100 left of him, he faces right", 43, -100, -1, false, -1, 0},
        {"99.9 right of him, he faces left", 42, 99.9f, 1, true, -1, 1},
        {"99.9 left of him, he faces right", 43, -99.9f, -1, true, -1, 1},
        {"far left, he faces left", 42, -400, 1, true, -1, 1},
        {"far right, he faces right", 43, 300, -1, true, -1, 1},
        {"space 44, face to face", 44, -50, 1, false, 1, 0},
        {"space 45", 45, -50, 1, false, 1, 0},
        {"space 46", 46, -50, 1, false, 1, 0},
        {"space 47", 47, -50, 1, false, 1, 0},
        {"space 48", 48, -50, 1, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(enterStage());
        ASSERT_TRUE(settle()) << harness().getFailure();
        enterScene(4);
        engine::Node* patrol = node("AlienPatrolNodeInS4");
        engine::Node* alien = node("AlienPatrol111");
        patrol->stopAllActions();
        alien->setScaleX(c.facing);
        // Set down where the case puts him before a frame passes.
        stage->showActor(c.space, "Floor42");
        const engine::Vec2 at = hero()->getParent()->convertToNodeSpace(
            alien->getParent()->convertToWorldSpace(alien->getPosition()));
        hero()->setPositionX(at.x + c.dx);
        hero()->setScaleX(-c.facing);
        ASSERT_TRUE(play("wait 0.5")) << harness().getFailure();
        EXPECT_EQ(stage->isLock(), c.shot);
        EXPECT_EQ(timesFired("AlienAShootStartCallBack") > 0, c.shot);
        EXPECT_FLOAT_EQ(alien->getScaleX(), c.alienAfter);
        if (c.shot) {
            EXPECT_FLOAT_EQ(hero()->getScaleX(), c.heroAfter);
            EXPECT_EQ(stage->probe().heroAnimation, "ZarboSurprised");
            EXPECT_EQ(patrol->getNumberOfRunningActions(), 0u);
        }
    }
}

TEST_F(Stage19PlayTest, TheFrozenAlienShootsNoMore)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    enterScene(4);
    stage->doneStep("SHOOT_ALIEN");
    placeHero(42, "ZarboInLift4");
    ASSERT_TRUE(play("wait 15")) << harness().getFailure();
    EXPECT_FALSE(stage->isLock());
    EXPECT_EQ(timesFired("AlienAShootStartCallBack"), 0);
}

// The bullet flies level from the gun to the hero's x, for the straight
// distance at 500 units a second, and only in scene 4.
TEST_F(Stage19PlayTest, TheAliensBulletFliesLevelInSceneFourOnly)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    fire("AlienAShootStartCallBack");
    fire("AlienAShootStartEndCalBack");
    ASSERT_TRUE(play("wait 3")) << harness().getFailure();
    EXPECT_TRUE(bullets().empty()) << "no bullet outside scene 4";
    EXPECT_NE(stage->probe().heroAnimation, "ZarboBeshot");
    EXPECT_EQ(timesFired("AlienShootEndCallBack"), 0);
    EXPECT_FALSE(stage->isLock());

    enterScene(4);
    node("AlienPatrolNodeInS4")->stopAllActions();
    placeHero(44, "ShotBoxPoint");
    engine::Node* muzzle = UIHelper::getChild(node("AlienPatrol111"), "AlienABulletX");
    const engine::Vec2 start = stage->convertToNodeSpace(muzzle->getParent()->convertToWorldSpace(muzzle->getPosition()));
    const engine::Vec2 end = stage->convertToNodeSpace(hero()->getParent()->convertToWorldSpace(hero()->getPosition()));
    ASSERT_NE(start.y, end.y) << "the hero stands lower than the gun";
    fire("AlienAShootStartCallBack");
    ASSERT_EQ(bullets().size(), 1u);
    engine::Sprite* bullet = bullets().front();
    EXPECT_FLOAT_EQ(bullet->getPositionX(), start.x);
    const double flight = start.distance(end) / 500;
    ASSERT_TRUE(harness().wait(flight - 0.1)) << harness().getFailure();
    EXPECT_TRUE(bullet->isVisible());
    EXPECT_NE(stage->probe().heroAnimation, "ZarboBeshot");
    ASSERT_TRUE(harness().wait(0.2)) << harness().getFailure();
    EXPECT_FALSE(bullet->isVisible());
    EXPECT_FLOAT_EQ(bullet->getPositionX(), end.x);
    EXPECT_FLOAT_EQ(bullet->getPositionY(), start.y);
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboBeshot");
}

// The alien not frozen: riding lift 4 up onto his walkway, the hero is
// shot; the first failure's achievement, then the failure layer, once.
TEST_F(Stage19PlayTest, RidingUpToTheWalkwayBeforeTheAlienIsFrozenGetsTheHeroShot)
{
    ASSERT_TRUE(playWalkthroughTo("tap AlienLift5")) << harness().getFailure();
    ASSERT_TRUE(play("until event AlienLift5UpEndCallBack timeout 10\n" +
                     walkthroughBetween("tap TransiferOrgan", "tap AlienLift4") + "tap AlienLift4\nuntil locked timeout 15\n" +
                     UNTIL_FAILURE_LAYER))
        << harness().getFailure();
    EXPECT_FALSE(stepDone("SHOOT_ALIEN"));
    EXPECT_EQ(stage->probe().heroSpace, 42);
    EXPECT_EQ(timesFired("AlienAShootStartCallBack"), 1);
    EXPECT_EQ(failLayers(), 1);
}

TEST_F(Stage19PlayTest, WalkingPastTheChomperGetsTheHeroEaten)
{
    ASSERT_TRUE(playWalkthroughTo("until event AlienLift6UpEndCallBack")) << harness().getFailure();
    ASSERT_TRUE(play(std::string("tap Floor55\nuntil event ZarboBeAteCallBack timeout 10\n") + UNTIL_FAILURE_LAYER))
        << harness().getFailure();
    EXPECT_FALSE(hero()->isVisible());
    EXPECT_EQ(timesFired("ChomperEatEndCallBack"), 1);
    EXPECT_EQ(failLayers(), 1);
}

TEST_F(Stage19PlayTest, ALiftLoopStillPlayingIsStoppedBeforeTheNextStarts)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    fire("LiftMoveStartSoundCallBack");
    fire("LiftMoveStartSoundCallBack");
    EXPECT_EQ(playing("elevator_loop.mp3"), 1);
    fire("LiftMoveEndSoundCallBack");
    EXPECT_EQ(playing("elevator_loop.mp3"), 0);
    EXPECT_EQ(timesPlayed("elevator_loop.mp3"), 2);
}

} // namespace

