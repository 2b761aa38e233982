// Stage 15's stairs room and botany room through the harness: the stairs the
// pull rod moves by the light, the lifts' rides, the first lock, and the
// arrivals that take a prop or wait for a second visit.

#include "Stage15PlayFixture.h"

#include "stages/chapter3/S15MicroscopeUI.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

#include <vector>

namespace {

using test::Stage15PlayTest;

// The cases mostly skip the walking and the animations: they set the stage's state by hand, fire
// an animation's end event or an arrival, and check what the handler leaves behind. That covers
// touch, open ways, spaces and done steps. Where a chain of events matters, a case notes the event
// count first and then reads only what was fired after it.
class Stage15RoomsTest : public Stage15PlayTest {
protected:
    // The frame events fired from `from` on (an index into the harness's list).
    std::vector<std::string> eventsSince(size_t from)
    {
        // The start index is clamped to the list's length, so an index past the end gives an empty
        // result instead of an invalid iterator. The result is a copy and does not change as
        // further events fire.
        const auto& events = harness().getFrameEvents();
        return std::vector<std::string>(events.begin() + static_cast<long>(std::min(from, events.size())),
                                        events.end());
    }
    size_t eventCount() { return harness().getFrameEvents().size(); }
    // A pull of the rod ends with the light at `light`.
    void pullWithLight(int light)
    {
        // The light is set directly, so a case needs no button visits to reach it. The wait gives
        // the stairs' own animations time to fire their end events, which the callers read
        // afterwards.
        stage->darkLightIndex = light;
        fire("PullRodRotateEndCallBack");
        ASSERT_TRUE(harness().wait(1.2));
    }
    std::vector<std::string> stairEnds(size_t from)
    {
        // Matches by prefix and keeps the firing order, so both directions of a stair are caught
        // while other events, such as the rod's own, drop out.
        std::vector<std::string> ends;
        for (const std::string& event : eventsSince(from))
            if (event.find("Ladder2") == 0 || event.find("StoneStairs") == 0)
                ends.push_back(event);
        return ends;
    }
};

TEST_F(Stage15RoomsTest, APullMovesTheTwoStairsTheLightNamesAndTheLastOfThreeOutMarksTheStep)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgScene(3);
    // No light: the switch's text, the touch back, nothing moves.
    stage->setTouchEnable(false);
    // Taken before the pull, and again before each later one; with an old index the ends of
    // earlier pulls would show up in the comparison.
    size_t from = eventCount();
    pullWithLight(0);
    EXPECT_EQ(bubble(), text("TID_S_03_05_SWICH_MSG"));
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_TRUE(stairEnds(from).empty());

    from = eventCount();
    pullWithLight(1);
    EXPECT_EQ(stairEnds(from), (std::vector<std::string>{"Ladder2UpEndCallBack", "StoneStairs1OutEndCallBack"}));
    // The entries stand for the ladder, the first and the second stone stairs. Light 1 brought out
    // the first two, so the step must wait for the third.
    EXPECT_TRUE(stage->stairOpen[0] && stage->stairOpen[1] && !stage->stairOpen[2]);
    EXPECT_TRUE(obj("TP30To31")->obj.isTPEnable && obj("TP31To32")->obj.isTPEnable);
    EXPECT_TRUE(obj("Ladder2")->touchable && obj("StoneStairs1")->touchable);
    EXPECT_FALSE(stage->isStepDone("ADJUST_STAIRS"));

    // Wedged, the ladder stays: only the stone stairs move.
    stage->doneStep("USE_TUCKER");
    from = eventCount();
    pullWithLight(3);
    EXPECT_EQ(stairEnds(from), std::vector<std::string>{"StoneStairs2OutEndCallBack"});
    EXPECT_TRUE(stage->isStepDone("ADJUST_STAIRS"));
    // A second pull at the same light reverses a stair: StoneStairs1, out since the first pull,
    // now goes in and shuts its way, while the step keeps its mark.
    from = eventCount();
    pullWithLight(1);
    EXPECT_EQ(stairEnds(from), std::vector<std::string>{"StoneStairs1InEndCallBack"});
    EXPECT_TRUE(stage->isStepDone("ADJUST_STAIRS")) << "it stays done";
    EXPECT_FALSE(obj("TP31To32")->obj.isTPEnable);
}

