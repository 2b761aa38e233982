/*
 * Tests a stage from its entry to its destruction: touch held off during the opening, the layers
 * and fixed children as built, the reports of the entry, the step per frame, pausing and the
 * clean-up. The tests enter the stage through the fixture, move time on in frames of 1/60 s and
 * read the result from the stage's probe, its nodes or the shared singletons. Several results
 * depend on the exact number of frames run, so an extra tick in a test can change its outcome.
 */
#include "tests/stage/TestStageFixture.h"

#include "foundation/GameNames.h"
#include "stage/DialogueUI.h"
#include "stage/PropUI.h"

#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"

namespace {

class StageLifecycleTest : public test::TestStageTest {};

const char* const kStageObservations[] = {NOTIFACATION_ACTOR_MOVE_STOP, NOTIFACATION_GET_PROP, NOTIFACATION_USE_PROP,
                                          NOTIFACATION_TIME_LINE_EVENT, NOTIFICATION_VIDEO_COMPLETED};

} // namespace

TEST_F(StageLifecycleTest, AFreshlyEnteredStageSwallowsAndIgnoresTouchesForOnePointEightSeconds)
{
    int* beneath = countTouchesBeneath();
    TestStage* entered = enterStage();
    ASSERT_NE(entered, nullptr);
    const engine::Vec2 crate = screenPointOf("Crate");

    tap(crate);                     // under the iris
    director()->runFor(1.0);
    tap(crate);                     // the iris is gone, touch still off
    EXPECT_TRUE(entered->touchedObjects.empty());
    EXPECT_EQ(entered->touchLight()->getOpacity(), 0);
    // Ignoring a touch is not letting it through: the stage must swallow the tap even while it
    // does nothing with it, or this counter would rise.
    EXPECT_EQ(*beneath, 0);

    // 1.8 s after entry, to the frame.
    director()->runFor(1.8 - 1.0 - 3.0 / 60);
    // Frames count here: 1.8 s are 108, of which the two runs take 60 + 45, the tick below takes
    // one and the two taps the remaining two. A tap added above would need the subtracted 3
    // adjusted.
    EXPECT_FALSE(entered->probe().touchEnabled);
    director()->tick();
    EXPECT_TRUE(entered->probe().touchEnabled);

    tap(crate);
    EXPECT_EQ(entered->touchedObjects, (std::vector<std::string>{"Crate"}));
    EXPECT_EQ(*beneath, 0);
}

TEST_F(StageLifecycleTest, EntryBuildsThreeParkedLayersAndShowsTheFirst)
{
    TestStage* entered = enterStage();
    ASSERT_NE(entered, nullptr);
    engine::Node* scenes = entered->sceneNode();
    ASSERT_EQ(scenes->getChildrenCount(), 3u);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        GameScene* layer = entered->getScene(n);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(scenes->getChildren().at(static_cast<size_t>(n - 1)), layer);
        EXPECT_EQ(layer->getTag(), n);
        // Layer numbers and tags start at 1, child indices at 0. A layer not on show is at once
        // hidden, paused and parked at (10000, 10000), and at entry this holds for layers 2 and 3.
        const bool shown = n == 1;
        EXPECT_EQ(layer->isVisible(), shown);
        EXPECT_EQ(layer->isPaused(), !shown);
        EXPECT_EQ(layer->getPosition(), shown ? engine::Vec2(0, 0) : engine::Vec2(10000, 10000));
    }
    EXPECT_EQ(entered->getCurScene(), entered->getScene(1));
    EXPECT_EQ(entered->getScene(4), nullptr);

    // The fixed children, in the order they were added; the HUD's slot is
    // left empty in this build.
    const engine::RefVector<engine::Node>& children = entered->getChildren();
    // At least four, not exactly: the iris of the opening is a child of the stage as well. The
    // assert also keeps the indices below in range.
    ASSERT_GE(children.size(), 4u);
    EXPECT_EQ(children.at(0), entered->sceneNode());
    EXPECT_EQ(children.at(1), entered->getPropUI());
    EXPECT_EQ(children.at(2), entered->dialogue());
    EXPECT_EQ(children.at(3), entered->touchLight());
    EXPECT_EQ(entered->dialogue()->getOpacity(), 0);
    EXPECT_EQ(entered->touchLight()->getOpacity(), 0);

    const StageProbe probe = entered->probe();
    EXPECT_EQ(probe.stageId, TestStage::STAGE_ID);
    EXPECT_EQ(probe.curScene, 1);
    EXPECT_EQ(probe.lastScene, 0);
    EXPECT_FALSE(probe.locked);
    EXPECT_FALSE(probe.touchEnabled);
    ASSERT_EQ(probe.steps.size(), 2u);
    EXPECT_EQ(probe.steps[0].name, "OPEN_CRATE");
    EXPECT_FALSE(probe.isStepDone("OPEN_CRATE"));
    EXPECT_TRUE(probe.inventory.empty());
}

