// Stage 18 played through the harness on the game's packed data: the
// walkthrough won on every frame, the two guards' catches, the lifts, the
// counter, the mouse, the bell and the oil, and the delivery's end.

#include "Stage18PlayFixture.h"

#include "tests/play/MissingDataLines.h"

#include "stage/SceneObj.h"
#include "stage/StageMgr.h"

#include "engine/audio/AudioEngine.h"

namespace {

using test::Stage18PlayTest;

// The hero rides the left lift down from the start; the patrolling alien,
// walking right past the cabin, turns at the far end and faces him.
constexpr const char* kRideDownLeft = "wait 2\n"
                                      "tap LiftSwichIn1Left\n"
                                      "until event LiftIn1LeftDownOverCallBack timeout 10\n";

TEST_F(Stage18PlayTest, TheWalkthroughWinsOnEveryFrameCleanlyAndInStepOrder)
{
    const engine::Size frames[] = {{1920, 1080}, {2340, 1080}, {1280, 800}, {1024, 768}};
    for (const engine::Size& frame : frames) {
        SCOPED_TRACE(std::to_string(static_cast<int>(frame.width)) + " x " + std::to_string(static_cast<int>(frame.height)));
        ASSERT_NO_FATAL_FAILURE(enterStage(frame));
        ASSERT_TRUE(harness().run(WalkthroughScript::load(test::sourcePath(walkthroughPath())))) << harness().getFailure();

        EXPECT_EQ(stage->probe().curScene, 4);
        EXPECT_TRUE(stepDone("GOTO_LEFT"));
        EXPECT_TRUE(stage->isLock());
        EXPECT_EQ(stage->getDeliveryTarget(), Stage18::DELIVERY_END);
        for (const std::string& line : environment().getLogLines())
            EXPECT_EQ(test::missingKind(line), "") << line;
        const std::vector<Step>& table = stage->getStepMgr().getSteps();
        std::vector<size_t> order;
        for (const std::string& name : harness().getStepsDone())
            order.push_back(std::find_if(table.begin(), table.end(), [&](const Step& step) { return step.Name == name; }) -
                            table.begin());
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
        EXPECT_EQ(order.size(), 24u);
    }
}

TEST_F(Stage18PlayTest, ThePatrollingAlienCatchesTheHeroOnTheLowerFloorOnceAndNeverAfterTheRobotHasItsArm)
{
    ASSERT_TRUE(play(kRideDownLeft)) << harness().getFailure();
    EXPECT_EQ(hero()->curSpace, 11);
    EXPECT_FALSE(stage->isLock());
    ASSERT_TRUE(play("until locked timeout 15")) << harness().getFailure();
    EXPECT_EQ(timesPlayed("robot_say.mp3"), 1);
    ASSERT_TRUE(play(TO_THE_FAILURE_LAYER)) << harness().getFailure();
    EXPECT_EQ(failLayers(), 1);
    // The layer goes on to reload the stage; no second one comes meanwhile.
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    EXPECT_EQ(nodesNamed("LayerGameFail"), 1);
    EXPECT_EQ(timesFired("FightCallBack"), 1);

    enterStage();
    stage->getStepMgr().done("HAND_ARM");
    ASSERT_TRUE(play(kRideDownLeft)) << harness().getFailure();
    ASSERT_TRUE(play("wait 15")) << harness().getFailure();
    EXPECT_FALSE(stage->isLock());
    EXPECT_EQ(failLayers(), 0);
}

TEST_F(Stage18PlayTest, TheCookCatchesAHeroWhoRingsAndDoesNotHideOnce)
{
    ASSERT_TRUE(play(walkthroughTo("tap Bell"))) << harness().getFailure();
    ASSERT_TRUE(play("until locked timeout 10")) << harness().getFailure();
    ASSERT_TRUE(play(TO_THE_FAILURE_LAYER)) << harness().getFailure();
    EXPECT_EQ(failLayers(), 1);
    // The layer goes on to reload the stage; no second one comes meanwhile.
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    EXPECT_EQ(nodesNamed("LayerGameFail"), 1);
    EXPECT_EQ(timesFired("FightCallBack"), 1);
}

// A guard facing left (scale 1) sees a hero on its left or at its x; facing
// right (-1) one on its right; a scale that truncates to neither sees none.
TEST_F(Stage18PlayTest, AGuardSeesTheHeroOnlyOnTheSideItFaces)
{
    const struct {
        float guardScaleX;
        float heroOffset;  // the hero's x minus the guard's
        bool sees;
    } cases[] = {
        {1, -100, true}, {1, 0, true},      {1, 100, false},   {-1, 100, true},  {-1, 0, false},
        {-1, -100, false}, {0.5f, -100, false}, {-0.5f, 100, false}, {1.7f, -100, true},
    };
    engine::Node* guard = node("PatrolAlienInLayer");
    ASSERT_NE(guard, nullptr);
    const engine::Vec2 world = guard->getParent()->convertToWorldSpace(guard->getPosition());
    const float guardX = hero()->getParent()->convertToNodeSpace(world).x;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.guardScaleX) + " at " + std::to_string(c.heroOffset));
        guard->setScaleX(c.guardScaleX);
        hero()->setPositionX(guardX + c.heroOffset);
        EXPECT_EQ(stage->isCanFightZarbo("PatrolAlienInLayer"), c.sees);
    }
    EXPECT_FALSE(stage->isCanFightZarbo("NoSuchGuard"));
}

