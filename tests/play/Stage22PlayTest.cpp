// Stage 22 played through the harness on the game's packed data: the
// escape from the cell, the patrol of the upper floor and its catch, the
// Hulk, and the lifts. Each test plays the walkthrough up to where it
// starts.

#include "Stage22PlayFixture.h"

#include "foundation/GameNames.h"
#include "foundation/UIHelper.h"

#include <cmath>

namespace {

constexpr double kFrame = 1.0 / 60;

class Stage22Test : public test::Stage22PlayTest {
protected:
    engine::Node* patrol() const { return node("UpstairsPatrolNode"); }
    // The patrol stopped in its walk, at `dx` from the hero, facing by
    // `scaleX`.
    void standPatrol(float dx, float scaleX)
    {
        patrol()->getParent()->stopAllActions();
        const engine::Vec2 hero = heroIn(patrol()->getParent());
        patrol()->setPosition(hero.x + dx, patrol()->getPositionY());
        patrol()->setScaleX(scaleX);
    }
    bool caught() const { return stage->isLock() && stage->probe().heroAnimation == ANIM_ZARBO_SURPRISED; }
    // Frames pass until `holds`, at most `seconds`; the time it took.
    template <typename Condition>
    double framesUntil(Condition holds, double seconds)
    {
        const double start = now();
        while (!holds() && now() - start < seconds)
            harness().advanceFrame();
        return now() - start;
    }
};

// Whether the patrol sees the hero who has just come up through the hole:
// facing him at any distance, from behind only nearer than 50, and at a
// scale that is neither 1 nor -1 only by the distance.
TEST_F(Stage22Test, ThePatrolSeesTheHeroItFacesAtAnyDistanceAndFromBehindOnlyNearerThan50)
{
    const struct {
        const char* what;
        float dx;  // the patrol's x less the hero's
        float scaleX;
        bool seen;
    } rows[] = {
        {"facing left, far to his right", 600, 1, true},
        {"facing right, far to his left", -600, -1, true},
        {"facing left, 49 to his left", -49, 1, true},
        {"facing left, 50 to his left", -50, 1, false},
        {"facing right, 49 to his right", 49, -1, true},
        {"facing right, 50 to his right", 50, -1, false},
        {"half turned, far to his right", 300, 0.5f, false},
        {"half turned, 30 to his right", 30, 0.5f, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_TRUE(playWalkthroughThrough("until step DRILLING_HOLE")) << harness().getFailure();
        ASSERT_TRUE(play("wait 0.65")) << harness().getFailure();
        ASSERT_EQ(heroSpace(), 13);
        ASSERT_FALSE(stage->isLock());
        standPatrol(row.dx, row.scaleX);
        harness().advanceFrame();
        EXPECT_EQ(caught(), row.seen);
        EXPECT_EQ(stage->isTouchEnable(), !row.seen);
        if (row.seen) {
            // They face each other.
            EXPECT_EQ(hero()->getScaleX(), row.dx > 0 ? -1 : 1);
            EXPECT_EQ(patrol()->getScaleX(), row.dx > 0 ? 1 : -1);
        }
    }
}

TEST_F(Stage22Test, OnceTheHulkIsFreeThePatrolNeverLooks)
{
    ASSERT_TRUE(playWalkthroughThrough("until step SAVE_HULK")) << harness().getFailure();
    ASSERT_EQ(heroSpace(), 13);
    standPatrol(10, 1);
    ASSERT_TRUE(play("wait 1\ntap Ground13 right\nwait 3")) << harness().getFailure();
    EXPECT_FALSE(stage->isLock());
    EXPECT_EQ(heroSpace(), 13);
}

// Up through the hole while the patrol walks back toward the hole: it
// sees him at once, runs at him and fights; the fight's end opens one
// failure layer.
TEST_F(Stage22Test, SeenByThePatrolTheHeroIsCaughtAndTheFightEndsInOneFailureLayer)
{
    ASSERT_TRUE(playWalkthroughBefore("until event UpstairsPatrolAwayCallBack")) << harness().getFailure();
    ASSERT_TRUE(play("until event UpstairsPatrolBackCallBack timeout 20\ntap InHole")) << harness().getFailure();
    ASSERT_TRUE(harness().untilLocked(5)) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 13);
    EXPECT_TRUE(caught());
    EXPECT_FALSE(stage->isTouchEnable());
    const float patrolSetOffAt = patrol()->getPositionX();
    ASSERT_TRUE(harness().untilEvent("FightCallBack", 10)) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroAnimation, ANIM_ZARBO_FIGHT);
    EXPECT_EQ(UIHelper::getChild(stage->getCurScene(), "UpstairsPatrolNode"), nullptr) << "the patrol never reached him";
    EXPECT_GT(patrolSetOffAt, stage->probe().heroPosition.x + 50);
    // The first failure's achievement opens over the failure layer.
    ASSERT_TRUE(play("until layer LayerShowAchievement timeout 2\nwait 2.5\ntapWidget CloseBT\n"
                     "until layer LayerGameFail timeout 2\nwait 2\n"))
        << harness().getFailure();
    EXPECT_EQ(failLayers(), 1);
}

