// Stage 13's shop played through the harness on the game's packed data: who
// sees the hero downstairs and when, the chase that follows and its single
// failure, the dog's bark and the woman it calls, the silent butcher, the
// meat fished before, during or without the scolding, the rod tried too
// early, the rod and the duck picked up, and the standing points reached
// with no use waiting.

#include "Stage13PlayFixture.h"

#include "foundation/TextMgr.h"
#include "stage/Actor.h"

namespace {

using test::Stage13PlayTest;

// The walkthrough until the duck has landed; the bell then rings, the woman
// walks to the front door (state 2), takes its handle (3) and opens it (5).
std::string afterTheDuck()
{
    return test::walkthroughUpTo("stage_03_03", "until event ThrowDuckEndCallBack");
}

// Down the stairs from upstairs, then along the floor past the dog toward
// the back door.
const char* const kDownAndPastTheDog = "tap DoorUp\nuntil event ZarboWalkSideEndCallBack timeout 10\n"
                                       "tap ToSecond\nuntil locked timeout 10\n";

TEST_F(Stage13PlayTest, EveryChaseInTheShopEndsInOneFailure)
{
    const struct {
        const char* what;
        std::string script;  // up to the moment the stage locks
        bool bark;           // the dog barks first, and the woman comes 0.5 s later
        const char* chaser;
        bool surprised;      // the hero is startled: his fight fails the stage
    } cases[] = {
        {"past the stove while she cooks", "wait 2\ntap Space10\nuntil locked timeout 10\n", false,
         "WomanCookingNode", true},
        {"past the dog while she cooks", "wait 2\ntap ToSecond\nuntil locked timeout 10\n", true,
         "WomanCookingNode", true},
        {"past the dog after the bell", afterTheDuck() + kDownAndPastTheDog, true, "WomanWalkNode", true},
        {"down while he scolds her",
         afterTheDuck() + "until event OpenDoorEndCallBack timeout 10\ntap DoorUp\nuntil locked timeout 10\n", false,
         "WomanNodNode", true},
        {"down while they walk back",
         walkthroughTo("until step FISH_MEAT") + "tap Space11\nuntil event ButcherAbuseEndCallBack timeout 15\n"
                                        "tap DoorUp\nuntil locked timeout 5\n",
         false, "WomanWalkNode", true},
        {"near the counter once the dog has its meat", walkthroughTo("until event ThrowMeatEndCallBack") +
                                                           "tap Space10\nuntil locked timeout 10\n",
         false, "ButcherBreatheNode1", true},
    };
    for (const auto& c : cases) {
        enterStage();
        ASSERT_TRUE(play(c.script)) << c.what << ": " << harness().getFailure();
        EXPECT_EQ(stage->probe().heroSpace, 10) << c.what;
        EXPECT_EQ(timesPlayed("dog_wang.mp3"), c.bark ? 1 : 0) << c.what;
        if (c.bark) {
            // Nobody runs until the woman answers the bark.
            ASSERT_TRUE(play("wait 0.45")) << c.what << ": " << harness().getFailure();
            EXPECT_FALSE(isRunning(c.chaser)) << c.what;
            ASSERT_TRUE(play("wait 0.1")) << c.what << ": " << harness().getFailure();
        } else {
            ASSERT_TRUE(play("wait 0.05")) << c.what << ": " << harness().getFailure();
        }
        EXPECT_TRUE(isRunning(c.chaser)) << c.what;
        EXPECT_FALSE(stage->isTouchEnable()) << c.what;
        EXPECT_EQ(stage->probe().heroAnimation, c.surprised ? "ZarboSurprised" : "ZarboBreathing") << c.what;
        expectOneFightToTheFailureLayer(c.what);
        // The chaser is gone once he has reached the hero.
        EXPECT_EQ(nodesNamed(c.chaser), 0) << c.what;
    }
}

TEST_F(Stage13PlayTest, WhileHeScoldsHerBothRunAndOnlyTheWomanFights)
{
    ASSERT_TRUE(play(afterTheDuck() + "until event OpenDoorEndCallBack timeout 10\ntap DoorUp\nuntil locked timeout 10\n"
                                      "wait 0.05"))
        << harness().getFailure();
    EXPECT_TRUE(isRunning("ButcherAbuseNode"));
    EXPECT_TRUE(isRunning("WomanNodNode"));
    expectOneFightToTheFailureLayer("the scolding");
    EXPECT_EQ(nodesNamed("ButcherAbuseNode"), 0);
    EXPECT_EQ(nodesNamed("WomanNodNode"), 0);
}

TEST_F(Stage13PlayTest, TheDoorOpeningDuringAChaseSendsTheButcherSilently)
{
    // The dog barks while the woman has the door's handle: she answers from
    // the door, and the door, opening on, sends the butcher too.
    ASSERT_TRUE(play(afterTheDuck() + "tap DoorUp\nuntil event ZarboWalkSideEndCallBack timeout 10\n"
                                      "until event WomenStartOpenDoorCallBack timeout 10\n"
                                      "tap ToSecond\nuntil locked timeout 10\nwait 0.55"))
        << harness().getFailure();
    EXPECT_TRUE(isRunning("WomanTouchNode"));
    EXPECT_FALSE(isRunning("ButcherTouchNode"));
    ASSERT_TRUE(play("until event OpenDoorEndCallBack timeout 5\nwait 0.05")) << harness().getFailure();
    EXPECT_TRUE(isRunning("ButcherTouchNode"));
    // No scolding: she is still running, he never got to the door.
    EXPECT_FALSE(node("ButcherAbuseNode")->isVisible());
    EXPECT_EQ(timesFired("ButcherAbuseEndCallBack"), 0);
    expectOneFightToTheFailureLayer("the door in a chase");
}

TEST_F(Stage13PlayTest, NobodyWatchesUpstairsNorTheHeroInTheCostume)
{
    // Upstairs, left of the stove, through the whole scolding.
    ASSERT_TRUE(play(afterTheDuck() + "until event OpenDoorEndCallBack timeout 10\nwait 4")) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroSpace, 11);
    EXPECT_LT(stage->probe().heroPosition.x, node("LFightPoint1")->getPositionX());
    EXPECT_FALSE(stage->isLock());

