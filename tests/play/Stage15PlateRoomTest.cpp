// Stage 15's iron-plate room and last room through the harness: the plate's
// four phases with the hero on it and beside it, the ways on and off it, the
// pressure switch, the ladders' button, the water tank's ladder, the vine's
// climbs and the end of the stage.

#include "Stage15PlayFixture.h"

#include "tools/playharness/NodeQuery.h"
#include "tools/playharness/WalkthroughScript.h"

#include "foundation/Format.h"

#include <vector>

namespace {

using test::Stage15PlayTest;

// Checks that the plate's events, the hero's space and the ways' open flags keep in step. While
// the plate travels its ways are shut and a rider is kept in space 1000; at the top he gets 65 and
// at the bottom 61, and the ways there open. Events are either fired by hand, to test one callback
// alone, or awaited, to test the real order. The last-room tests treat ladder, vine and final door
// in the same manner, looking at the hero's draw order, space and touch lock.
constexpr int kRideSpace = 1000;

class Stage15PlateRoomTest : public Stage15PlayTest {
protected:
    bool teleport(const std::string& id) const { return obj(id)->obj.isTPEnable; }
    bool play(const std::string& lines) { return harness().run(WalkthroughScript::parse(lines, "stage 15 test")); }
    // The first win's achievement or the success layer on show.
    int endingsOnShow() const
    {
        // The two layers are added up, so that a caller sees an ending whichever of them comes
        // first.
        return static_cast<int>(NodeQuery::findOnShow(scene, "LayerShowAchievement").size() +
                                NodeQuery::findOnShow(scene, "LayerGameSuccess").size());
    }
};

TEST_F(Stage15PlateRoomTest, ThePlatesFourPhasesCarryAHeroOnItAndLeaveOneBesideIt)
{
    // The phases run in the order of one full trip, and each expected previous space is the space
    // of the phase before it. The plate's own space changes only at the two ends: it is still 61
    // on the way up and still 65 when the fall starts.
    const struct {
        const char* event;
        bool floorWays, ledgeWays, plateTouchable;
        int plateSpace;
        // The hero's space and previous space when he rides the plate.
        int onSpace, onLastSpace;
    } phases[] = {
        {"IronPlateUpCallBack", false, false, false, 61, kRideSpace, 61},
        {"IronPlateTopCallBack", false, true, true, 65, 65, kRideSpace},
        {"IronPlateFallStartCallBack", false, false, false, 65, kRideSpace, 65},
        {"IronPlateFallEndCallBack", true, false, true, 61, 61, kRideSpace},
    };
    for (const bool onThePlate : {true, false}) {
        SCOPED_TRACE(onThePlate ? "on the plate" : "beside it");
        enterStage();
        ASSERT_TRUE(settle()) << harness().getFailure();
        stage->chgToScene6();
        Actor* hero = stage->getActor();
        if (onThePlate) {
            stage->actorUpIronPlate(61);
        } else {
            placeHero(60, "PathForTP61To60_1");
            // No phase gives a rider the previous space 62, so any change made to a hero beside
            // the plate would show.
            hero->lastSpace = 62;
        }
        // Disarmed by hand, so that the check after the trip can hold only if the plate's top
        // armed the switch.
        stage->isPressureSwitchArmed = false;
        for (const auto& p : phases) {
            SCOPED_TRACE(p.event);
            fire(p.event);
            EXPECT_EQ(teleport("TP60To61"), p.floorWays);
            EXPECT_EQ(teleport("TP61To60"), p.floorWays);
            EXPECT_EQ(teleport("TP65To62"), p.ledgeWays);
            EXPECT_EQ(teleport("TP62To65"), p.ledgeWays);
            EXPECT_EQ(obj("IronPlate")->touchable, p.plateTouchable);
            EXPECT_TRUE(objectShown("IronPlate"));
            EXPECT_EQ(obj("IronPlate")->obj.Space, p.plateSpace);
            EXPECT_EQ(hero->curSpace, onThePlate ? p.onSpace : 60);
            EXPECT_EQ(hero->lastSpace, onThePlate ? p.onLastSpace : 62);
        }
        // The top armed the switch again; the rise puffed its smoke once.
        EXPECT_TRUE(stage->isPressureSwitchArmed);
        engine::Node* point = node("particlePoint");
        ASSERT_NE(point, nullptr);
        engine::Node* puff = point->getParent()->getChildByName("scene6Particel");
        ASSERT_NE(puff, nullptr);
        // The puff and the point have the same parent, so their positions can be compared
        // directly.
        EXPECT_EQ(puff->getPosition(), point->getPosition());
        EXPECT_EQ(puff->getLocalZOrder(), node("floor1")->getLocalZOrder() - 1);
    }
}

TEST_F(Stage15PlateRoomTest, TheWaysOffThePlateAndItsPathsParkARiderWhileItIsOnItsWay)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene6();
    Actor* hero = stage->getActor();
    // Each object is tried with the ways shut and then open. Shut, the rider stays on the plate in
    // space 1000. Open, a TP object takes him off, from 61 to 60 or from 65 to 62, while a path
    // gives him the plate's own space and keeps him aboard.
    const struct {
        const char* object;
        int boarded;  // the space the hero boards the plate into
        bool waysOpen;
        int space;  // his space after the arrival
        bool onThePlate;
    } cases[] = {
        {"TP61To60", 61, false, kRideSpace, true},   {"TP61To60", 61, true, 60, false},
        {"TP65To62", 65, false, kRideSpace, true},   {"TP65To62", 65, true, 62, false},
        {"PathForTP60To61_1", 61, false, kRideSpace, true}, {"PathForTP60To61_1", 61, true, 61, true},
        {"PathForTP62To65_1", 65, false, kRideSpace, true}, {"PathForTP62To65_1", 65, true, 65, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.object) + (c.waysOpen ? " open" : " shut"));
        // Boarding again before each case matters, because an open way in the case before may have
        // put him off the plate.
        stage->actorUpIronPlate(c.boarded);
        for (const char* way : {"TP61To60", "TP60To61", "TP65To62", "TP62To65"})
            obj(way)->obj.isTPEnable = c.waysOpen;
        arrive(c.object);
        EXPECT_EQ(hero->curSpace, c.space);
        EXPECT_EQ(hero->getParent() == node("ZarboFlyNode"), c.onThePlate);
    }
}