TEST_F(Stage18PlayTest, ALiftCallButtonAtTheHerosFloorOnlySaysTheLiftIsThere)
{
    ASSERT_TRUE(play("wait 2\ntap LiftIn1LeftUp")) << harness().getFailure();
    EXPECT_EQ(nextWords(), stageText("LIFT_MSG"));
    EXPECT_EQ(stage->getLeftLiftState(), ElevatorStop1);
    EXPECT_TRUE(object("LiftIn1LeftUp")->touchable);
    EXPECT_TRUE(object("TP13To12")->obj.isTPEnable);
}

// The right lift's empty arrivals answer only to their names spelled
// "Emtpy"; the same names with "Empty" do nothing.
TEST_F(Stage18PlayTest, TheRightLiftsEmptyArrivalsAnswerOnlyToTheirOwnSpelling)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    fire("LiftIn1RightEmptyDownOverCallBack");
    EXPECT_EQ(stage->getRightLiftState(), ElevatorStop1);
    EXPECT_FALSE(object("TP10To16")->obj.isTPEnable);
    EXPECT_EQ(object("LiftSwichIn1Right")->obj.Space, 15);

    fire("LiftIn1RightEmtpyDownOverCallBack");
    EXPECT_EQ(stage->getRightLiftState(), ElevatorStop3);
    EXPECT_TRUE(object("TP10To16")->obj.isTPEnable);
    EXPECT_EQ(object("LiftSwichIn1Right")->obj.Space, 16);

    fire("LiftIn1RightEmptyUpOverCallBack");
    EXPECT_EQ(stage->getRightLiftState(), ElevatorStop3);
    fire("LiftIn1RightEmtpyUpOverCallBack");
    EXPECT_EQ(stage->getRightLiftState(), ElevatorStop1);
    EXPECT_EQ(object("LiftSwichIn1Right")->obj.Space, 15);
}

