// Stage 24 through the harness: the guard of the street, the wall gun and
// the light trap of the lab, and the electrified table of the vault. A
// scene is entered by the stage's own scene change and the props are put
// into the inventory through the model.

#include "Stage24PlayFixture.h"

namespace {

// The tests share one pattern: each row of a case table starts a fresh stage, acts through a short
// script and then checks either a death or survival. The two helpers hold those endings. The fatal
// helper is called inside ASSERT_NO_FATAL_FAILURE, because a failed ASSERT leaves only the helper
// itself.
class Stage24WatchTest : public test::Stage24PlayTest {
protected:
    // The failure layer follows the death's last event, and only one opens.
    void expectOneFailureLayerAfter(const std::string& event)
    {
        ASSERT_TRUE(play("until event " + event + " timeout 10\n" + TO_THE_FAILURE_LAYER)) << harness().getFailure();
        EXPECT_EQ(nodesNamed("LayerGameFail"), 1);
    }
    // The lock is checked as well as the layer: a death locks the stage first and opens the layer
    // later, so the layer alone would miss a death still under way.
    void expectAlive()
    {
        EXPECT_FALSE(stage->isLock());
        EXPECT_EQ(nodesNamed("LayerGameFail"), 0);
    }
};

TEST_F(Stage24WatchTest, TheGuardCatchesTheHeroRightOfTheCarUntilHeWearsTheHat)
{
    // The second row differs from the first in place only, the third in the hat only, so each
    // condition is tested by itself.
    const struct {
        const char* tap;
        bool hatOn;
        bool caught;
    } cases[] = {
        {"Ground10East", false, true},
        {"Ground10West right", false, false},
        {"Ground10East", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tap) + (c.hatOn ? " with the hat" : ""));
        // Each row needs a new stage: the first row ends with a failure layer, which expectAlive
        // would find in the next.
        ASSERT_NO_FATAL_FAILURE(SetUp());
        if (c.hatOn)
            stage->doneStep("USE_HAT_PROP");
        ASSERT_TRUE(play(std::string("tap ") + c.tap + (c.caught ? "\nuntil locked timeout 6" : "\nwait 5")))
            << harness().getFailure();
        const float car = node("Scene1LeftCar")->getPositionX();
        if (!c.caught) {
            expectAlive();
            // Shows that the walk happened: without the hat he must have stayed left of the car,
            // with it he must have passed it.
            EXPECT_EQ(hero()->getPositionX() > car, c.hatOn);
            continue;
        }
        EXPECT_TRUE(stage->isLock());
        EXPECT_EQ(timesPlayed("robot_say.mp3"), 1);
        EXPECT_EQ(hero()->getScaleX(), -1);
        ASSERT_NO_FATAL_FAILURE(expectOneFailureLayerAfter("FightCallBack"));
        // The guard ran at the hero and left the street.
        EXPECT_EQ(nodesNamed("GuardNode"), 0);
    }
}

TEST_F(Stage24WatchTest, TheWallGunFiresOnlyLeftOfItsLineBeforeTheRobotDrawsItsFire)
{
    const struct {
        const char* tap;
        bool robotShot;
        bool fires;
    } cases[] = {
        {"Ground33 left", false, true},
        {"Ground33 right", false, false},
        {"Ground33 left", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tap) + (c.robotShot ? " after the robot" : ""));
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(enterScene(3, "Start_3_1"));
        putHero(33, "TP32To33PT");
        // The step is marked before the tap, so it already holds when the walk brings him to the
        // line.
        if (c.robotShot)
            stage->doneStep("IN_UPSTAIRS_USE_HANDSET_PROP");
        ASSERT_TRUE(play(std::string("tap ") + c.tap + (c.fires ? "\nuntil locked timeout 6" : "\nwait 6")))
            << harness().getFailure();
        const float line = node("Scene3ZaboBeKillPost")->getPositionX();
        if (!c.fires) {
            expectAlive();
            EXPECT_EQ(timesFired("GunKillOverCallBack"), 0);
            // The row without the robot ends right of the line; the row after it ends left, where
            // the gun would otherwise have fired.
            EXPECT_EQ(hero()->getPositionX() < line, c.robotShot);
            continue;
        }
        EXPECT_EQ(hero()->getScaleX(), 1);
        ASSERT_TRUE(play("until event GunKillOverCallBack timeout 5")) << harness().getFailure();
        EXPECT_EQ(hero()->actionName, "ZarboBeshot");
        ASSERT_NO_FATAL_FAILURE(expectOneFailureLayerAfter("ZarboBeshotEndCallBack"));
    }
}

