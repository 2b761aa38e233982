// Stage 13's house played through the harness on the game's packed data:
// the boy who sees the hero and his dog, the candies and the cabinet, the
// rice and the glued rice for the parrot, and the parrot that wakes the man.

#include "Stage13PlayFixture.h"

#include "foundation/TextMgr.h"
#include "stage/Actor.h"

namespace {

using test::Stage13PlayTest;

// From the shelf down to the floor: over the statue onto the cabinet, then
// down the cabinet (the rice is on the floor).
const char* const kDownToTheFloor = "tap Rice\nuntil event JumpShelfEndCallBack timeout 10\n"
                                    "tap Rice\nuntil event DownCabinetEndCallBack timeout 10\n";

TEST_F(Stage13PlayTest, ThePassingHeroScaresTheBoyAndHisDogEndsTheStageOnce)
{
    ASSERT_TRUE(play(walkthroughTo("until event ManInBedCallBack"))) << harness().getFailure();
    // The man hung his clothes in the wardrobe on his way to bed: the door to
    // it is still shut, so the hero keeps his own.
    EXPECT_EQ(timesFired("WardrobewOpenEndCallBack"), 1);
    EXPECT_FALSE(stepDone("CHANGE_CLOTHE"));
    EXPECT_EQ(stage->getActor()->getSkinName(), "Zarbo");
    EXPECT_TRUE(stage->isTouchEnable());

    ASSERT_TRUE(play("tap Book\nuntil locked timeout 10")) << harness().getFailure();
    EXPECT_GE(stage->probe().heroPosition.x, node("FightPoint2")->getPositionX());
    EXPECT_FALSE(stage->isTouchEnable());
    ASSERT_TRUE(play("until event BoyScaredEndCallBack timeout 5\nwait 0.05")) << harness().getFailure();
    EXPECT_TRUE(isRunning("DogChaseNode"));
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboSurprised");
    expectOneFightToTheFailureLayer("the boy's dog");
    EXPECT_EQ(nodesNamed("DogChaseNode"), 0);
}

TEST_F(Stage13PlayTest, ComingDownTheCabinetBeforeTheBoyIsGoneScaresHim)
{
    const struct {
        const char* what;
        std::string script;  // up to the end of the climb down
        bool scared;
    } cases[] = {
        {"no candy yet", walkthroughTo("until event ClimbCabinetEndCallBack") +
                             "tap Space20\nuntil event DownCabinetEndCallBack timeout 10\n",
         false},
        {"one candy", walkthroughTo("until event PickCandyRightEndCallBack") + kDownToTheFloor, true},
        {"two candies", walkthroughTo("until event PickCandyLeftEndCallBack") + kDownToTheFloor, true},
        {"three candies", walkthroughTo("until step USE_CANDY") + kDownToTheFloor, false},
    };
    for (const auto& c : cases) {
        enterStage();
        ASSERT_TRUE(play(c.script + "wait 0.5")) << c.what << ": " << harness().getFailure();
        EXPECT_EQ(stage->probe().heroSpace, 20) << c.what;
        EXPECT_TRUE(stage->getActor()->isVisible()) << c.what;
        EXPECT_EQ(stage->isTouchEnable(), !c.scared) << c.what;
        if (!c.scared) {
            ASSERT_TRUE(play("wait 3")) << c.what << ": " << harness().getFailure();
            EXPECT_EQ(timesFired("BoyScaredEndCallBack"), 0) << c.what;
            EXPECT_FALSE(stage->isLock()) << c.what;
            continue;
        }
        ASSERT_TRUE(play("until event BoyScaredEndCallBack timeout 5\nwait 0.05")) << c.what << ": "
                                                                                 << harness().getFailure();
        EXPECT_TRUE(isRunning("DogChaseNode")) << c.what;
        expectOneFightToTheFailureLayer(c.what);
    }
}

TEST_F(Stage13PlayTest, TheFirstTwoCandiesAreOnlyPutAwayAndTheThirdIsGone)
{
    const struct {
        const char* upTo;
        bool candyLeft;
        bool readingBoyTouchable;
        bool standingBoyTouchable;
    } throws[] = {
        {"until step PICK_CANDY", true, true, false},
        {"until event PickCandyRightEndCallBack", true, false, true},
        {"until event PickCandyLeftEndCallBack", true, false, true},
        {"until step USE_CANDY", false, false, false},
    };
    for (const auto& t : throws) {
        enterStage();
        ASSERT_TRUE(play(walkthroughTo(t.upTo))) << t.upTo << ": " << harness().getFailure();
        EXPECT_EQ(hasProp("Candy"), t.candyLeft) << t.upTo;
        for (const auto& item : stage->probe().inventory)
            EXPECT_FALSE(item.selected) << t.upTo << ", " << item.id;
        EXPECT_EQ(object("GreekBoyReading")->touchable, t.readingBoyTouchable) << t.upTo;
        EXPECT_EQ(object("GreekBoyBreathe")->touchable, t.standingBoyTouchable) << t.upTo;
        EXPECT_EQ(stage->probe().heroSpace, 25) << t.upTo;
    }
    // Gone after the third: the watch of the house is over.
    EXPECT_FALSE(node("BoyStandPic")->isVisible());
    ASSERT_TRUE(play(std::string(kDownToTheFloor) + "tap Book\nwait 6")) << harness().getFailure();
    EXPECT_FALSE(stage->isLock());
}

TEST_F(Stage13PlayTest, PlainRiceIsEatenAndTheSackGivesMoreWhileGluedRiceShutsTheParrot)
{
    ASSERT_TRUE(play(walkthroughTo("until step PICK_RICE") + "tap Rice")) << harness().getFailure();
    EXPECT_EQ(nextWords(), TextMgr::VALUE("TID_S_03_03_RICE_MSG"));
    ASSERT_TRUE(play("select Rice\ntap Parrot\nuntil event ParrotEatEndCallBack timeout 10")) << harness().getFailure();
    EXPECT_FALSE(stepDone("FEED_PARROT"));
    EXPECT_FALSE(hasProp("Rice"));
    EXPECT_TRUE(object("Parrot")->touchable);
    EXPECT_TRUE(stage->getActor()->isVisible());
    EXPECT_TRUE(stage->isTouchEnable());
    ASSERT_TRUE(play("tap Rice\nwait 2")) << harness().getFailure();
    EXPECT_TRUE(hasProp("Rice"));

    // Glued, it marks the step as soon as the hero is at the parrot, before
    // he feeds it.
    ASSERT_TRUE(play("tap Glue\nuntil step PICK_GLUE timeout 10\nwait 1\nselect Glue\nselect Rice\n"
                     "select Glue_Rice\ntap Parrot\nuntil step FEED_PARROT timeout 10"))
        << harness().getFailure();
    EXPECT_TRUE(hasProp("Glue_Rice"));
    EXPECT_TRUE(stage->getActor()->isVisible());
    EXPECT_FALSE(object("Parrot")->touchable);
    ASSERT_TRUE(play("until event ParrotEatEndCallBack timeout 10")) << harness().getFailure();
    EXPECT_FALSE(hasProp("Glue_Rice"));
    EXPECT_EQ(timesFired("ParrotEatEndCallBack"), 2);
}

TEST_F(Stage13PlayTest, TheParrotNotFedWakesTheManAndTheHeroLosesInHisOwnClothes)
{
    const std::vector<std::string> feeding = {"select Glue", "select Rice", "tap Parrot", "until step FEED_PARROT",
                                              "until event ParrotEatEndCallBack"};
    ASSERT_TRUE(play(walkthroughTo("until event OpenDoor2EndCallBack", feeding) + "tap WardrobeDoor\n"
                                                                        "until event ManWakeUpStartCallBack timeout 15"))
        << harness().getFailure();
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_EQ(stage->getActor()->getScaleX(), -1);
    ASSERT_TRUE(play("until event ManSurprisedEndCallBack timeout 5")) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboSurprised");
    ASSERT_TRUE(play("until event ManRunEndCallBack timeout 5")) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboFight");
    expectOneFightToTheFailureLayer("the man");
    EXPECT_FALSE(stepDone("CHANGE_CLOTHE"));
    EXPECT_EQ(stage->getActor()->getSkinName(), "Zarbo");
}

} // namespace