    // Downstairs in the costume, left of the butcher's marker.
    enterStage();
    ASSERT_TRUE(play(walkthroughTo("tap ToEnd", {"tap ToEnd"}) + "wait 2")) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroSpace, 10);
    EXPECT_LT(stage->probe().heroPosition.x, node("LFightPoint2")->getPositionX());
    EXPECT_FALSE(stage->isLock());
    EXPECT_EQ(stage->getActor()->getSkinName(), "Greek");
}

TEST_F(Stage13PlayTest, TheMeatFishedBeforeOrDuringTheScoldingSendsThePeopleBack)
{
    const struct {
        const char* what;
        std::string script;
        int abuseEnds;  // times the scolding came to its end
        int backAtTheStove;
    } cases[] = {
        {"fished before it: back when it ends",
         walkthroughTo("until step FISH_MEAT") + "until event ButcherAbuseEndCallBack timeout 15\n"
                                        "until event BackToCookCallBack timeout 5\n",
         1, 1},
        {"fished during it: back at once",
         afterTheDuck() + "until event OpenDoorEndCallBack timeout 10\nselect Rod\ntap Meat\n"
                          "until event FishMeatEndCallBack timeout 5\nuntil event BackToCookCallBack timeout 5\n",
         0, 1},
        {"not fished: the end changes nothing",
         afterTheDuck() + "until event ButcherAbuseEndCallBack timeout 15\nwait 5\n", 1, 0},
    };
    for (const auto& c : cases) {
        enterStage();
        ASSERT_TRUE(play(c.script)) << c.what << ": " << harness().getFailure();
        EXPECT_EQ(timesFired("ButcherAbuseEndCallBack"), c.abuseEnds) << c.what;
        EXPECT_EQ(timesFired("BackToCookCallBack"), c.backAtTheStove) << c.what;
        // Back in her place she cooks; still at the door she apologises.
        EXPECT_EQ(node("WomanCookingNode")->isVisible(), c.backAtTheStove == 1) << c.what;
        EXPECT_EQ(node("WomanNodNode")->isVisible(), c.backAtTheStove == 0) << c.what;
        EXPECT_FALSE(stage->isLock()) << c.what;
    }
}

