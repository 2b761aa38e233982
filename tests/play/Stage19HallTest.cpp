// Stage 19's hall (scene 2) played through the harness: the gravity pad,
// the folding ladder taken by the space at the touch, the hammer's charges.

#include "Stage19PlayFixture.h"

namespace {

// Every test here starts from a settled stage already moved to scene 2, so a row can put the hero
// in space 20, 21 or 22 at once.
class Stage19HallTest : public test::Stage19PlayTest {
protected:
    void SetUp() override
    {
        Stage19PlayTest::SetUp();
        // A stage that does not settle ends SetUp() before the scene change, and GoogleTest then
        // skips the test's body.
        ASSERT_TRUE(settle()) << harness().getFailure();
        enterScene(2);
    }
};

TEST_F(Stage19HallTest, ThePadSendsTheHeroUpOnceAndBlowsOnceMoreAfterTheButton)
{
    ASSERT_TRUE(play("tap GravityButton\nuntil event ZarboPushedUpEndCallBack timeout 10\nwait 8"))
        << harness().getFailure();
    // The eight seconds played after the landing leave room for the second blow: two inflations
    // and two sendings, but one landing.
    EXPECT_EQ(timesFired("InflationOverCallBack"), 2);
    EXPECT_EQ(timesFired("ZarboBeSentCallBack"), 2) << "the second blow sends nobody";
    EXPECT_EQ(timesFired("ZarboPushedUpEndCallBack"), 1);
    EXPECT_TRUE(stepDone("GO_TO_GRAVITY"));
    EXPECT_EQ(stage->probe().heroSpace, 22);
    EXPECT_FLOAT_EQ(hero()->getPositionY(), node("ZarboInLayer")->getPositionY());
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_FALSE(object("GravityButton")->touchable);
    EXPECT_FALSE(object("Space_21")->touchable);
    EXPECT_TRUE(node("GravityPadCrack")->isVisible());
    // The pad's space is the hall's now.
    EXPECT_EQ(object("GravityButton")->obj.Space, 20);
}

TEST_F(Stage19HallTest, ThePadSendsUpOnlyFromItsOwnSpaceAndOnlyOnce)
{
    const struct {
        const char* what;
        int space;
        const char* at;
        bool sent;
    } rows[] = {
        {"on the hall's floor", 20, "Floor20", false},
        {"on the pad", 21, "Space_21", true},
        {"on the pad once more", 21, "Space_21", false},
    };
    // The rows share one stage and their order matters: the second uses up the single flight, and
    // the third shows that the same space no longer gives one.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        placeHero(row.space, row.at);
        // The fixture's count runs on from row to row, so each row compares differences: in the
        // third row the flight of the second is already counted, and 1 - 1 gives 0.
        const int ups = timesFired("ZarboPushedUpEndCallBack");
        fire("ZarboBeSentCallBack");
        ASSERT_TRUE(play("wait 3")) << harness().getFailure();
        EXPECT_EQ(timesFired("ZarboPushedUpEndCallBack") - ups, row.sent ? 1 : 0);
        EXPECT_EQ(stage->probe().heroSpace, row.sent ? 22 : row.space);
    }
    EXPECT_TRUE(stepDone("GO_TO_GRAVITY"));
}

// Reached from the landing or climbed from below, the hero arrives at the
// ladder in the landing's space: only the space at the touch tells.
TEST_F(Stage19HallTest, TheLadderTakesTheHeroDownOnlyWhenTouchedFromTheLanding)
{
    fire("AlienFlodLaddersDownEndCallBack");
    const struct {
        const char* what;
        int space;
        const char* at;
        int endsIn;
        const char* standsAt;
    } rows[] = {
        {"from the landing (22)", 22, "ZarboInLayer", 20, "TP22To20PT"},
        {"from the floor (20)", 20, "Floor20", 22, "TP20To22PT"},
        {"from the pad (21)", 21, "Space_21", 22, "TP20To22PT"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Placing the hero afresh cuts each row off from the end of the one before: the second row
        // leaves him in 22, yet the third starts from 21.
        placeHero(row.space, row.at);
        ASSERT_TRUE(play("tap CompleteLadders\nwait 6")) << harness().getFailure();
        EXPECT_EQ(stage->probe().heroSpace, row.endsIn);
        EXPECT_FLOAT_EQ(hero()->getPositionY(), node(row.standsAt)->getPositionY());
        EXPECT_TRUE(stage->isTouchEnable());
    }
}

// Each charge is the thunder hammer on the charger and the charged hammer
// taken off it; the hammer comes back after every flight.
TEST_F(Stage19HallTest, TheHammersChargesMarkTheirStepsOnceEachAndAThirdMarksNothing)
{
    const struct {
        const char* what;
        std::vector<std::string> marked;
    } charges[] = {
        {"the first charge", {"PICK_HAMMER_FROM_WINDOW", "POWER_HAMMER_FIRST", "PICK_POWER_HAMMER_FIRST"}},
        {"the second charge", {"POWER_HAMMER_AGAIN", "PICK_POWER_HAMMER_AGAIN"}},
        {"a third charge", {}},
    };
    for (const auto& charge : charges) {
        SCOPED_TRACE(charge.what);
        // The round before ends with a charged hammer in hand. Without removing it, the hasProp
        // check below would pass even if this round gave none.
        stage->erasePropWithoutAnyEffect("HammerCharged");
        // Taken before the hammer is given, so that a step marked by the giving counts as this
        // charge's own.
        const size_t before = harness().getStepsDone().size();
        ASSERT_NO_FATAL_FAILURE(giveProp("ThorHammer"));
        ASSERT_TRUE(play("select ThorHammer\ntap Charger\nuntil event HammerChargeEndCallBack timeout 10\n"
                         "tap HammerCharged\nwait 3"))
            << harness().getFailure();
        const std::vector<std::string>& done = harness().getStepsDone();
        // Comparing the whole tail of the list catches a missing, extra or misplaced step. For the
        // third charge the tail starts at the list's end and is empty.
        EXPECT_EQ(std::vector<std::string>(done.begin() + static_cast<long>(before), done.end()), charge.marked);
        EXPECT_TRUE(hasProp("HammerCharged"));
        EXPECT_FALSE(hasProp("ThorHammer"));
        EXPECT_FALSE(node("HammerChargeNode")->isVisible());
        EXPECT_FALSE(node("ThorHammerCharging")->isVisible());
        // The next round needs the charger to take a touch again.
        EXPECT_TRUE(object("Charger")->touchable);
    }
}

} // namespace