// Before the bed has been pulled a touch on it walks the hero to where he
// pulls it; afterwards (the bed made touchable again) to the bed itself,
// where he only says what it is.
TEST_F(Stage22Test, TheBedTouchedWalksToWhereItIsPulledUntilItHasBeen)
{
    ASSERT_TRUE(play("wait 2\ntap ZarboBed\nwait 0.2")) << harness().getFailure();
    EXPECT_FALSE(stepDone("MOVE_DED"));
    ASSERT_TRUE(play("until step MOVE_DED timeout 3")) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroPosition, positionOfNode("MoveBedZarboNode"));
    EXPECT_FALSE(hero()->isVisible());
    ASSERT_TRUE(play("until event ZarboPullBedEndCallBack timeout 3")) << harness().getFailure();
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_EQ(heroSpace(), 14);
    EXPECT_EQ(hero()->getScaleX(), -1);
    EXPECT_EQ(hero()->getLocalZOrder(), node("ZarboCellNode")->getLocalZOrder() - 1);
    EXPECT_FALSE(object("ZarboBed")->touchable);
    EXPECT_TRUE(object("InHole")->touchable);

    object("ZarboBed")->touchable = true;
    ASSERT_TRUE(play("tap ZarboBed\nwait 3")) << harness().getFailure();
    EXPECT_GT(stage->probe().heroPosition.x, positionOfNode("MoveBedZarboNode").x + 50);
    EXPECT_EQ(lastWords(), text("TID_S_05_02_BED_MSG"));
    EXPECT_EQ(timesFired("ZarboPullBedEndCallBack"), 1);
}

TEST_F(Stage22Test, TheHoleBringsTheHeroOutOnTheUpperFloorWithTouchOnAfter0_6s)
{
    ASSERT_TRUE(playWalkthroughThrough("tap InHole")) << harness().getFailure();
    ASSERT_TRUE(harness().untilStep("DRILLING_HOLE", 5)) << harness().getFailure();
    EXPECT_FALSE(hero()->isVisible());
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_FALSE(object("Space_14")->touchable);
    EXPECT_FALSE(object("Space_14")->obj.node->isVisible());
    EXPECT_NEAR(framesUntil([this] { return hero()->isVisible(); }, 1), 0.6, 1.5 * kFrame);
    EXPECT_EQ(heroSpace(), 13);
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(stage->probe().heroPosition, positionOfNode("OutHolePost"));
    EXPECT_EQ(hero()->getScaleX(), 1);
    EXPECT_EQ(hero()->getLocalZOrder(), Actor::HERO_Z_ORDER);
}

// The lock without the card only speaks; the card used on it frees the
// Hulk, who strikes and then answers every visit with a refusal.
TEST_F(Stage22Test, TheGuardsCardFreesTheHulkWhoRefusesEveryVisitAfterwards)
{
    ASSERT_TRUE(playWalkthroughBefore("select CaptainCard")) << harness().getFailure();
    ASSERT_TRUE(play("tap HulkLock\nwait 1.5")) << harness().getFailure();
    EXPECT_EQ(lastWords(), text("TID_S_05_02_HULKCELL_MSG"));
    EXPECT_FALSE(stepDone("SAVE_HULK"));
    EXPECT_TRUE(stage->getModel().getProp("CaptainCard") != nullptr);

    ASSERT_TRUE(playWalkthroughThrough("until step SAVE_HULK")) << harness().getFailure();
    EXPECT_EQ(stage->getModel().getProp("CaptainCard"), nullptr);
    EXPECT_FALSE(object("HulkLock")->touchable);
    EXPECT_FALSE(object("HulkIn1")->touchable);
    ASSERT_TRUE(harness().untilEvent("HulkCellOpenOverCallBack", 3)) << harness().getFailure();
    EXPECT_EQ(node("HulkNode")->getLocalZOrder(), node("UpGround")->getLocalZOrder() + 1);
    ASSERT_TRUE(harness().untilEvent("HulkHitOverCallBack", 3)) << harness().getFailure();
    EXPECT_TRUE(object("HulkIn1")->touchable);
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        const int lines = timesPlayed("pop_text.mp3");
        ASSERT_TRUE(play("tap HulkIn1\nwait 2.5")) << harness().getFailure();
        EXPECT_TRUE(saidOneOf(HERO_REFUSALS)) << lastWords();
        EXPECT_GT(timesPlayed("pop_text.mp3"), lines);
        EXPECT_TRUE(object("HulkIn1")->touchable);
    }
}