TEST_F(Stage18PlayTest, ARideThatEndsWithNoLiftInUseMovesNothing)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    const int pointSpace = object("UseScene4LiftPoint")->obj.Space;
    const engine::Vec2 at = hero()->getPosition();
    for (int scene : {1, 2}) {
        SCOPED_TRACE(scene);
        if (scene == 2) {
            ASSERT_TRUE(play("tap DoorIn1Left\nuntil scene 2 timeout 10")) << harness().getFailure();
        }
        const engine::Vec2 here = hero()->getPosition();
        const int space = hero()->curSpace;
        stage->elevatorEndAction(ElevatorStop3, 44, 0);
        EXPECT_EQ(object("UseScene4LiftPoint")->obj.Space, pointSpace);
        EXPECT_EQ(hero()->curSpace, space);
        EXPECT_EQ(hero()->getPosition(), here);
        EXPECT_EQ(stage->getLeftLiftState(), ElevatorStop1);
        EXPECT_EQ(stage->getRightLiftState(), ElevatorStop1);
    }
    EXPECT_NE(at, hero()->getPosition());
}

// Behind the counter the cook does not see the hero; the first touch
// elsewhere brings him out and walks straight to what was touched.
TEST_F(Stage18PlayTest, HidingBehindTheCounterAndComingOut)
{
    ASSERT_TRUE(play(walkthroughTo("until scene 2") + "tap Discount\nwait 2")) << harness().getFailure();
    EXPECT_TRUE(stage->isHeroHidden());
    EXPECT_EQ(hero()->getLocalZOrder(), node("Discount")->getLocalZOrder() - 1);

    // A vent's touch is no redirect now: the hero heads for the vent
    // itself, and the closed stairs stop him.
    ASSERT_TRUE(play("tap VentIn2Left")) << harness().getFailure();
    EXPECT_FALSE(stage->isHeroHidden());
    EXPECT_EQ(hero()->getLocalZOrder(), Actor::HERO_Z_ORDER);
    EXPECT_EQ(nextWords(), stageText("STAIRS_MSG"));
    EXPECT_EQ(stage->probe().curScene, 2);

    ASSERT_TRUE(play("tap Discount\nwait 2\ntap Discount\nwait 1")) << harness().getFailure();
    EXPECT_FALSE(stage->isHeroHidden());
    EXPECT_EQ(hero()->getLocalZOrder(), Actor::HERO_Z_ORDER);
}

TEST_F(Stage18PlayTest, TheMouseComesOncePerApproach)
{
    ASSERT_TRUE(play(walkthroughTo("until event LeftToRightOverCallBack"))) << harness().getFailure();
    const int before = timesFired("MouseComeEndCallBack");
    ASSERT_TRUE(play("tap Ledge22 right\nwait 4\ntap MouseHole\nwait 3")) << harness().getFailure();
    EXPECT_EQ(timesFired("MouseComeEndCallBack"), before + 1);
    ASSERT_TRUE(play("tap Ledge22 left\nwait 4\ntap Ledge22 right\nwait 4")) << harness().getFailure();
    EXPECT_EQ(timesFired("MouseComeEndCallBack"), before + 2);
    EXPECT_TRUE(object("Arm")->obj.node->isVisible());
    EXPECT_FALSE(object("Arm")->touchable);
}

// The bell with the oil in the window, on the table, or taken and kept.
TEST_F(Stage18PlayTest, TheCookAnswersTheBellByWhereHisOilIs)
{
    ASSERT_TRUE(play(walkthroughTo("until event DoubtEndCallBack"))) << harness().getFailure();
    EXPECT_TRUE(object("Bell")->touchable);
    EXPECT_TRUE(object("OilInLayerWindow")->touchable);

    ASSERT_TRUE(play(walkthroughTo("until step PRESS_BELL").substr(walkthroughTo("until event DoubtEndCallBack").size())))
        << harness().getFailure();
    EXPECT_EQ(timesFired("SurprisedEndCallBack"), 1);
    EXPECT_EQ(timesFired("CookPutOkCallBack"), 0);

    // Taken and kept: he puts the oil back, which the hero then knocks down.
    enterStage();
    ASSERT_TRUE(play(walkthroughTo("tap OilInLayerWindow") + "wait 3\ntap Bell\nuntil event BellActionEndCallBack timeout 10\n"
                                                   "tap Discount\nuntil event CookPutOkCallBack timeout 15"))
        << harness().getFailure();
    EXPECT_TRUE(object("OilInLayerWindow")->touchable);
    EXPECT_TRUE(object("OilInLayerWindow")->obj.node->isVisible());
    EXPECT_FALSE(stepDone("PRESS_BELL"));
    ASSERT_TRUE(play("tap OilInLayerWindow\nuntil event ZarboThrowOilOverCallBack timeout 10")) << harness().getFailure();
    EXPECT_FALSE(object("OilInLayerWindow")->touchable);
    EXPECT_FALSE(object("OilInLayerWindow")->obj.node->isVisible());
    EXPECT_NE(stage->getModel().getProp("MachineOil"), nullptr);
}

