// Stage 15's frame events of the first room, the hub and the botany room,
// posted as the timelines post them.

#include "Stage15PlayFixture.h"

#include <functional>

namespace {

using test::Stage15PlayTest;

// Counts exact, case-sensitive matches in a list of event names. The lamp test below compares this
// count before and after an event, since the harness's list keeps the names of earlier events too.
int countOf(const std::vector<std::string>& events, const std::string& name)
{
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

TEST_F(Stage15PlayTest, TheWallCracksAtTheFirstHitAndFallsAtTheSecondOnly)
{
    // The counter is set by hand before the event, so each row shows what the event makes of the
    // number it finds: 1 cracks the wall, 2 brings it down, 0 and 3 do neither. Every row enters
    // the stage anew, because a fallen wall and a done step would carry over into the next one.
    for (int hits : {0, 1, 2, 3}) {
        SCOPED_TRACE(hits);
        enterStage();
        ASSERT_TRUE(settle()) << harness().getFailure();
        stage->wallHitCount = hits;
        fire("ZarboHeadHitCallBack");
        EXPECT_EQ(node("WallCrackNode")->getNumberOfRunningActions() > 0, hits == 1);
        EXPECT_EQ(node("Wall_3")->getNumberOfRunningActions() > 0, hits == 2);
        EXPECT_EQ(stage->isStepDone("CLICK_WALL"), hits == 2);
    }
    // Fallen, it opens the way behind it.
    ASSERT_TRUE(harness().wait(0.1));
    // The last row left a stage with the count at 3, where the hit changed nothing, so its wall
    // still stands. Putting the count back to 2 lets the same event bring it down here.
    stage->wallHitCount = 2;
    fire("ZarboHeadHitCallBack");
    // The way opens at the end of the fall, not at the hit, so the teleporter and the hidden wall
    // are checked after the end event.
    ASSERT_TRUE(harness().untilEvent("WallCollapseEndCallBack", 3)) << harness().getFailure();
    EXPECT_TRUE(obj("TP12To13")->obj.isTPEnable);
    EXPECT_FALSE(node("Wall_3")->isVisible());
}

TEST_F(Stage15PlayTest, DrainedTheFirstRoomIsWalkedInTheBreathingPose)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    fire("ChgToWalkCallBack");
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(stage->getActor()->actionName, "ZarboBreathing");
    // The event rewrites the walking animation of the objects in space 10 but must leave their
    // types alone, which the checks after the loop look at.
    for (const SceneObj* object : stage->getModel().getSceneObjs())
        if (object->obj.Space == 10) {
            EXPECT_EQ(object->obj.AniName, "ZarboWalk") << object->obj.ID;
        }
    EXPECT_EQ(obj("Space10")->obj.Type, "Space");
    // Other spaces keep theirs.
    EXPECT_EQ(obj("Floor11")->obj.Type, "Space");
    EXPECT_EQ(obj("TP11To12")->obj.Type, "Teleporter");
}

TEST_F(Stage15PlayTest, TheHookSlideRightOpensDoorFiveOnceAndEachSlideGivesTheTouchBack)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene2();
    Actor* hero = stage->getActor();
    // The intro is filled again before each slide. The first slide empties it and marks the step;
    // the second must leave the new text, which shows that the door is opened by the first slide
    // and not by every one.
    for (int slide = 1; slide <= 2; ++slide) {
        SCOPED_TRACE(slide);
        obj("Door_To_Scence5")->obj.Intro = "still shut";
        // Touch is switched off by hand, so finding it on afterwards proves that the event gave it
        // back.
        stage->setTouchEnable(false);
        fire("HookSlideRightEndCallBack");
        EXPECT_EQ(hero->curSpace, 23);
        EXPECT_EQ(hero->getLocalZOrder(), Actor::HERO_Z_ORDER);
        EXPECT_EQ(hero->getScaleX(), -1);
        EXPECT_EQ(hero->getPosition(), node("TP23To20")->getPosition());
        EXPECT_TRUE(hero->isVisible());
        EXPECT_TRUE(stage->isTouchEnable());
        EXPECT_TRUE(stage->isStepDone("HOOK_SLIDE_RIGHT"));
        EXPECT_EQ(obj("Door_To_Scence5")->obj.Intro, slide == 1 ? "" : "still shut");
    }
    stage->setTouchEnable(false);
    // The way back mirrors the slide to the right: the hero lands in space 20 at that side's
    // teleporter, with his scale at 1 instead of -1.
    fire("HookSlideLeftEndCallBack");
    EXPECT_EQ(hero->curSpace, 20);
    EXPECT_EQ(hero->getScaleX(), 1);
    EXPECT_EQ(hero->getPosition(), node("TP20To21_1")->getPosition());
    EXPECT_TRUE(stage->isTouchEnable());
}