// A touch on a lift walks the hero to its stop; reached from the lower
// space the lift rides up, from the upper one down, after the press of the
// button in scene 1 only, with the hero hidden; the ride's end shows him at
// the other stop, and both objects of the lift keep it.
TEST_F(Stage22Test, ALiftRidesFromTheStopTheHeroReachesItFromAndBothObjectsKeepTheNewStop)
{
    const struct {
        const char* what;
        const char* through;  // the walkthrough played through this
        const char* before;   // then these lines
        const char* touched;
        const char* stop;
        int from;
        const char* end;
        int to;
        float facing;
        double leavesAfter;  // the press of the button, or none
    } rows[] = {
        {"scene 1, down", "until event HulkHitOverCallBack", "tap Ground13 right\nwait 5", "ElevatorIn1",
         "Scene1ElevatorNode", 12, "LeftLiftIn1DownOverCallBack", 11, -1, 0.8333},
        {"scene 1, up", "until event LeftLiftIn1DownOverCallBack", "", "ElevatorIn1", "Scene1ElevatorNode", 11,
         "LeftLiftIn1UpOverCallBack", 12, -1, 0.8333},
        {"scene 2's left lift, up", "until scene 2", "", "ElevatorLeft", "Scene2LElevatorNode", 21,
         "LeftLiftUpOverCallBack", 22, 1, 0},
        {"scene 2's left lift, down", "until step GET_OPEN_CELL5_CARD", "", "ElevatorLeft", "Scene2LElevatorNode", 22,
         "LeftLiftDwonOverCallBack", 21, 1, 0},
        {"scene 2's right lift, up", "tap Ground20 right", "wait 6", "ElevatorRight", "Scene2RElevatorNode", 24,
         "RightLiftUpOverCallBack", 25, 1, 0},
        {"scene 2's right lift, down", "until event RightLiftUpOverCallBack", "", "ElevatorRight",
         "Scene2RElevatorNode", 25, "RightLiftDwonOverCallBack", 24, 1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_TRUE(playWalkthroughThrough(row.through)) << harness().getFailure();
        ASSERT_TRUE(play(row.before)) << harness().getFailure();
        const int presses = timesPlayed("button_press.mp3");
        ASSERT_TRUE(harness().tap(row.touched)) << harness().getFailure();
        framesUntil([&] { return timesPlayed("button_press.mp3") > presses; }, 10);
        EXPECT_EQ(heroSpace(), row.from);
        EXPECT_FALSE(stage->isTouchEnable());
        EXPECT_EQ(stage->probe().heroAnimation, row.leavesAfter > 0 ? ANIM_ZARBO_TOUCH : ANIM_ZARBO_BREATHING);
        EXPECT_NEAR(framesUntil([this] { return !hero()->isVisible(); }, 2), row.leavesAfter, 1.5 * kFrame);
        ASSERT_TRUE(harness().untilEvent(row.end, 5)) << harness().getFailure();
        EXPECT_TRUE(hero()->isVisible());
        EXPECT_EQ(heroSpace(), row.to);
        EXPECT_EQ(hero()->getScaleX(), row.facing);
        EXPECT_TRUE(stage->isTouchEnable());
        EXPECT_EQ(stage->probe().heroPosition, positionOfNode(row.stop));
        EXPECT_EQ(object(row.touched)->obj.Space, row.to);
        EXPECT_EQ(object(row.stop)->obj.Space, row.to);
    }
}

// The captain's first talk ends with the switch card; every later one
// with a refusal and no second card.
TEST_F(Stage22Test, TheCaptainGivesTheSwitchCardOnceAndRefusesAfterwards)
{
    ASSERT_TRUE(playWalkthroughThrough("until step GET_CHAPTAIN_KEY")) << harness().getFailure();
    const auto cards = [this] {
        const auto& items = stage->probe().inventory;
        return std::count_if(items.begin(), items.end(), [](const StageProbe::Item& item) { return item.id == "SwichCard"; });
    };
    EXPECT_EQ(cards(), 1);
    EXPECT_EQ(hero()->getScaleX(), hero()->getPositionX() < positionOfNode("CaptainIn1Node").x ? -1 : 1);
    for (int talk = 2; talk <= 3; ++talk) {
        SCOPED_TRACE(talk);
        ASSERT_TRUE(play("tap CaptainIn1\nwait 2.5")) << harness().getFailure();
        EXPECT_TRUE(saidOneOf(HERO_REFUSALS)) << lastWords();
        EXPECT_EQ(cards(), 1);
    }
    EXPECT_EQ(timesFired("ZarboSpeakOverCallBack"), 1);
}

// A stop reached from a space that is neither of its lift's: nothing.
TEST_F(Stage22Test, ALiftStopReachedFromAnotherSpaceDoesNothing)
{
    ASSERT_TRUE(playWalkthroughThrough("until event HulkHitOverCallBack")) << harness().getFailure();
    object("Scene1ElevatorNode")->obj.Space = 13;
    const int presses = timesPlayed("button_press.mp3");
    ASSERT_TRUE(play("tap ElevatorIn1\nwait 6")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 13);
    EXPECT_EQ(timesPlayed("button_press.mp3"), presses);
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(timesFired("LeftLiftIn1DownOverCallBack"), 0);
}

} // namespace