TEST_F(Stage24WatchTest, TheLightTrapGoesOffOnceShutsTheDoorAndGivesTouchBack)
{
    ASSERT_NO_FATAL_FAILURE(enterScene(3, "Start_3_1"));
    ASSERT_TRUE(play("tap Ground30 right\nuntil event LightOverCallBack timeout 10")) << harness().getFailure();
    // Touch is off but the stage is not locked, which tells the trap from a death.
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_FALSE(stage->isLock());
    EXPECT_EQ(hero()->getScaleX(), -1);
    EXPECT_FALSE(object("DoorIn3Down")->touchable);
    EXPECT_TRUE(object("DoorIn3Down")->obj.node->isVisible());
    ASSERT_TRUE(play("until event DoorOpenFloor1OverCallBack timeout 5")) << harness().getFailure();
    EXPECT_EQ(timesPlayed("metal_door_open.mp3"), 1);
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(bubble(), text("TID_S_05_04_ROBOT_MSG"));

    // Back over the line and across it again: nothing more.
    ASSERT_TRUE(play("tap Ground30 left\nwait 4\ntap Ground30 right\nwait 5")) << harness().getFailure();
    // Without this check a hero who never crossed again would also leave the count at one.
    EXPECT_GT(hero()->getPositionX(), node("Scene3DoLightPost")->getPositionX());
    EXPECT_EQ(timesFired("LightOverCallBack"), 1);
    expectAlive();
}

TEST_F(Stage24WatchTest, TheTableTouchedWithTheGunSendsTheHeroToTheStandAnythingElseKillsHim)
{
    const struct {
        const char* selected;
        bool dies;
    } cases[] = {{"Gun", false}, {"Handset", true}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("selected: ") + c.selected);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_NO_FATAL_FAILURE(enterScene(4, "Start_4_3"));
        stage->setObj("MiddleTable", true, true);
        // Both props are given in every row and only the flag differs; for the empty name it is
        // false for both.
        giveProp("Gun", std::string(c.selected) == "Gun");
        giveProp("Handset", std::string(c.selected) == "Handset");
        ASSERT_TRUE(harness().tap("MiddleTable")) << harness().getFailure();
        if (!c.dies) {
            EXPECT_FALSE(stage->isTouchEnable());
            ASSERT_TRUE(play("wait 5")) << harness().getFailure();
            EXPECT_NEAR(hero()->getPositionX(), node("ShootTableZarbo")->getPositionX(), 1);
            EXPECT_EQ(timesPlayed("electricityair_spawn.mp3"), 0);
            expectAlive();
            continue;
        }
        // At 60 frames a second this allows ten seconds for the walk; the assertion below catches
        // a loop that ran out.
        for (int frame = 0; frame < 600 && hero()->actionName != "ZarboTouch"; ++frame)
            harness().advanceFrame();
        ASSERT_EQ(hero()->actionName, "ZarboTouch");
        const double arrived = now();
        EXPECT_FALSE(stage->isTouchEnable());
        for (int frame = 0; frame < 120 && timesPlayed("electricityair_spawn.mp3") == 0; ++frame)
            harness().advanceFrame();
        // Both moments are seen only at whole frames, hence the tolerance of one and a half
        // frames: 0.575 to 0.625 seconds passes. If the sound never plays, the loop ends after
        // about two seconds and this fails.
        EXPECT_NEAR(now() - arrived, 0.6, 1.5 / 60);
        EXPECT_EQ(hero()->actionName, "ZarboElectricDead");
        ASSERT_NO_FATAL_FAILURE(expectOneFailureLayerAfter("ZarboElectricDeadOverCallBack"));
    }
}

} // namespace
