// Stage 2 played through the harness on the game's own packed data: the
// quay's guards and their catches, the barrels, the hold's stairs and its
// captain, the deck's switches and the springboard, and the ending.

#include "GameStagePlayFixture.h"

#include "stages/chapter1/Stage2.h"

namespace {

constexpr const char* kSuccessLayer = "LayerGameSuccess";

class Stage2PlayTest : public test::GameStagePlayTest<Stage2> {
protected:
    Stage2PlayTest() : GameStagePlayTest(2) {}

    int heroZ() const { return hero()->getLocalZOrder(); }
    int zBelow(const std::string& name) const { return node(name)->getLocalZOrder() - 1; }

    // The hero out on the quay, in full view, while both guards look away.
    void walkOntoTheQuayInAFreeWindow()
    {
        ASSERT_TRUE(harness().untilEvent("CarryRightCallBack", 10)) << harness().getFailure();
        ASSERT_TRUE(harness().tap("QuaySpace")) << harness().getFailure();
        ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
        ASSERT_EQ(heroSpace(), 1);
        ASSERT_FALSE(stage->isLock()) << "caught by a guard looking away";
    }

    // After a catch: the captain and the patrol both reach the hero and
    // set him fighting, and the failure layer opens once (behind the first
    // failure's achievement, which the player closes).
    void expectOneFailureWithBothGuardsArrived(const std::string& patrolGroup)
    {
        ASSERT_NO_FATAL_FAILURE(expectFirstFailureAchievement());
        EXPECT_FALSE(node("CaptainBreathingNode")->isVisible()) << "the captain never reached the hero";
        EXPECT_EQ(node(patrolGroup)->getChildrenCount(), 0u) << "the patrol never reached the hero";
        EXPECT_EQ(timesFired("FightCallBack"), 2);
        ASSERT_NO_FATAL_FAILURE(expectOneFailureLayer());
    }
    void expectFirstFailureAchievement()
    {
        ASSERT_TRUE(harness().untilLayer("LayerShowAchievement", 10)) << harness().getFailure();
        ASSERT_TRUE(harness().wait(2.5)) << harness().getFailure();
    }
    void expectOneFailureLayer()
    {
        ASSERT_TRUE(harness().tapWidget("CloseBT")) << harness().getFailure();
        ASSERT_TRUE(harness().untilLayer("LayerGameFail", 2)) << harness().getFailure();
        EXPECT_EQ(failLayers(), 1);
    }
};

TEST_F(Stage2PlayTest, TheWalkthroughIsWonTwoSecondsAfterTheCaptainCursesFromTheDeck)
{
    ASSERT_TRUE(playWalkthroughThrough("until event CaptainShipToAbuseCallBack")) << harness().getFailure();
    const double cursed = now();
    EXPECT_FALSE(stage->isLock());
    ASSERT_TRUE(harness().untilLayer(kSuccessLayer, 5)) << harness().getFailure();
    EXPECT_NEAR(now() - cursed, 2.0, 2.5 / 60);
    EXPECT_TRUE(stage->isLock());
    EXPECT_EQ(failLayers(), 0);
    // The ship is gone off the left edge, the hero stays on the quay.
    EXPECT_LT(node("Ship")->getPositionX(), -1000);
    EXPECT_EQ(hero()->getParent(), node("RootPanel"));
    EXPECT_EQ(heroZ(), zBelow("WaterRailing"));
}

TEST_F(Stage2PlayTest, AGuardLookingAwayLetsTheHeroBeAndCatchesHimTheFrameAfterHisTurn)
{
    ASSERT_NO_FATAL_FAILURE(walkOntoTheQuayInAFreeWindow());
    ASSERT_TRUE(harness().untilEvent("CarryLeftCallBack", 10)) << harness().getFailure();
    ASSERT_TRUE(harness().untilLocked(2.0 / 60)) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboSurprised");
    // Pipe's free window ended with his shift: Cyclopia came on patrol.
    ASSERT_NO_FATAL_FAILURE(expectOneFailureWithBothGuardsArrived("CyclopiaCarryNode"));
}

TEST_F(Stage2PlayTest, EitherGuardFacingTheHeroCatchesHimAndTheOtherJoins)
{
    struct Case {
        const char* what;
        // The carry shift the catch happens in: Pipe's first or Cyclopia's.
        bool cyclopiaOnPatrol;
        const char* turning;
        const char* patrolGroup;
    };
    const Case cases[] = {
        {"the captain turns", false, "CaptainBreathingNode", "PipeNode"},
        {"Pipe turns", false, "Pipe1", "PipeNode"},
        {"Cyclopia turns on her shift", true, "Cyclopia1", "CyclopiaCarryNode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterStage();
        if (c.cyclopiaOnPatrol) {
            ASSERT_TRUE(harness().untilEvent("PipeCarryEndCallBack", 15)) << harness().getFailure();
        }
        ASSERT_NO_FATAL_FAILURE(walkOntoTheQuayInAFreeWindow());
        node(c.turning)->setScaleX(1);
        ASSERT_TRUE(harness().untilLocked(2.0 / 60)) << harness().getFailure();
        ASSERT_NO_FATAL_FAILURE(expectOneFailureWithBothGuardsArrived(c.patrolGroup));
    }
}

TEST_F(Stage2PlayTest, OffShiftThePirateWhoLooksAtTheHeroDoesNotCatchHim)
{
    ASSERT_NO_FATAL_FAILURE(walkOntoTheQuayInAFreeWindow());
    // Pipe's shift: Cyclopia waits off to the right and is no patrol.
    node("Cyclopia1")->setScaleX(1);
    ASSERT_TRUE(harness().wait(0.5)) << harness().getFailure();
    EXPECT_FALSE(stage->isLock());
}

TEST_F(Stage2PlayTest, InTheQuayBarrelTheHeroIsSafeUntilATouchTakesHimOut)
{
    ASSERT_TRUE(harness().untilEvent("CarryRightCallBack", 10)) << harness().getFailure();
    ASSERT_TRUE(harness().tap("BarrelEscapeDown")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(3)) << harness().getFailure();
    ASSERT_EQ(heroZ(), zBelow("BarrelEscapeDown"));
    // A whole watched window, and both guards turned to him on top.
    ASSERT_TRUE(harness().untilEvent("CarryLeftCallBack", 10)) << harness().getFailure();
    node("CaptainBreathingNode")->setScaleX(1);
    node("Cyclopia1")->setScaleX(1);
    ASSERT_TRUE(harness().wait(4)) << harness().getFailure();
    EXPECT_FALSE(stage->isLock());

    // The same barrel again: out, behind the quay's railing.
    ASSERT_TRUE(harness().untilEvent("CarryRightCallBack", 10)) << harness().getFailure();
    ASSERT_TRUE(harness().tap("BarrelEscapeDown")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(1)) << harness().getFailure();
    EXPECT_EQ(heroZ(), zBelow("WaterRailing"));

    // Hidden again, a touch on the door takes him out and walks him in.
    ASSERT_TRUE(harness().tap("BarrelEscapeDown")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(1)) << harness().getFailure();
    ASSERT_EQ(heroZ(), zBelow("BarrelEscapeDown"));
    ASSERT_TRUE(harness().tap("DoorOutside")) << harness().getFailure();
    ASSERT_TRUE(harness().untilScene(2, 5)) << harness().getFailure();
    EXPECT_TRUE(stepDone("IN_BOARD"));
}

TEST_F(Stage2PlayTest, TheStairsDownLeadOnDownOnlyFromTheGalleryAndTheFireClosesTheWayBackUp)
{
    ASSERT_TRUE(playWalkthroughThrough("until step PICK_UP_CANDLE")) << harness().getFailure();
    ASSERT_EQ(heroSpace(), 4);
    ASSERT_TRUE(harness().tap("StairsDown")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(6)) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 3) << "from the gallery the stairs lead down";

    ASSERT_TRUE(harness().tap("StairsDown")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(4)) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 4) << "from below the walk ends at the stairs";