TEST_F(Stage15PlayTest, TheSlidesSoundLoopsUntilItsStopEventAndTheIdIsKept)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    const int before = stage->loopSoundId;
    fire("ZarboSlideDownSoundCallBack");  // nothing started: the old id stops nothing
    EXPECT_EQ(stage->loopSoundId, before);
    fire("ZarboHookSlideSoundCallBack");
    const int loop = stage->loopSoundId;
    EXPECT_EQ(loop, lastPlayed("move_slide.mp3"));
    EXPECT_TRUE(engine::AudioEngine::isLoop(loop));
    fire("ZarboSlideDownSoundCallBack");
    EXPECT_FALSE(isPlaying(loop));
    // Stopping the loop does not reset the field. A kept id therefore does not mean that the sound
    // is still playing.
    EXPECT_EQ(stage->loopSoundId, loop);
}

TEST_F(Stage15PlayTest, TheDropsCountOnlyOnceTheKettleStandsUnderThePipeAndTheThirdFillsIt)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // These two drops fall before the kettle is there and must not be remembered. Were they
    // counted, the first drop after the step would already be the third.
    for (int drop = 0; drop < 2; ++drop)
        fire("WaterDropEndCallBack");
    EXPECT_EQ(stage->waterDropCount, 0);
    stage->doneStep("PICK_KETTLE");
    // Touch stays off through drops one and two; the third gives it back together with the filled
    // kettle.
    stage->setTouchEnable(false);
    for (int expected : {1, 2}) {
        fire("WaterDropEndCallBack");
        EXPECT_EQ(stage->waterDropCount, expected);
        EXPECT_FALSE(hasProp("WaterKettle"));
        EXPECT_FALSE(stage->isTouchEnable());
    }
    fire("WaterDropEndCallBack");
    EXPECT_EQ(stage->waterDropCount, 3);
    EXPECT_TRUE(hasProp("WaterKettle"));
    EXPECT_FALSE(node("WaterKettle")->isVisible());
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(stage->getActor()->actionName, "ZarboTouch");
    // A fourth drop must change nothing: the counter stops at 3 and no second kettle is handed
    // out.
    fire("WaterDropEndCallBack");
    EXPECT_EQ(stage->waterDropCount, 3);
    // The items are counted one by one because a check for presence could not tell one kettle from
    // two.
    int kettles = 0;
    for (const Prop* prop : stage->getModel().getProps())
        kettles += prop->def.ID == "WaterKettle" ? 1 : 0;
    EXPECT_EQ(kettles, 1);
}

TEST_F(Stage15PlayTest, TheLampGrowsTheVineAtPostOneAndTheFlowerAtPostThreeOnceEach)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // The rows run in order on one stage. Posts 1 and 3 come twice, and the second visit must grow
    // nothing; posts 0 and 2 never grow anything.
    const struct {
        int post;
        const char* grown;  // the end event the growth fires, or none
    } cases[] = {{0, nullptr}, {1, "VineGrowEndCallBack"}, {1, nullptr}, {2, nullptr},
                 {3, "EatingFlowerGrowEndCallBack"}, {3, nullptr}};
    // The growths play in scene 4.
    stage->chgToScene4();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.post);
        const auto& events = harness().getFrameEvents();
        const int vines = countOf(events, "VineGrowEndCallBack");
        const int flowers = countOf(events, "EatingFlowerGrowEndCallBack");
        // The table holds plain numbers, so the post is cast to the stage's own enum.
        stage->botanyLampPost = static_cast<Stage15::BotanyLampPost>(c.post);
        fire("BotanyGrowStartCallBack");
        // Two seconds leave time for a growth to reach its end event. For the rows with no event
        // they are also the span in which nothing may arrive.
        ASSERT_TRUE(harness().wait(2));
        // A std::string must not be built from a null pointer, so a row without an event becomes
        // an empty text, which matches neither name.
        const std::string grown = c.grown ? c.grown : "";
        EXPECT_EQ(countOf(events, "VineGrowEndCallBack"), vines + (grown == "VineGrowEndCallBack" ? 1 : 0));
        EXPECT_EQ(countOf(events, "EatingFlowerGrowEndCallBack"),
                  flowers + (grown == "EatingFlowerGrowEndCallBack" ? 1 : 0));
    }
    EXPECT_TRUE(stage->isStepDone("BOTANY_TO_VINE"));
    EXPECT_TRUE(stage->isStepDone("BOTANY_TO_FLOWER"));
    // The small vine stays in view but gives up its touch to the big one.
    EXPECT_FALSE(obj("Vine")->touchable);
    EXPECT_TRUE(objectShown("Vine"));
    EXPECT_TRUE(obj("BigVine")->touchable);
    EXPECT_TRUE(obj("TP42To46")->obj.isTPEnable);
    EXPECT_TRUE(obj("Kettle")->touchable);
}

