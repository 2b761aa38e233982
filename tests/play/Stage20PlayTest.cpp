// Stage 20 played through the harness on the game's packed data: the
// set-up and each way the aliens end the stage.

#include "Stage20PlayFixture.h"

#include "engine/nodes/Sprite.h"

namespace {

using test::Stage20PlayTest;

TEST_F(Stage20PlayTest, TheSetUpLeavesItsObjectsUntouchableAndTheAlienOnPatrol)
{
    const struct {
        const char* id;
        bool shown;
    } objects[] = {
        {"AlienHook", true},        {"Ladder2", true},           {"SpaceShipDoorInS1", true}, {"SpaceshipCardChecker", true},
        {"AlienClothes1", true},    {"AlienClothes2", true},     {"SpaceShipCard", true},     {"AlienKey", true},
        {"AgravityButton", true},   {"DrivingDoorButton", true}, {"Sheet", false},            {"PrintedPaper", false},
        {"Screwdriver_20", true},   {"SpaceshipCaseKey", true},  {"Lens", true},              {"SLadder2042", true},
        {"SignToScene5", true},     {"SignToScene6", true},      {"Crystal", true},           {"Wrench_1", true},
    };
    for (const auto& entry : objects) {
        SCOPED_TRACE(entry.id);
        ASSERT_NE(object(entry.id), nullptr);
        EXPECT_FALSE(touchable(entry.id));
        EXPECT_EQ(object(entry.id)->obj.node->isVisible(), entry.shown);
    }
    EXPECT_GT(node("S1AlienPatrolNode")->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(stage->getSelectPlanetNums(), Stage20::NO_PLANET);
    EXPECT_EQ(stage->getWrenchCount(), 0);
}

// The scene-1 alien turns and fires at the top of ladder 1 until he has
// fallen; the bullet hides where it hits and the failure layer opens once.
TEST_F(Stage20PlayTest, TheFirstAlienShootsTheHeroAtTheTopOfLadderOne)
{
    ASSERT_TRUE(settle());
    ASSERT_TRUE(play("tap Ladder1\nuntil event AlienAShootStartCallBack timeout 10\n"));
    EXPECT_TRUE(stage->isLock());
    EXPECT_EQ(heroSpace(), 11);
    EXPECT_EQ(node("S1AlienPatrol")->getScaleX(), 1);
    EXPECT_EQ(node("S1AlienPatrolNode")->getNumberOfRunningActions(), 0u);
    ASSERT_TRUE(play("wait 0.9"));
    EXPECT_EQ(hero()->actionName, "ZarboBeshot");
    EXPECT_FALSE(stage->probe().heroAnimation.empty());
    ASSERT_TRUE(play(TO_THE_FAILURE_LAYER));
    EXPECT_EQ(failLayers(), 1);
}

// The radio sends the alien up his lift to look round: at the top he shoots
// the hero unless he hides in space 24, who gets his touch back once the
// alien is down again.
TEST_F(Stage20PlayTest, TheSecondAlienAtTheTopOfHisLiftShootsUnlessTheHeroHides)
{
    for (const int space : {24, 23}) {
        SCOPED_TRACE(space);
        enterStage();
        ASSERT_TRUE(settle());
        placeHero(2, space, space == 24 ? "TP23To24PT" : "ShootPTInS2");
        stage->coordinateCompleted();
        ASSERT_TRUE(play("until event AlienLift20_1UpEndCallBack timeout 5"));
        if (space == 24) {
            EXPECT_FALSE(stage->isTouchEnable());
            EXPECT_FALSE(stage->isLock());
            ASSERT_TRUE(play("until event AlienCheckEndCallBack timeout 10"));
            EXPECT_TRUE(stage->isTouchEnable());
            EXPECT_EQ(failLayers(), 0);
            continue;
        }
        EXPECT_TRUE(stage->isLock());
        ASSERT_TRUE(play(std::string("until event AlienAShootStartCallBack timeout 5\nwait 0.5\n") +
                         TO_THE_FAILURE_LAYER));
        EXPECT_EQ(failLayers(), 1);
        EXPECT_EQ(timesFired("AlienCheckEndCallBack"), 0);
    }
}

// The alien watches the TV once it is on and the far room before: the hero
// crawling towards where he looks is charged; the other way is free.
TEST_F(Stage20PlayTest, TheSecondAlienChargesTheHeroCrawlingTowardsWhereHeLooks)
{
    const struct {
        bool tvOn;
        const char* teleporter;
        bool charged;
    } cases[] = {
        {false, "TP21To22", true},
        {false, "TP21To20", false},
        {true, "TP21To20", true},
        {true, "TP21To22", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.teleporter) + (c.tvOn ? " with the TV on" : " with the TV off"));
        enterStage();
        ASSERT_TRUE(settle());
        placeHero(2, 20, "Start_2_1");
        ASSERT_TRUE(play("tap TP20To21\nwait 2\n"));
        ASSERT_EQ(heroSpace(), 21);
        if (c.tvOn) {
            ASSERT_TRUE(play("tap Controller\nuntil event ZarboCrawlTouchEndCallBack timeout 20\nwait 0.5\n"));
        }
        const std::string tap = std::string("tap ") + c.teleporter + "\n";
        if (!c.charged) {
            // The crawl to the teleporter's far side takes its time.
            ASSERT_TRUE(play(tap + "wait 10\n")) << harness().getFailure();
            EXPECT_FALSE(stage->isLock());
            EXPECT_EQ(failLayers(), 0);
            continue;
        }
        ASSERT_TRUE(play(tap + "until locked timeout 15\n" + TO_THE_FAILURE_LAYER)) << harness().getFailure();
        EXPECT_FALSE(node("S2Alien")->isVisible());
        EXPECT_EQ(timesFired("FightCallBack"), 1);
        EXPECT_EQ(failLayers(), 1);
    }
}

} // namespace
