/*
 * A failed stage plays a sequence driven by named events: the end of the first fall starts the
 * heart's loss, the heart's events move it and start the second fall, and the stage then reloads
 * through the loading screen. The fixture enters a test stage, puts the failure layer on it and
 * can record the events as they pass. The tests step the director through the sequence, post
 * events that must be ignored, and cover the two things that change its course: the back key and a
 * death achievement shown first.
 */
#include "tests/stage/StageLayersFixture.h"

#include "stage/FailLayer.h"

#include "foundation/DataMgr.h"
#include "foundation/GameNames.h"
#include "foundation/StageData.h"
#include "menus/LoadingUI.h"
#include "menus/ShowAchievementUI.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"

namespace {

using test::StageLayersTest;

class FailLayerTest : public StageLayersTest {
protected:
    // The failure layer over the entered test stage, as the stage adds it;
    // the first failure's death achievement shows only when asked for.
    FailLayer* fail(TestStage* entered, bool withAchievement = false)
    {
        // Fetching the achievement beforehand uses it up, so the layer finds none to show and
        // starts the failure scene directly.
        if (!withAchievement)
            DataMgr::getInstance()->getAchievement(FIRST_DEATH_ACHIEVEMENT);
        entered->lock();
        FailLayer* layer = FailLayer::create(entered);
        EXPECT_NE(layer, nullptr);
        if (layer != nullptr)
            entered->addChild(layer, UIHelper::TOP_Z_ORDER);
        return layer;
    }

    // Whether a timeline runs on the named node of the failure scene (they
    // stay on their node once played, and nothing else runs there).
    static bool playsOn(FailLayer* layer, const std::string& node)
    {
        engine::Node* target = UIHelper::getChild(layer, node);
        // A node that is missing counts as not playing.
        return target != nullptr && director()->getActionManager()->getNumberOfRunningActionsInTarget(target) > 0;
    }

    // Frame events as the failure scene's timelines route them.
    std::vector<std::string>* recordEvents()
    {
        // The recorder serves only as the key under which the callback is registered and later
        // removed. Recording has to start before the events of interest, as earlier ones are not
        // replayed.
        engine::NotificationCenter::getInstance()->addObserver(
            &m_recorder,
            [this](engine::Ref* object) {
                // The notification can carry null or an object that is no text; the cast gives
                // null for both and they are not recorded.
                if (auto* event = dynamic_cast<engine::StringObject*>(object))
                    m_events.push_back(event->getString());
            },
            FailLayer::EVENT_NOTIFICATION);
        return &m_events;
    }

    void TearDown() override
    {
        // The callback holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed, or a later event would write into freed memory.
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_recorder);
        StageLayersTest::TearDown();
    }

private:
    class Recorder : public engine::Ref {};
    Recorder m_recorder;
    std::vector<std::string> m_events;
};

TEST_F(FailLayerTest, TheFramesEventsDriveTheSequenceToTheReloadOfTheSameStage)
{
    TestStage* entered = enterStageWithTouch();
    std::vector<std::string>* events = recordEvents();
    // Clearing the calls before the failure makes the counts below cover its sounds alone.
    engine::AudioEngine::clearCalls();
    FailLayer* layer = fail(entered);
    EXPECT_EQ(StageData::getInstance()->getAllFailNums(), 1);
    // With no achievement to wait for, the failure scene is up before a single frame has run.
    ASSERT_TRUE(layer->isFailShown());
    EXPECT_EQ(timesPlayed("level_failed.mp3"), 1u);
    director()->tick();
    EXPECT_TRUE(playsOn(layer, "Smoke"));
    EXPECT_FALSE(playsOn(layer, "ProjectNode_10")); // after the fade-in

    director()->runFor(0.55);
    EXPECT_TRUE(playsOn(layer, "ProjectNode_10"));
    EXPECT_EQ(timesPlayed("hearts_lost.mp3"), 0u);

    // The first fall's end starts the fifth heart's loss: hearts stay full.
    director()->runFor(0.7);
    EXPECT_EQ(*events, (std::vector<std::string>{"GameAnimationFailCallBack"}));
    EXPECT_EQ(timesPlayed("hearts_lost.mp3"), 1u);
    EXPECT_TRUE(playsOn(layer, "HeartNode5"));
    EXPECT_FALSE(playsOn(layer, "HeartNode4"));
    EXPECT_FALSE(layer->getHeartDisplay()->isLostHeartMoved());

    director()->runFor(0.4);
    EXPECT_EQ(events->back(), "HeartMoveCallBack");
    EXPECT_TRUE(layer->getHeartDisplay()->isLostHeartMoved());
    // The lost heart is only animation at this point: all the bars still read 100 after it has
    // moved.
    for (int i = 1; i <= DataMgr::MAX_HEART; ++i) {
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(UIHelper::getChild(layer, "HeartBar" + std::to_string(i)));
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    }

    // Its end plays the second fall and reloads the stage 0.6 s later.
    director()->runFor(0.5);
    EXPECT_EQ(events->back(), "HeartFailCallBack");
    EXPECT_TRUE(playsOn(layer, "ProjectNode_10"));
    EXPECT_EQ(runningLayer<LoadingUI>(), nullptr);
    director()->runFor(0.6);
    LoadingUI* loading = runningLayer<LoadingUI>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), LoadingUI::TARGET_STAGE);
    EXPECT_EQ(loading->getStageCfg().SID, TestStage::STAGE_ID);
}