TEST_F(Stage13PlayTest, TheRodBeforeTheDuckOnlyLooksAndStays)
{
    ASSERT_TRUE(play(walkthroughTo("until step ROD_DUCK") + "wait 1\nselect Rod\ntap Meat")) << harness().getFailure();
    EXPECT_EQ(nextWords(), TextMgr::VALUE("TID_S_03_03_MEAT1_INTRO"));
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_TRUE(hasProp("Rod"));
    EXPECT_TRUE(object("Meat")->touchable);
    EXPECT_TRUE(node("Meat")->isVisible());
    EXPECT_EQ(nodesNamed("layer_zarbo_rod"), 0);
    EXPECT_FALSE(stepDone("FISH_MEAT"));
    // He looked from the spot above the counter, which nobody watches.
    const engine::Node* spot = node("UseUpPropPoint");
    EXPECT_FLOAT_EQ(stage->probe().heroPosition.x, spot->getPositionX());
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    EXPECT_FALSE(stage->isLock());
}

TEST_F(Stage13PlayTest, TheRodAndTheDuckMarkTheirStepOnTheSecondPickUpInEitherOrder)
{
    const std::string upstairs = walkthroughTo("until event CurtainOpenEndCallBack");
    for (const auto& order : {std::make_pair("Rod", "Duck"), std::make_pair("Duck", "Rod")}) {
        enterStage();
        ASSERT_TRUE(play(upstairs + "tap " + order.first + "\nwait 2")) << order.first << ": " << harness().getFailure();
        EXPECT_FALSE(stepDone("ROD_DUCK")) << order.first;
        EXPECT_EQ(timesPlayed("pick_duck.mp3"), std::string(order.first) == "Duck" ? 1 : 0) << order.first;
        ASSERT_TRUE(play(std::string("tap ") + order.second + "\nwait 2")) << order.first << ": " << harness().getFailure();
        EXPECT_TRUE(stepDone("ROD_DUCK")) << order.first;
        EXPECT_EQ(timesPlayed("pick_duck.mp3"), 1) << order.first;
    }
}

TEST_F(Stage13PlayTest, AStandingPointReachedWithNoUseWaitingDoesNothing)
{
    // Nothing in the game leads there but a touch that prepares a use; made
    // touchable here, the points are reached with none prepared.
    const struct {
        const char* point;
        const char* before;
        int space;
    } cases[] = {
        {"UseUpPropPoint", "wait 2\ntap DoorDown\nuntil event ZarboWalkSideEndCallBack timeout 10\n", 11},
        {"UseMeatPoint", "wait 2\n", 10},
    };
    for (const auto& c : cases) {
        enterStage();
        engine::Node* point = node(c.point);
        point->setContentSize(engine::Size(40, 40));
        ASSERT_TRUE(play(std::string(c.before) + "tap " + c.point + "\nwait 3")) << c.point << ": "
                                                                                  << harness().getFailure();
        EXPECT_EQ(stage->probe().heroSpace, c.space) << c.point;
        EXPECT_TRUE(stage->getActor()->isVisible()) << c.point;
        EXPECT_TRUE(stage->isTouchEnable()) << c.point;
        EXPECT_FALSE(stage->isLock()) << c.point;
        for (const char* action : {"layer_zarbo_throw_duck", "layer_zarbo_rod", "layer_dog_meat"})
            EXPECT_EQ(nodesNamed(action), 0) << c.point << ", " << action;
        EXPECT_EQ(nodesNamed("DogBreatheNode"), 1) << c.point;
    }
}

} // namespace