TEST_F(Stage15RoomsTest, TheLadderFoldedInStaysOnShowButUntouchableWithItsWayShut)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    fire("Ladder2UpEndCallBack");
    EXPECT_TRUE(obj("Ladder2")->touchable);
    // Touch is switched off by hand so that the check after the event shows the handler giving it
    // back.
    stage->setTouchEnable(false);
    fire("Ladder2DownEndCallBack");
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_FALSE(stage->stairOpen[0]);
    EXPECT_FALSE(obj("Ladder2")->touchable);
    EXPECT_TRUE(objectShown("Ladder2"));
    EXPECT_FALSE(obj("TP30To31")->obj.isTPEnable);
    EXPECT_FALSE(obj("TP31To30")->obj.isTPEnable);
}

TEST_F(Stage15RoomsTest, TheStairsCompleteTheirSetWhicheverComesOutLast)
{
    for (const char* last : {"Ladder2UpEndCallBack", "StoneStairs1OutEndCallBack", "StoneStairs2OutEndCallBack"}) {
        SCOPED_TRACE(last);
        // Each round needs a stage entered anew: a done step stays done, so the check before the
        // last stair would fail from the second round on.
        enterStage();
        ASSERT_TRUE(settle()) << harness().getFailure();
        // Fires the other two in list order. With StoneStairs1 last, that is Ladder2 and then
        // StoneStairs2, which leaves two of three out and the step still open.
        for (const char* end : {"Ladder2UpEndCallBack", "StoneStairs1OutEndCallBack", "StoneStairs2OutEndCallBack"})
            if (std::string(end) != last)
                fire(end);
        EXPECT_FALSE(stage->isStepDone("ADJUST_STAIRS"));
        fire(last);
        EXPECT_TRUE(stage->isStepDone("ADJUST_STAIRS"));
    }
}

TEST_F(Stage15RoomsTest, TheFirstLocksEndReturnsToTheStairsRoomAndOpensTheKeysWindow)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgScene(3);
    stage->doSuccessGearBox();
    EXPECT_FALSE(stage->isTouchEnable());
    // The order matters: the lock's end gives the touch back and shows the stairs room, and only
    // the window's later end makes the key touchable and opens the way.
    ASSERT_TRUE(harness().untilEvent("Door7Lock1EndCallBack", 4)) << harness().getFailure();
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_TRUE(stage->getScene(3)->isVisible());
    EXPECT_FALSE(stage->getScene(2)->isVisible());
    ASSERT_TRUE(harness().untilEvent("Door4KeyWindowOpenEndCallBack", 3)) << harness().getFailure();
    EXPECT_TRUE(obj("Door4Key")->touchable);
    EXPECT_TRUE(obj("TP21To20")->obj.isTPEnable);
}

TEST_F(Stage15RoomsTest, ALiftsEndStoresItsStopAndShowsTheHeroInItBehindTheFloor)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene4();
    // The same actor is read after the scene changes further down, so the case relies on the stage
    // keeping one hero for all its scenes.
    Actor* hero = stage->getActor();
    stage->setTouchEnable(false);
    fire("Lifter4UpEndCallBack");
    EXPECT_EQ(stage->lift4State, ElevatorStop1);
    EXPECT_EQ(obj("Lifter15Stick4")->obj.Space, 44);
    fire("Lifter4DownEndCallBack");
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(stage->lift4State, ElevatorStop3);
    EXPECT_EQ(obj("Lifter15Stick4")->obj.Space, 43);
    EXPECT_EQ(hero->curSpace, 43);
    EXPECT_EQ(hero->getLocalZOrder(), node("Scene4floor_2")->getLocalZOrder() - 1);
    EXPECT_EQ(hero->getScaleX(), -1);
    engine::Node* place = node("Elevator4ZarboNode");
    // Both points are converted to world space because positions are relative to the parent, and
    // the two nodes need not share one.
    const engine::Vec2 heroAt = hero->getParent()->convertToWorldSpace(hero->getPosition());
    const engine::Vec2 placeAt = place->getParent()->convertToWorldSpace(place->getPosition());
    EXPECT_NEAR(heroAt.x, placeAt.x, 0.01);
    EXPECT_NEAR(heroAt.y, placeAt.y, 0.01);

    // The foundry's lift leaves the others.
    stage->chgScene(5);
    fire("Lifter5UpEndCallBack");
    EXPECT_EQ(stage->lift5State, ElevatorStop1);
    EXPECT_EQ(stage->lift4State, ElevatorStop3);
    EXPECT_EQ(stage->lift7State, ElevatorStop3);
    EXPECT_EQ(hero->curSpace, 52);

    // Where no lift is, only the touch comes back.
    stage->chgScene(1);
    // The event is the one that set ElevatorStop1 in scene 4. Here the state must stay at
    // ElevatorStop3, so the scene on show decides, not the event's name alone.
    stage->setTouchEnable(false);
    const int space = hero->curSpace;
    fire("Lifter4UpEndCallBack");
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(stage->lift4State, ElevatorStop3);
    EXPECT_EQ(hero->curSpace, space);
}

