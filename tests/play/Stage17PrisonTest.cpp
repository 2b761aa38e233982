// Stage 17's prison (scene 2) played through the harness: the left lift
// before its circuit is repaired, the right lift's first ride down and its
// rides with the hero, the stairs into the cell, the paper, the end door
// before and after the password, and the end of the stage.

#include "Stage17PlayFixture.h"

namespace {

using test::Stage17PlayTest;

TEST_F(Stage17PlayTest, TheLeftLiftWithoutItsCircuitOnlyLetsItsButtonFade)
{
    ASSERT_TRUE(play(walkthroughTo("until event DepartmentIn2RightDownOverCallBack"))) << harness().getFailure();
    const int presses = timesPlayed("button_press.mp3");
    const engine::Vec2 lift = node("LeftLift")->getPosition();
    ASSERT_TRUE(play("tap DepartmentIn2Left")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_04_02_LIFT_BROKEN_MSG"));
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 21);
    EXPECT_FALSE(lit("DepartmentIn2Left"));
    EXPECT_EQ(timesPlayed("button_press.mp3"), presses);
    EXPECT_EQ(node("LeftLift")->getPosition(), lift);
    EXPECT_TRUE(stage->isTouchEnable());
}

TEST_F(Stage17PlayTest, TheRightLiftComesDownEmptyFirstAndCarriesTheHeroOnceHeHasRiddenItUp)
{
    ASSERT_TRUE(play(walkthroughTo("tap DepartmentIn2Right"))) << harness().getFailure();
    EXPECT_EQ(object("DepartmentIn2Right")->obj.Space, 20);
    EXPECT_FALSE(object("TP20To25")->obj.isTPEnable);
    ASSERT_TRUE(play("until event DepartmentIn2RightDownOverCallBack timeout 15\nwait 0.1")) << harness().getFailure();
    // The hero stays in the hall where he pressed; the lift is in the hall now.
    EXPECT_EQ(heroSpace(), 20);
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_FLOAT_EQ(hero()->getPositionY(), node("Start_2_3")->getPositionY());
    EXPECT_EQ(object("DepartmentIn2Right")->obj.Space, 25);
    EXPECT_EQ(object("UseScene2RLiftPoint")->obj.Space, 25);
    EXPECT_TRUE(object("TP20To25")->obj.isTPEnable);
    EXPECT_TRUE(node("WallIn2")->isVisible());
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_FALSE(stepDone("TAKE_RIGHT_LIFT"));

    // Up with the hero, then down again with him.
    enterStage();
    ASSERT_TRUE(play(walkthroughTo("until event DepartmentIn2RightUpOverCallBack") + "wait 0.1")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 26);
    EXPECT_FALSE(node("WallIn2")->isVisible());
    ASSERT_TRUE(play("tap DepartmentIn2Right\nuntil event DepartmentIn2RightDownOverCallBack timeout 15\nwait 0.1"))
        << harness().getFailure();
    EXPECT_EQ(heroSpace(), 25);
    EXPECT_TRUE(hero()->isVisible());
    engine::Node* place = node("ZarboInRightLiftScene2");
    EXPECT_EQ(hero()->getPosition(), place->getParent()->convertToWorldSpace(place->getPosition()));
    EXPECT_EQ(hero()->getLocalZOrder(), node("Enclosure")->getLocalZOrder() - 1);
    EXPECT_TRUE(node("WallIn2")->isVisible());
    EXPECT_EQ(object("DepartmentIn2Right")->obj.Space, 25);
}

TEST_F(Stage17PlayTest, TheStairsLeadIntoTheCellOnlyWhenTouchedFromTheCorridor)
{
    const struct {
        const char* what;
        const char* from;  // the walkthrough up to this line
        int space;         // where the hero ends
        const char* says;  // what he says on the way, "" for nothing
    } cases[] = {
        {"from the corridor, the cell shut", "until event WallDarkInEndCallBack", 23, "TID_S_04_02_CELL_MSG"},
        {"from the corridor, the cell open", "until event AlienDownCallBack", 24, ""},
        {"from the cell", "tapWidget Scene2PaperCloseBT", 23, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterStage();
        ASSERT_TRUE(play(walkthroughTo(c.from) + "wait 1\ntap StairsIn2")) << harness().getFailure();
        if (*c.says != '\0') {
            EXPECT_EQ(nextWords(), text(c.says));
        }
        ASSERT_TRUE(play("wait 5")) << harness().getFailure();
        EXPECT_EQ(heroSpace(), c.space);
        EXPECT_TRUE(stage->isTouchEnable());
    }
}

TEST_F(Stage17PlayTest, ThePaperOpensAtTheClothesAndKeepsTheStageFromEveryTouch)
{
    ASSERT_TRUE(play(walkthroughTo("until layer LayerEndDoorPaper"))) << harness().getFailure();
    EXPECT_TRUE(stepDone("GET_PAPER"));
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboTouch");
    ASSERT_TRUE(play("tapWidget Scene2PaperCloseBT\nwait 0.1")) << harness().getFailure();
    EXPECT_EQ(findNode("LayerEndDoorPaper"), nullptr);
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);

    // Open again: a touch on the floor is the paper's, not the stage's.
    ASSERT_TRUE(play("tap Clothes\nuntil layer LayerEndDoorPaper timeout 10")) << harness().getFailure();
    EXPECT_FALSE(play("tap Ground24"));
    EXPECT_NE(harness().getFailure().find("PaperShield"), std::string::npos) << harness().getFailure();
}

TEST_F(Stage17PlayTest, TheEndDoorBeforeThePasswordOnlySaysItIsLocked)
{
    ASSERT_TRUE(play(walkthroughTo("until event DepartmentIn2RightUpOverCallBack") + "wait 0.5\ntap EndDoor"))
        << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_04_02_ENDDOOR_MSG"));
    ASSERT_TRUE(play("wait 3")) << harness().getFailure();
    EXPECT_FALSE(stage->isLock());
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_EQ(findNode("LayerGameSuccess"), nullptr);
}

TEST_F(Stage17PlayTest, TheSuccessLayerOpensASecondAfterTheEndingWords)
{
    ASSERT_TRUE(play(walkthroughTo("tap EndDoor") + "until locked timeout 10")) << harness().getFailure();
    EXPECT_FALSE(hero()->isVisible());
    EXPECT_EQ(test::bubbleText(*stage), text("TID_S_04_02_ENDING_MSG"));
    ASSERT_TRUE(play("wait 0.9")) << harness().getFailure();
    EXPECT_FALSE(NodeQuery::isOnShow(findNode("LayerGameSuccess")));
    ASSERT_TRUE(play("until layer LayerGameSuccess timeout 0.3")) << harness().getFailure();
}

} // namespace