TEST_F(Stage15PlayTest, TheSecondLockShowsTheHubAndItsEndReturnsToTheBotanyRoom)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    stage->chgToScene4();
    // Fired in scene 4, the event switches the view to scene 2 with touch off. The lock's end
    // event is not fired by the test: it has to come by itself, and it brings back both scene 4
    // and touch.
    fire("HookWindowOpenEndCallBack");
    EXPECT_TRUE(obj("Hook")->touchable);
    EXPECT_FALSE(obj("HookCave")->touchable);
    EXPECT_TRUE(objectShown("HookCave"));
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_TRUE(stage->getScene(2)->isVisible());
    EXPECT_FALSE(stage->getScene(4)->isVisible());
    ASSERT_TRUE(harness().untilEvent("Door7Lock2EndCallBack", 5)) << harness().getFailure();
    EXPECT_TRUE(stage->getScene(4)->isVisible());
    EXPECT_FALSE(stage->getScene(2)->isVisible());
    EXPECT_EQ(stage->curScene(), 4);
    EXPECT_TRUE(stage->isTouchEnable());
}

TEST_F(Stage15PlayTest, FirstRoomAndHubEventsOpenTheirWays)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // Each row pairs an event with a question about the stage. The functions read the stage when
    // called, so the same one serves before and after the event.
    const struct {
        const char* event;
        std::function<bool()> done;
    } cases[] = {
        {"Door1OpenEndCallBack", [this] { return obj("TP10To11")->obj.isTPEnable; }},
        {"DeskBrokenEndCallBack", [this] { return obj("TableLeg")->touchable && objectShown("TableLeg"); }},
        {"Ladder1DownEndCallBack",
         [this] { return obj("TP13To14")->obj.isTPEnable && obj("Ladder1")->touchable && !node("Wall_4")->isVisible(); }},
        {"BoxDoorSlideEndCallBack", [this] { return obj("Crown")->touchable; }},
        {"RodWindowOpenEndCallBack", [this] { return obj("Sceptre")->obj.Intro.empty() && stage->handsOver("Sceptre"); }},
        {"Door2OpenEndCallBack",
         [this] { return !obj("Door_2")->touchable && objectShown("Door_2") && obj("TP15To16")->obj.isTPEnable; }},
        {"Door3OpenEndCallBack",
         [this] { return stage->isStepDone("SOLVE_DOOR3_ORGAN") && obj("Door_To_Scence3")->obj.Intro.empty(); }},
        {"Door6OpenEndCallBack",
         [this] { return stage->isStepDone("FIT_KATANA") && obj("Door_To_Scence6")->obj.Intro.empty(); }},
    };
    for (const auto& c : cases) {
        // The rows share one stage. Asking first proves that neither the start state nor an
        // earlier row had already opened this way.
        EXPECT_FALSE(c.done()) << c.event << " before";
        fire(c.event);
        EXPECT_TRUE(c.done()) << c.event;
    }
    // Door 5's animation ends in scene 5.
    stage->setTouchEnable(false);
    // This event changes the scene, so it is fired after the table, whose rows all run in the
    // scene the stage starts in.
    fire("Door5OpenEndCallBack");
    EXPECT_EQ(stage->curScene(), 5);
    EXPECT_EQ(stage->getActor()->getLocalZOrder(), Actor::HERO_Z_ORDER);
    EXPECT_TRUE(stage->isTouchEnable());
}

TEST_F(Stage15PlayTest, AnEventSpeltAnotherWayDoesNothing)
{
    ASSERT_TRUE(settle()) << harness().getFailure();
    // With the count at 2 a correctly spelt hit would bring the wall down, so the undone step
    // below shows that the name was not matched. The first two names differ from working ones in
    // the case of a single letter.
    stage->wallHitCount = 2;
    for (const char* event : {"zarboHeadHitCallBack", "Door1OpenEndCallback", "LaddybugUpEndCallback"})
        fire(event);
    EXPECT_FALSE(stage->isStepDone("CLICK_WALL"));
    EXPECT_FALSE(obj("TP10To11")->obj.isTPEnable);
    EXPECT_EQ(stage->ladybugState, 0);
}

} // namespace
