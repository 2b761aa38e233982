// Stage 20 played through the harness on the game's packed data: the
// set-up and each way the aliens end the stage.

#include "Stage20PlayFixture.h"

#include "engine/nodes/Sprite.h"

#include <vector>

namespace {

using test::Stage20PlayTest;

// What the player finds in each scene at the start: what play brings later
// is out of reach, a touch on it picking something else, and on show only
// where it already stands in sight; what lies behind a cover stays out of
// reach with the cover out of the way too, until play opens it. The first
// alien walks his patrol.
TEST_F(Stage20PlayTest, AtTheStartWhatPlayBringsLaterTakesNoTouchAndTheAlienIsOnPatrol)
{
    struct Behind {
        const char* id;
        const char* cover;
    };
    const struct {
        int scene;
        std::vector<const char*> inSight;
        std::vector<const char*> outOfSight;
        std::vector<Behind> behind;  // in sight behind the cover
    } scenes[] = {
        {1, {"AlienHook", "Ladder2", "SpaceShipDoorInS1", "SpaceshipCardChecker"}, {}, {{"SpaceShipCard", "Cabinet"}}},
        {2, {}, {}, {{"AlienClothes1", "WardrobeDoor"}, {"AlienClothes2", "WardrobeDoor"}, {"AlienKey", "WardrobeDoor"}}},
        {3, {"AgravityButton", "SignToScene5", "SignToScene6"}, {}, {{"DrivingDoorButton", "DrivingDoorLid"}}},
        {4,
         {"SLadder2042"},
         {},
         {{"Screwdriver_20", "Spaceshipcase1"}, {"SpaceshipCaseKey", "SpaceshipBed_1"}, {"Lens", "SpaceshipBed_2"}}},
        {5, {"Crystal", "Wrench_1"}, {"Sheet", "PrintedPaper"}, {}},
    };
    ASSERT_TRUE(settle()) << harness().getFailure();
    EXPECT_GT(node("S1AlienPatrolNode")->getNumberOfRunningActions(), 0u);
    for (const auto& s : scenes) {
        SCOPED_TRACE(testing::Message() << "scene " << s.scene);
        if (stage->probe().curScene != s.scene)
            stage->chgScene(s.scene);
        harness().advanceFrame();
        expectOutOfReach(s.inSight, s.outOfSight);
        for (const Behind& b : s.behind) {
            SCOPED_TRACE(b.id);
            ASSERT_NE(object(b.id), nullptr);
            EXPECT_TRUE(NodeQuery::isOnShow(object(b.id)->obj.node));
            EXPECT_FALSE(reachable(b.id));
            SceneObj* cover = object(b.cover);
            ASSERT_NE(cover, nullptr);
            const bool covering = cover->touchable;
            cover->touchable = false;
            EXPECT_FALSE(reachable(b.id)) << "with " << b.cover << " out of the way";
            cover->touchable = covering;
        }
    }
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
