// Stage 8's yard played through the harness on the game's packed data: the
// ways to fail, the sentry who looks away on the stairs and after the
// trampoline, the climbs that go only one way from where the hero was
// touched, the pen's latch, the pig following its food as the platform
// goes up and down, and the trampoline.

#include "Stage8PlayFixture.h"

#include "foundation/GameNames.h"

#include <cmath>

namespace {

using test::Stage8PlayTest;

// From the walkthrough's first basin on: the pig on the platform and up
// with it before the wood is fed.
constexpr const char* kPigUpUnfedWood = "tap PlatformSwich\nuntil step PIG_TO_PLATFORM timeout 10\nwait 2\n"
                                        "tap PlatformSwich\nwait 2\n";

TEST_F(Stage8PlayTest, EachWayToFailOpensExactlyOneFailureLayer)
{
    const struct {
        const char* what;
        const char* through; // the walkthrough up to this line first ("" for none)
        const char* lines;
        bool byTheSentry;
        bool leftOfTheMarker; // where the hero stands when it begins
    } cases[] = {
        {"walking on the ground past the sentry's marker", "", "tap Ground10 right\n", true, false},
        {"back on the ground once the pig is down", "until step PIG_TO_WOOD",
         "until event PigDownOverCallBack timeout 15\ntap Stairs\n", true, true},
        {"still at the wood's basin as the pig walks up to it", "until step USE_FODDER_PLATFORM",
         "tap PlatformSwich\nuntil step PIG_TO_PLATFORM timeout 10\nwait 2\ntap PlatformSwich\nwait 2\n"
         "select PigWash\ntap BasinOnWood\n",
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterStage();
        if (*c.through != '\0') {
            ASSERT_TRUE(playWalkthroughTo(c.through)) << harness().getFailure();
        }
        ASSERT_TRUE(play(c.lines)) << harness().getFailure();
        ASSERT_TRUE(harness().untilLocked(15)) << harness().getFailure();
        EXPECT_EQ(hero()->getPositionX() < node("SentryEFoundPT")->getPositionX(), c.leftOfTheMarker);
        if (c.byTheSentry) {
            EXPECT_EQ(hero()->curSpace, Stage8::GROUND_SPACE);
            EXPECT_EQ(stage->probe().heroAnimation, ANIM_ZARBO_SURPRISED);
            ASSERT_TRUE(harness().untilEvent("FightCallBack", 10)) << harness().getFailure();
            EXPECT_FALSE(node("SentryE")->isVisible()) << "the sentry never reached him";
        } else {
            EXPECT_FALSE(hero()->isVisible());
            ASSERT_TRUE(harness().untilEvent("ZarboFallDeadOverCallBack", 5)) << harness().getFailure();
        }
        ASSERT_TRUE(play(TO_THE_FAILURE_LAYER)) << harness().getFailure();
        if (!c.byTheSentry && timesFired("PigDownOverCallBack") == 0) {
            ASSERT_TRUE(harness().untilEvent("PigDownOverCallBack", 5)) << harness().getFailure();
        }
        // The pig comes down from the wood meanwhile: nothing more happens.
        ASSERT_TRUE(harness().wait(0.5)) << harness().getFailure();
        EXPECT_EQ(failLayers(), 1);
        EXPECT_EQ(timesFired("FightCallBack"), c.byTheSentry ? 1 : 0);
        if (!c.byTheSentry) {
            EXPECT_EQ(timesFired("PigDownOverCallBack"), 1);
            EXPECT_EQ(node("SentryE")->getScaleX(), Stage8::FACE_RIGHT) << "the locked stage heard the pig";
        }
    }
}

// Any touch on a scene object after the feeding takes the hero off the
// basin as far as the pig is concerned, even one that leaves him there.
TEST_F(Stage8PlayTest, NoFallWhenAnObjectWasTouchedSinceTheWoodWasFed)
{
    const struct {
        const char* what;
        const char* lines;
    } cases[] = {
        {"walking off along the walkway", "tap Ground11\n"},
        {"a touch on the pig, who is up on the platform", "tap Pig0203\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterStage();
        ASSERT_TRUE(playWalkthroughTo("until step USE_FODDER_PLATFORM")) << harness().getFailure();
        ASSERT_TRUE(play(std::string(kPigUpUnfedWood) + "select PigWash\ntap BasinOnWood\n" +
                         "until step PIG_TO_WOOD timeout 10\n" + c.lines +
                         "until event PigToWoodOverCallBack timeout 10\nwait 1"))
            << harness().getFailure();
        EXPECT_FALSE(stage->isLock());
        EXPECT_TRUE(hero()->isVisible());
        EXPECT_EQ(hero()->curSpace, Stage8::WALKWAY_SPACE);
        ASSERT_TRUE(play("until event PigDownOverCallBack timeout 5\nwait 1")) << harness().getFailure();
        EXPECT_FALSE(stage->isLock()) << "the alerted sentry does not look up at the walkway";
        EXPECT_EQ(node("SentryE")->getScaleX(), Stage8::FACE_LEFT);
        EXPECT_FALSE(stepDone("GO_TO_TRAMPOLINE"));
    }
}

TEST_F(Stage8PlayTest, TheSentryLooksAwayWhileTheHeroClimbsTheStairsAndForGoodOnceHeIsThrown)
{
    // Up the stairs the hero passes the marker while still on the ground.
    const float marker = node("SentryEFoundPT")->getPositionX();
    ASSERT_TRUE(harness().tap("Stairs")) << harness().getFailure();
    bool pastTheMarkerOnTheGround = false;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        harness().advanceFrame();
        pastTheMarkerOnTheGround |= hero()->curSpace == Stage8::GROUND_SPACE && hero()->getPositionX() > marker;
    }
    EXPECT_TRUE(pastTheMarkerOnTheGround);
    EXPECT_FALSE(stage->isLock());
    EXPECT_EQ(hero()->curSpace, Stage8::WALKWAY_SPACE);

    // After the trampoline, alerted, he walks the ground right of the marker.
    enterStage();
    ASSERT_TRUE(playWalkthroughTo("until event ZarboFallDownFromTreeOverCallBack")) << harness().getFailure();
    EXPECT_TRUE(hasProp("Vine"));
    EXPECT_EQ(bubble(), text("TID_S_02_03_SMASH_MSG"));
    ASSERT_TRUE(play("tap Ground10 right\nwait 4")) << harness().getFailure();
    EXPECT_EQ(hero()->curSpace, Stage8::GROUND_SPACE);
    EXPECT_GT(hero()->getPositionX(), marker + 200);
    EXPECT_FALSE(stage->isLock());
}

// Each row goes on from where the row before left the hero.
TEST_F(Stage8PlayTest, TheStairsTheVineAndTheRopeTakeTheHeroAlongThemOnlyFromTheirOwnEnd)
{
    struct Row {
        const char* what;
        const char* commands;
        int space;            // where the hero ends
        const char* standsAt; // the node he ends at, in height
    };
    const struct {
        const char* last; // the walkthrough is played up to this line
        std::vector<Row> rows;
    } runs[] = {
        {"until step OPEN_PIGPEN",
         {
             {"Stairs from the walkway (11)", "tap Stairs\nwait 5", Stage8::GROUND_SPACE, "TP11To10PT"},
             {"Stairs from the ground (10)", "tap Stairs\nwait 5", Stage8::WALKWAY_SPACE, "TP10To11PT"},
         }},
        {"until event MokeyRopeOverCallBack",
         {
             {"CanVineDown from the ledge (31)", "tap CanVineDown\nwait 5", Stage8::VALLEY_SPACE, "TP31To30PT"},
             {"CanVineDown from the floor (30)", "tap CanVineDown\nwait 5", Stage8::LEDGE_SPACE, "TP30To31PT"},
             {"RopeDown3 from the ledge (31)", "tap RopeDown3\nwait 5", Stage8::TOP_SPACE, "TP31To32PT"},
             {"RopeDown3 from the top (32)", "tap RopeDown3\nwait 5", Stage8::LEDGE_SPACE, "TP32To31PT"},
         }},
    };
    for (const auto& run : runs) {
        enterStage();
        ASSERT_TRUE(playWalkthroughTo(run.last)) << harness().getFailure();
        for (const Row& row : run.rows) {
            SCOPED_TRACE(row.what);
            ASSERT_TRUE(play(row.commands)) << harness().getFailure();
            EXPECT_EQ(hero()->curSpace, row.space);
            EXPECT_FLOAT_EQ(hero()->getPositionY(), node(row.standsAt)->getPositionY());
            EXPECT_TRUE(stage->isTouchEnable());
        }
    }
    EXPECT_FALSE(stage->isLock());
}

TEST_F(Stage8PlayTest, ATouchOnThePenTakesTheHeroUpToItsLatchUnseenAndOpensItOnce)
{
    // Closed, the pen hides the pig from touches.
    EXPECT_EQ(pickedAt("Pig0203"), object("PigPen"));
    ASSERT_TRUE(play("tap PigPen\nuntil step OPEN_PIGPEN timeout 15")) << harness().getFailure();
    EXPECT_FALSE(stage->isLock());
    EXPECT_EQ(hero()->curSpace, Stage8::WALKWAY_SPACE);
    EXPECT_FLOAT_EQ(hero()->getPositionX(), node("OpenPigPT")->getPositionX());
    EXPECT_EQ(hero()->getScaleX(), Stage8::FACE_LEFT);
    EXPECT_EQ(stage->probe().heroAnimation, ANIM_ZARBO_TOUCH);
    EXPECT_FALSE(object("PigPen")->touchable);
    EXPECT_EQ(pickedAt("Pig0203"), object("Pig0203"));
    // The pig waits in its pen for food on the lowered platform.
    ASSERT_TRUE(harness().wait(3)) << harness().getFailure();
    EXPECT_FALSE(stepDone("PIG_TO_PLATFORM"));
}

// The switch flips the platform; the pig follows its food onto the lowered
// platform, rides it while it is on it, and walks to the wood once that is
// fed with the platform up. One fodder feeds both basins.
TEST_F(Stage8PlayTest, ThePigFollowsItsFoodAsTheSwitchRaisesAndLowersThePlatform)
{
    ASSERT_TRUE(playWalkthroughTo("until step PICK_FODDER")) << harness().getFailure();
    const float pigStart = node("Pig0203")->getPositionX();
    const float ground = node("Pig0203")->getPositionY();
    const float walkway = node("TP10To11PT")->getPositionY();
    const struct {
        const char* what;
        const char* commands;
        bool fodderKept;
        bool onPlatform;   // PIG_TO_PLATFORM
        bool toWood;       // PIG_TO_WOOD
        float pigX;        // where the pig stands afterwards, NAN for anywhere
        float pigY;
    } rows[] = {
        {"raised", "tap PlatformSwich\nwait 2", true, false, false, pigStart, ground},
        {"its basin fed up there", "select PigWash\ntap BasinOnPlatform\nwait 2", true, false, false, pigStart,
         ground},
        {"lowered", "tap PlatformSwich\nwait 3", true, true, false, 800, ground},
        {"raised with the pig", "tap PlatformSwich\nwait 2", true, true, false, 800, walkway},
        {"lowered with the pig", "tap PlatformSwich\nwait 2", true, true, false, 800, ground},
        {"raised again", "tap PlatformSwich\nwait 2", true, true, false, 800, walkway},
        {"the wood fed", "select PigWash\ntap BasinOnWood\nuntil step PIG_TO_WOOD timeout 5\ntap Ground11\nwait 1",
         false, true, true, NAN, walkway},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(play(row.commands)) << harness().getFailure();
        EXPECT_EQ(hasProp("PigWash"), row.fodderKept);
        EXPECT_EQ(stepDone("PIG_TO_PLATFORM"), row.onPlatform);
        EXPECT_EQ(stepDone("PIG_TO_WOOD"), row.toWood);
        if (!std::isnan(row.pigX)) {
            EXPECT_FLOAT_EQ(node("Pig0203")->getPositionX(), row.pigX);
        }
        EXPECT_FLOAT_EQ(node("Pig0203")->getPositionY(), row.pigY);
    }
    EXPECT_TRUE(node("PigWashOnPlatform")->isVisible());
    EXPECT_TRUE(node("PigWashOnWood")->isVisible());
    EXPECT_FALSE(object("BasinOnPlatform")->touchable);
    EXPECT_FALSE(object("BasinOnWood")->touchable);
}

// Lowering the platform with its basin fed before the pen is open sends no
// pig; opening the pen then does.
TEST_F(Stage8PlayTest, ThePenOpenedLastSendsThePigToTheWaitingFood)
{
    ASSERT_TRUE(play("tap Stairs\nwait 4.5\ntap Fodder\nuntil step PICK_FODDER timeout 10\ntap PlatformSwich\nwait 2\n"
                     "select PigWash\ntap BasinOnPlatform\nuntil step USE_FODDER_PLATFORM timeout 10\n"
                     "tap PlatformSwich\nwait 2"))
        << harness().getFailure();
    EXPECT_FALSE(stepDone("PIG_TO_PLATFORM"));
    ASSERT_TRUE(play("tap PigPen\nuntil step OPEN_PIGPEN timeout 10")) << harness().getFailure();
    EXPECT_TRUE(stepDone("PIG_TO_PLATFORM"));
}

TEST_F(Stage8PlayTest, TheTrampolineTakesNoTouchWhileTheHeroStandsOnItAndThrowsHimAsThePigLands)
{
    ASSERT_TRUE(play("tap Trampoline\nwait 3")) << harness().getFailure();
    EXPECT_EQ(hero()->curSpace, Stage8::TRAMPOLINE_SPACE);
    EXPECT_FALSE(object("Trampoline")->touchable);
    ASSERT_TRUE(play("tap Ground10 left\nwait 3")) << harness().getFailure();
    EXPECT_EQ(hero()->curSpace, Stage8::GROUND_SPACE);
    EXPECT_TRUE(object("Trampoline")->touchable);

    // In the walkthrough he reaches it well before the pig lands.
    enterStage();
    ASSERT_TRUE(playWalkthroughTo("tap Trampoline")) << harness().getFailure();
    int framesOnIt = 0;
    while (!stepDone("GO_TO_TRAMPOLINE") && framesOnIt < 20 * 60) {
        harness().advanceFrame();
        framesOnIt += hero()->curSpace == Stage8::TRAMPOLINE_SPACE ? 1 : 0;
    }
    EXPECT_GT(framesOnIt, 60) << "less than a second to spare";
    ASSERT_TRUE(harness().untilEvent("ZarboRollToTreeCallBack", 5)) << harness().getFailure();
    EXPECT_EQ(hero()->curSpace, Stage8::TREE_SPACE);
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_EQ(node("SentryE")->getScaleX(), Stage8::FACE_LEFT);
}

} // namespace