TEST_F(StageLifecycleTest, EntryCountsOneMoreStageEntryAndAsksForTheEntryAchievement)
{
    // The fixture's achievement table has an entry achievement of the test
    // stage for its first entry.
    const int before = StageData::getInstance()->getInStageNums(TestStage::STAGE_ID);
    ASSERT_FALSE(DataMgr::getInstance()->isGetAchievement("test_stage_entry"));
    ASSERT_NE(enterStage(), nullptr);
    EXPECT_EQ(StageData::getInstance()->getInStageNums(TestStage::STAGE_ID), before + 1);
    EXPECT_TRUE(DataMgr::getInstance()->isGetAchievement("test_stage_entry"));
}

TEST_F(StageLifecycleTest, InitReportsTheLevelStartAndObservesInRegistrationOrder)
{
    TestStage* entered = enterStage();
    ASSERT_NE(entered, nullptr);
    const auto starts = hostCallsTo("com/framework/common/Analytics", "startLevel");
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(starts[0].args.size(), 1u);
    EXPECT_EQ(starts[0].args[0].asString(), "2");

    engine::NotificationCenter* notifications = engine::NotificationCenter::getInstance();
    // The lookup takes observer and name together, so the bar's own registration for
    // NOTIFACATION_GET_PROP can't stand in for the stage's.
    for (const char* name : kStageObservations)
        EXPECT_TRUE(notifications->hasObserver(entered, name)) << name;
    // The inventory bar registered before the stage.
    EXPECT_TRUE(notifications->hasObserver(entered->getPropUI(), NOTIFACATION_GET_PROP));
}

TEST_F(StageLifecycleTest, TheRowIsHandedOutAsACopy)
{
    TestStage* entered = enterStage();
    ASSERT_NE(entered, nullptr);
    StageCfg copy = entered->getCFG();
    copy.SceneNum = 8;
    copy.SID = 99;
    EXPECT_EQ(entered->getCFG().SceneNum, 3);
    EXPECT_EQ(entered->getCFG().SID, TestStage::STAGE_ID);
}

TEST_F(StageLifecycleTest, TheStepHookRunsEveryFrameUntilTheStageIsLocked)
{
    TestStage* entered = enterStage();
    ASSERT_NE(entered, nullptr);
    director()->runFor(0.5);
    // Half a second is 30 frames with one step each. The opening is still running then, so the
    // step hook does not wait for touch to come on.
    EXPECT_EQ(entered->stepCalls, 30);

    entered->lock();
    director()->runFor(0.5);
    EXPECT_EQ(entered->stepCalls, 30);
    EXPECT_TRUE(entered->probe().locked);
}

TEST_F(StageLifecycleTest, APausedStageHoldsBackItsOpeningUntilResumed)
{
    TestStage* entered = enterStage();
    ASSERT_NE(entered, nullptr);
    director()->runFor(0.5);
    entered->pauseCurScene();
    EXPECT_TRUE(entered->isPaused());
    EXPECT_TRUE(entered->getCurScene()->isPaused());
    EXPECT_TRUE(hero()->isPaused());
    // The bar and the bubble go on.
    EXPECT_FALSE(entered->getPropUI()->isPaused());
    EXPECT_FALSE(entered->dialogue()->isPaused());
    const int steps = entered->stepCalls;

    // 3 s is more than the 1.3 s the opening has left, so touch would come on here if the stage's
    // clock ran on.
    director()->runFor(3.0);
    EXPECT_FALSE(entered->isTouchEnable());
    EXPECT_EQ(entered->stepCalls, steps);

    // Pauses do not count: one resume undoes two.
    entered->pauseCurScene();
    entered->resumeCurScene();
    EXPECT_FALSE(entered->getCurScene()->isPaused());
    EXPECT_FALSE(hero()->isPaused());
    // 0.5 s before the pause and 1.3 s after it make up the 1.8 s of the opening; the 3 s between
    // don't count.
    director()->runFor(1.3);
    EXPECT_TRUE(entered->isTouchEnable());
    EXPECT_GT(entered->stepCalls, steps);
}

TEST_F(StageLifecycleTest, ADestroyedStageReleasesItsWalkQueueAndLeavesNoObserverBehind)
{
    TestStage* entered = enterStage();
    ASSERT_NE(entered, nullptr);
    director()->tick();
    SceneObj* queued = object("Crate");
    // The test's own reference keeps the object alive after the stage is gone, so that its count
    // can still be read.
    queued->retain();
    entered->pathObjs().pushBack(queued);
    entered->pathObjs().pushBack(object("Door12"));
    EXPECT_EQ(queued->getReferenceCount(), 3u); // the model, the queue, the test

    director()->replaceScene(engine::Scene::create());
    director()->tick();
    director()->tick();

    // From 3 down to 1: the model and the queue have both let go. A queue that kept its reference
    // would leave 2.
    EXPECT_EQ(queued->getReferenceCount(), 1u);
    queued->release();
    engine::NotificationCenter* notifications = engine::NotificationCenter::getInstance();
    EXPECT_EQ(notifications->getObserverCount(), 0u);
    // Reaches nobody (and under the sanitizers, no freed stage).
    notifications->postNotification(NOTIFACATION_ACTOR_MOVE_STOP);
    notifications->postNotification(NOTIFACATION_TIME_LINE_EVENT);
}