TEST_F(FailLayerTest, OtherEventsAndObjectsThatAreNoTextChangeNothing)
{
    FailLayer* layer = fail(enterStageWithTouch());
    director()->tick();
    engine::AudioEngine::clearCalls();
    engine::NotificationCenter* notifications = engine::NotificationCenter::getInstance();
    // This is only the beginning of "HeartFailCallBack", so it shows that names are compared
    // whole. The two posts after it carry null and an object that is no text.
    notifications->postNotification(FailLayer::EVENT_NOTIFICATION, engine::StringObject::create("HeartFail"));
    notifications->postNotification(FailLayer::EVENT_NOTIFICATION, nullptr);
    notifications->postNotification(FailLayer::EVENT_NOTIFICATION, layer);
    EXPECT_EQ(timesPlayed("hearts_lost.mp3"), 0u);
    EXPECT_FALSE(layer->getHeartDisplay()->isLostHeartMoved());
    // Longer than the 0.6 s between the last heart event and the reload, so a wrongly accepted
    // event would show; yet too short for the scene's own sequence to get that far.
    director()->runFor(0.7);
    EXPECT_EQ(runningLayer<LoadingUI>(), nullptr);
}

TEST_F(FailLayerTest, TheBackKeyReloadsAtOnceAlsoWhileADeathAchievementShows)
{
    // The first failure earns the death achievement; the second has none.
    for (bool withAchievement : {true, false}) {
        SCOPED_TRACE(withAchievement ? "achievement open" : "plain");
        TestStage* entered = enterStageWithTouch();
        FailLayer* layer = fail(entered, withAchievement);
        ShowAchievementUI* dialog = childOf<ShowAchievementUI>(entered);
        EXPECT_EQ(dialog != nullptr, withAchievement);
        // An open dialog holds the failure scene back, so the key is also tried before that scene
        // exists.
        EXPECT_EQ(layer->isFailShown(), !withAchievement);
        // The failure layer lies above the dialog and keeps the key.
        pressBack();
        if (dialog != nullptr) {
            // The dialog is still on the stage, so the key press did not go to it.
            EXPECT_EQ(dialog->getParent(), entered);
        }
        // Left alone, the sequence takes over 2 s to reach the loading screen, so its presence
        // after 0.6 s is the key's doing.
        director()->runFor(0.6);
        LoadingUI* loading = runningLayer<LoadingUI>();
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->getStageCfg().SID, TestStage::STAGE_ID);
    }
    // One failure for each pass: leaving by the key adds none, and the count outlives the stage.
    EXPECT_EQ(StageData::getInstance()->getAllFailNums(), 2);
}

TEST_F(FailLayerTest, ADeathAchievementDelaysTheFailureSceneUntilItCloses)
{
    TestStage* entered = enterStageWithTouch();
    FailLayer* layer = fail(entered, true);
    ShowAchievementUI* dialog = childOf<ShowAchievementUI>(entered);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(layer->isFailShown());
    // Time alone must not start the failure scene, however long the dialog stays open.
    director()->runFor(1.0);
    EXPECT_FALSE(layer->isFailShown());
    // Closing the dialog starts the failure scene within the same call, with no frame in between.
    dialog->doback();
    EXPECT_TRUE(layer->isFailShown());
}

} // namespace