TEST_F(Stage15RoomsTest, TheLastRoomsLiftComesUpEmptyFirstAndThenCarriesTheHero)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgScene(7);
    fire("Lifter7Up1EndCallBack");
    EXPECT_TRUE(obj("TP71To76")->obj.isTPEnable);
    EXPECT_EQ(obj("Lifter15Stick7")->obj.Space, 76);
    EXPECT_EQ(stage->lift7State, ElevatorStop1);
    // Cleared by hand, so the last check can pass only if the Down event sets it again.
    obj("Lifter15Stick7")->touchable = false;
    fire("Lifter7DownEndCallBack");
    EXPECT_EQ(stage->lift7State, ElevatorStop3);
    EXPECT_EQ(stage->getActor()->curSpace, 77);
    EXPECT_TRUE(obj("Lifter15Stick7")->touchable);
}

TEST_F(Stage15RoomsTest, TheToolboxOpensAtTheFirstVisitAndGivesTheGearsAtTheSecond)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgScene(3);
    auto* box = dynamic_cast<engine::Sprite*>(obj("ToolBox")->obj.node.get());
    // Frames are compared by where their rectangles start in the texture, not by object identity;
    // the texture itself is not compared.
    const auto shows = [box](const char* frame) {
        return box->getSpriteFrame()->getRect().origin ==
               engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)->getRect().origin;
    };
    arrive("ToolBox");
    EXPECT_TRUE(stage->isToolboxOpen);
    EXPECT_EQ(timesPlayed("box_open.mp3"), 1);
    EXPECT_TRUE(shows("s_03_05_03_toolbox_03.png"));
    EXPECT_FALSE(hasProp("4gears"));
    EXPECT_TRUE(obj("ToolBox")->touchable);
    arrive("ToolBox");
    EXPECT_TRUE(hasProp("4gears"));
    EXPECT_TRUE(stage->isStepDone("PICK_GEARS"));
    EXPECT_TRUE(shows("s_03_05_03_toolbox_02.png"));
    EXPECT_FALSE(obj("ToolBox")->touchable) << "a third visit cannot happen";
}

TEST_F(Stage15RoomsTest, TheStairButtonMovesTheLightOnAndDoesNothingWithoutPower)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // The light goes round 1, 2, 3 and back to 1, while 0 stays 0. Each row sets its own start, so
    // no row depends on the one before.
    for (const auto& [from, to] : {std::make_pair(1, 2), std::make_pair(2, 3), std::make_pair(3, 1),
                                   std::make_pair(0, 0)}) {
        stage->darkLightIndex = from;
        arrive("StairButton");
        EXPECT_EQ(stage->darkLightIndex, to) << from;
    }
}

TEST_F(Stage15RoomsTest, TheMicroscopeTakesTheLadybugAndShowsItAtTheNextVisit)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene4();
    stage->giveProp("LadyBug");
    // The ladybug is selected before the arrival, as a player would choose it for use. That visit
    // only takes it: no window opens and the step stays open.
    stage->getModel().getProp("LadyBug")->setSelected(true);
    arrive("Microscope");
    EXPECT_TRUE(stage->isLadybugInMicroscope);
    EXPECT_FALSE(hasProp("LadyBug"));
    EXPECT_EQ(dialogs<S15MicroscopeUI>(), 0);
    EXPECT_FALSE(stage->isStepDone("INVESTIGATE_LADYBUG"));
    ASSERT_TRUE(harness().wait(0.3));
    arrive("Microscope");
    EXPECT_EQ(dialogs<S15MicroscopeUI>(), 1);
    EXPECT_TRUE(stage->isStepDone("INVESTIGATE_LADYBUG"));
}

TEST_F(Stage15RoomsTest, TheVineClimbsOnlyForATouchFromBelowIt)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene4();
    fire("VineGrowEndCallBack");
    // The hero starts at the vine's upper end, in space 46. The first tap brings him down to 42;
    // the second, the same tap from 42, takes him up to 46 and marks the step.
    placeHero(46, "PathForTP42To46");
    ASSERT_TRUE(harness().tap("BigVine")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(3));
    EXPECT_EQ(stage->getActor()->curSpace, 42) << "walked to the vine, not up it";
    EXPECT_FALSE(stage->isStepDone("CLIMB_VINE"));
    ASSERT_TRUE(harness().tap("BigVine")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(3));
    EXPECT_EQ(stage->getActor()->curSpace, 46);
    EXPECT_TRUE(stage->isStepDone("CLIMB_VINE"));
}

} // namespace