TEST_F(Stage18PlayTest, TheKitchenDoorsEndsDoNothingBeforeTheBellHasDoneItsWork)
{
    ASSERT_TRUE(play(walkthroughTo("until scene 2"))) << harness().getFailure();
    const bool doorTouchable = object("KitchenDoor")->touchable;
    fire("KitchenDoorOpenOverCallBack");
    fire("KitchenDoorCloseOverCallBack");
    EXPECT_EQ(hero()->curSpace, 20);
    EXPECT_TRUE(node("Room")->isVisible());
    EXPECT_FALSE(object("KitchenDoorZarbo")->touchable);
    EXPECT_EQ(object("KitchenDoor")->touchable, doorTouchable);
}

TEST_F(Stage18PlayTest, TheAngryAliensCriesPlayOnceForTwoCalls)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    fire("AlienAngry2SoundCallBack");
    fire("AlienAngry2SoundCallBack");
    ASSERT_TRUE(play("wait 3")) << harness().getFailure();
    EXPECT_EQ(timesPlayed("robot_guard_stack.mp3"), 3);
}

// A second start of the robot's loop stops the first; its stop forgets the
// loop, so none is left playing.
TEST_F(Stage18PlayTest, TheRobotsMoveLoopPlaysOnceAtATime)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    fire("RobotMoveSoundCallBack");
    const unsigned int first = stage->getRobotMoveSoundId();
    fire("RobotMoveSoundCallBack");
    const unsigned int second = stage->getRobotMoveSoundId();
    EXPECT_NE(first, second);
    EXPECT_NE(engine::AudioEngine::getState(static_cast<int>(first)), engine::AudioEngine::AudioState::PLAYING);
    EXPECT_EQ(engine::AudioEngine::getState(static_cast<int>(second)), engine::AudioEngine::AudioState::PLAYING);
    fire("RobotMoveSoundStopCallBack");
    EXPECT_EQ(stage->getRobotMoveSoundId(), 0u);
    EXPECT_NE(engine::AudioEngine::getState(static_cast<int>(second)), engine::AudioEngine::AudioState::PLAYING);
}

TEST_F(Stage18PlayTest, TheDeliveryEndsWhereTheHeroStandsWithoutADestinationAndWinsWithTheEndCode)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    const engine::Vec2 at = hero()->getPosition();
    stage->doScene4ToOther();
    EXPECT_EQ(stage->probe().curScene, 1);
    EXPECT_EQ(hero()->getPosition(), at);
    EXPECT_EQ(hero()->actionName, "ZarboDeliveryAppear");
    EXPECT_EQ(stage->getDeliveryTarget(), Stage18::NO_DELIVERY);
    ASSERT_TRUE(play("until event ZarboAppearOverCallBack timeout 5")) << harness().getFailure();
    EXPECT_TRUE(hero()->isVisible());

    stage->setDeliveryTarget(Stage18::DELIVERY_END);
    stage->doScene4ToOther();
    EXPECT_NE(hero()->actionName, "ZarboDeliveryAppear");
    ASSERT_TRUE(play("until layer LayerGameSuccess timeout 5")) << harness().getFailure();
    EXPECT_TRUE(stage->isLock());
}

} // namespace