TEST_F(Stage15PlateRoomTest, TheSwitchTurnsOnceAndAgainOnlyAfterThePlatesTopArmedIt)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene6();
    placeHero(60, "PathForTP61To60_1");
    arrive("PressureSwitch");
    EXPECT_TRUE(stage->isStepDone("CLOSE_VALVE"));
    EXPECT_FALSE(stage->isPressureSwitchArmed);
    EXPECT_EQ(timesPlayed("Iron_move.mp3"), 1);
    // The wait ends as the rise begins, so the next arrival falls between the first turn and the
    // top that arms the switch.
    ASSERT_TRUE(harness().untilEvent("IronPlateUpCallBack", 10)) << harness().getFailure();
    arrive("PressureSwitch");
    EXPECT_EQ(timesPlayed("Iron_move.mp3"), 1) << "not armed while the plate rises";
    ASSERT_TRUE(harness().untilEvent("IronPlateTopCallBack", 5)) << harness().getFailure();
    EXPECT_TRUE(stage->isPressureSwitchArmed);
    arrive("PressureSwitch");
    EXPECT_EQ(timesPlayed("Iron_move.mp3"), 2);
    // One rise so far: the arrival at the switch that was not armed started no other.
    EXPECT_EQ(test::timesFired(harness(), "IronPlateUpCallBack"), 1);
}

TEST_F(Stage15PlateRoomTest, TheLaddersButtonIsAFakeUntilTheLaddersAreDownAndThenDoesNothing)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene6();
    // Before the ladders: the button sticks, the hero says so, and 1.5 s
    // later the touch comes back.
    arrive("FoldingLaddersButton");
    EXPECT_FALSE(stage->isTouchEnable());
    ASSERT_TRUE(harness().untilEvent("FoldingLadderStuckEndCallBack", 3)) << harness().getFailure();
    EXPECT_EQ(bubble(), text("TID_S_03_05_FAKEBUTTON_MSG"));
    // 1.4 s is still within the delay of 1.5 s, and the 0.2 s below go past it.
    ASSERT_TRUE(harness().wait(1.4));
    EXPECT_FALSE(stage->isTouchEnable());
    ASSERT_TRUE(harness().wait(0.2));
    EXPECT_TRUE(stage->isTouchEnable());

    // The ladders come down and open their ways; then the button is dead.
    arrive("FoldingLadders1");
    EXPECT_TRUE(stage->isStepDone("DOWN_LADDERS"));
    ASSERT_TRUE(harness().untilEvent("FoldingLaddersDownEndCallBack", 5)) << harness().getFailure();
    EXPECT_FALSE(objectShown("FoldingLadders1"));
    EXPECT_TRUE(obj("FoldingLadders")->touchable);
    EXPECT_TRUE(teleport("TP60To62"));
    EXPECT_TRUE(teleport("TP62To60"));
    // The touch lock of the ladders' descent gets time to end. Then the touch is set on by hand,
    // so that a lock after the next arrival could come only from the button.
    ASSERT_TRUE(harness().wait(2));
    stage->setTouchEnable(true);
    arrive("FoldingLaddersButton");
    EXPECT_TRUE(stage->isTouchEnable());
    // Now the other way round: with the touch off, the end event of the stuck button must neither
    // give it back nor show the text.
    stage->setTouchEnable(false);
    fire("FoldingLadderStuckEndCallBack");
    ASSERT_TRUE(harness().wait(2));
    EXPECT_NE(bubble(), text("TID_S_03_05_FAKEBUTTON_MSG"));
    EXPECT_FALSE(stage->isTouchEnable());
}