    ASSERT_TRUE(harness().select("Candle")) << harness().getFailure();
    ASSERT_TRUE(harness().tap("HayStack")) << harness().getFailure();
    ASSERT_TRUE(harness().untilStep("USE_CANDLE", 10)) << harness().getFailure();
    ASSERT_TRUE(harness().wait(1)) << harness().getFailure();
    ASSERT_TRUE(harness().tap("StairsDown")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(4)) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 3) << "the fire blocks the stairs up";
    EXPECT_FALSE(stage->isLock());
}

TEST_F(Stage2PlayTest, LingeringInTheHoldTheCaptainComesDownAndCatchesTheHero)
{
    ASSERT_TRUE(playWalkthroughThrough("until step PICK_UP_CANDLE")) << harness().getFailure();
    ASSERT_TRUE(harness().untilEvent("CaptainDownCallBack", 50)) << harness().getFailure();
    EXPECT_TRUE(stage->isLock());
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboSurprised");
    ASSERT_NO_FATAL_FAILURE(expectFirstFailureAchievement());
    EXPECT_FALSE(node("CaptainCatchNode2")->isVisible()) << "the captain never reached the hero";
    ASSERT_NO_FATAL_FAILURE(expectOneFailureLayer());
}

TEST_F(Stage2PlayTest, OnDeckTheSwitchesActOnceTheCapstanTurnsEveryTimeAndTheBoardWaitsForBoth)
{
    ASSERT_TRUE(playWalkthroughThrough("until event CaptainSurprisedEndCallBack")) << harness().getFailure();
    ASSERT_EQ(heroSpace(), 2);
    EXPECT_EQ(hero()->getParent(), node("Ship"));
    const int turns = timesFired("CarryLeftCallBack") + timesFired("CarryRightCallBack");

    // Before the sails and the anchor the springboard only shows its text.
    ASSERT_TRUE(harness().tap("SpringBoardID")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(4)) << harness().getFailure();
    EXPECT_FALSE(node("JumpToBoardNode")->isVisible());
    EXPECT_TRUE(hero()->isVisible());

    engine::Node* capstan = node("Turntable");
    for (float turned : {60.0f, 120.0f}) {
        ASSERT_TRUE(harness().tap("Turntable")) << harness().getFailure();
        ASSERT_TRUE(harness().wait(5)) << harness().getFailure();
        EXPECT_FLOAT_EQ(capstan->getRotation(), turned);
    }

    // From the deck's barrel a touch on the lever takes him out and on.
    ASSERT_TRUE(harness().tap("BarrelEscapeUp")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(3)) << harness().getFailure();
    ASSERT_EQ(heroZ(), zBelow("BarrelEscapeUp"));
    ASSERT_TRUE(harness().tap("Switch")) << harness().getFailure();
    EXPECT_EQ(heroZ(), zBelow("Scene1UpRailing"));
    ASSERT_TRUE(harness().untilStep("LET_DOWN_SAILS", 5)) << harness().getFailure();
    ASSERT_TRUE(harness().tap("AnchorSwitch")) << harness().getFailure();
    ASSERT_TRUE(harness().untilStep("SHIP_ANCHOR", 5)) << harness().getFailure();
    for (const char* id : {"Switch", "AnchorSwitch"})
        EXPECT_FALSE(object(id)->touchable) << id << " acts once";
    EXPECT_EQ(object("SpringBoardID")->obj.Intro, "");

    // The pirates ran into the hull, and no carry goes on to turn anyone
    // towards the quay the hero jumps down to.
    for (const char* pirate : {"CaptainBreathingNode", "Pipe1", "ScarfSleepNode"})
        EXPECT_FALSE(node(pirate)->isVisible()) << pirate;
    EXPECT_EQ(timesFired("CarryLeftCallBack") + timesFired("CarryRightCallBack"), turns);

    // Hidden in the barrel, a touch on the board only takes him out.
    ASSERT_TRUE(harness().tap("BarrelEscapeUp")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(3)) << harness().getFailure();
    ASSERT_EQ(heroZ(), zBelow("BarrelEscapeUp"));
    ASSERT_TRUE(harness().tap("SpringBoardID")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(4)) << harness().getFailure();
    EXPECT_FALSE(node("JumpToBoardNode")->isVisible());
    EXPECT_EQ(heroZ(), zBelow("Scene1UpRailing"));

    ASSERT_TRUE(harness().tap("SpringBoardID")) << harness().getFailure();
    ASSERT_TRUE(harness().untilEvent("ZarboJumpCallBack", 5)) << harness().getFailure();
    EXPECT_FALSE(hero()->isVisible());
    ASSERT_TRUE(harness().untilLayer(kSuccessLayer, 10)) << harness().getFailure();
}

TEST_F(Stage2PlayTest, UntouchedTheOpeningTextGoesAtFiveSeconds)
{
    DialogueUI* bubble = bubbleUI();
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(harness().wait(4.9)) << harness().getFailure();
    EXPECT_GT(bubble->getOpacity(), 0);
    ASSERT_TRUE(harness().wait(0.2)) << harness().getFailure();
    EXPECT_EQ(bubble->getOpacity(), 0);
}

} // namespace