TEST_F(Stage15PlateRoomTest, TheTanksLadderSaysTheWaterIsInTheWayUntilItIsGone)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene7();
    Actor* hero = stage->getActor();
    placeHero(78, "PathForTP79To78_1");
    // Being turned away must not change the draw order, so it is noted before the try.
    const int z = hero->getLocalZOrder();
    arrive("TP78To79");
    EXPECT_EQ(bubble(), text("TID_S_03_05_WATERTANK_INTRO"));
    EXPECT_EQ(hero->getLocalZOrder(), z);

    // The event is fired directly, so this test does not need the arrows to be solved first.
    fire("WaterGoneEndCallBack");
    EXPECT_TRUE(teleport("TP78To79"));
    EXPECT_EQ(obj("Scence7Ladder")->obj.Intro, "");
    arrive("TP78To79");
    // On the ladder he is drawn one step above the slider; back on the path he goes one step below
    // the ladder itself.
    EXPECT_EQ(hero->getLocalZOrder(), node("Scene7LadderSlider")->getLocalZOrder() + 1);
    arrive("PathForTP79To78_1");
    EXPECT_EQ(hero->getLocalZOrder(), node("Scence7Ladder")->getLocalZOrder() - 1);
}

TEST_F(Stage15PlateRoomTest, TheVinesClimbsHideTheHeroAndTheirEndsShowHimAgain)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene7();
    Actor* hero = stage->getActor();
    const int behindTheLadder = node("Scence7Ladder")->getLocalZOrder() - 1;

    // Down: the climb is a figure of its own; its end gives the touch back.
    placeHero(74, "TP74To75");
    // The touch is on before the climb, so that both the lock and its release can be seen.
    stage->setTouchEnable(true);
    arrive("TP74To75");
    EXPECT_FALSE(hero->isVisible());
    EXPECT_FALSE(stage->isTouchEnable());
    ASSERT_TRUE(harness().untilEvent("ClimbVineDownEndCallBack", 10)) << harness().getFailure();
    EXPECT_TRUE(hero->isVisible());
    EXPECT_EQ(hero->curSpace, 75);
    EXPECT_EQ(hero->getLocalZOrder(), behindTheLadder);
    // His art faces left at scale 1, so -1 turns him to the right.
    EXPECT_EQ(hero->getScaleX(), -1);
    EXPECT_TRUE(stage->isTouchEnable());

    // Up: its end walks the hero on along the top at once, the touch as it
    // was, whichever way it was.
    for (const bool touch : {false, true}) {
        // The up climb's end must leave the touch alone, and only trying both values can tell that
        // from setting it to one of them.
        SCOPED_TRACE(touch);
        stage->setTouchEnable(touch);
        fire("ClimbVineUpEndCallBack");
        EXPECT_TRUE(hero->isVisible());
        EXPECT_EQ(hero->curSpace, 74);
        EXPECT_EQ(hero->getLocalZOrder(), behindTheLadder);
        EXPECT_EQ(stage->isTouchEnable(), touch);
        // The place is read after the event has put him at the top, so a difference half a second
        // later is his own walking.
        const engine::Vec2 start = hero->getPosition();
        ASSERT_TRUE(harness().wait(0.5));
        EXPECT_NE(hero->getPosition(), start) << "on his way to TP75To74_2";
    }
}

TEST_F(Stage15PlateRoomTest, TheFinalDoorEndsTheStageWithOneSuccessLayerASecondAfterTheEndingText)
{
    // The walkthrough is played up to this line, so that the door is reached with the earlier
    // puzzles really solved.
    ASSERT_TRUE(play(walkthroughTo("until event FinalDoorOpenEndCallBack")))
        << harness().getFailure();
    EXPECT_TRUE(obj("FinalDoor")->touchable);
    // The walkthrough may have played this sound already, so only the one more is checked.
    const int lightsBefore = timesPlayed("light_up.mp3");
    ASSERT_TRUE(harness().tap("FinalDoor")) << harness().getFailure();
    ASSERT_TRUE(harness().untilLocked(10)) << harness().getFailure();
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_EQ(timesPlayed("light_up.mp3"), lightsBefore + 1);
    // The format pads both numbers to two digits and gives TID_S_03_05_ENDING_MSG.
    EXPECT_EQ(bubble(), text(format("TID_S_%02d_%02d_ENDING_MSG", 3, 5)));
    // A first win shows its achievement before the success layer.
    ASSERT_TRUE(harness().wait(0.9));
    EXPECT_EQ(endingsOnShow(), 0);
    ASSERT_TRUE(harness().wait(0.2));
    EXPECT_EQ(endingsOnShow(), 1);
    // Closing the achievement brings the success layer. The 3 s after it give a second layer time
    // to appear, which the count below would catch.
    ASSERT_TRUE(play("tapWidget CloseBT\nuntil layer LayerGameSuccess timeout 5\nwait 3")) << harness().getFailure();
    EXPECT_EQ(test::nodesNamed("LayerGameSuccess"), 1);
    EXPECT_EQ(test::nodesNamed("LayerGameFail"), 0);
    EXPECT_FALSE(stage->getActor()->isVisible()) << "walked out of the picture";
}

} // namespace
