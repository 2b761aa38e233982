// The stage's timelines: rows run by id, their frame events handled in
// order (sound, touch back, the next row, the stage's hook, the node's
// removal), replaced and new nodes, and the hero's animations.

#include "tests/stage/TestStageFixture.h"

#include "foundation/GameNames.h"
#include "stage/TimelineCfg.h"

#include "engine/actions/Action.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scenefile/Timeline.h"

#include <algorithm>

namespace test {
namespace {

class StageTimelinesTest : public TestStageTest {
protected:
    // Entered with touch on, scene 2 (the gate, the chest, the banner) on show.
    TestStage* enterSceneTwo()
    {
        TestStage* entered = enterStageWithTouch();
        entered->chgScene(2);
        engine::AudioEngine::clearCalls();
        return entered;
    }

    static void ticks(int frames)
    {
        for (int i = 0; i < frames; ++i)
            director()->tick();
    }

    static std::vector<std::string> playedSounds()
    {
        std::vector<std::string> files;
        for (const engine::AudioEngine::Call& call : engine::AudioEngine::getCalls())
            if (call.operation == engine::AudioEngine::Operation::PLAY)
                files.push_back(call.file);
        return files;
    }
    static bool played(const std::string& file)
    {
        const std::vector<std::string> files = playedSounds();
        return std::find(files.begin(), files.end(), file) != files.end();
    }

    static void postFrameEvent(const std::string& name)
    {
        engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_TIME_LINE_EVENT,
                                                                    engine::StringObject::create(name));
    }

    // The timeline a node plays now (timelines carry no tag).
    static engine::Timeline* timelineOf(engine::Node* node)
    {
        return dynamic_cast<engine::Timeline*>(node->getActionByTag(engine::Action::INVALID_TAG));
    }
};

// GateOpen blocks touch and names GateShut as its next row; GateShut gives
// touch back on its own closing event.
TEST_F(StageTimelinesTest, TouchIsOffFromTheFirstRowUntilTheClosingEventOfTheNext)
{
    TestStage* entered = enterSceneTwo();
    engine::Node* gate = entered->getModel().getCsbNode("Gate");
    ASSERT_NE(gate, nullptr);

    int startFrameAtHook = -1;
    bool touchAtHook = true;
    bool soundBeforeHook = false;
    entered->onFrameEvent = [&](const std::string& event) {
        if (event != "GateOpenCallBack")
            return;
        startFrameAtHook = timelineOf(gate) ? timelineOf(gate)->getStartFrame() : -1;
        touchAtHook = entered->isTouchEnable();
        soundBeforeHook = played("gate.mp3");
    };

    ASSERT_NE(entered->runTimelineAction("GateOpen"), nullptr);
    EXPECT_FALSE(entered->isTouchEnable());
    ticks(20);
    EXPECT_TRUE(entered->frameEvents.empty());
    ticks(1);
    ASSERT_EQ(entered->frameEvents, std::vector<std::string>{"GateOpenCallBack"});
    // The row's sound and its next row came before the hook saw the event;
    // the next row plays "Close", which starts at frame 21.
    EXPECT_TRUE(soundBeforeHook);
    EXPECT_EQ(startFrameAtHook, 21);
    EXPECT_FALSE(touchAtHook);

    ticks(9);
    EXPECT_FALSE(entered->isTouchEnable());
    ticks(1);
    EXPECT_EQ(entered->frameEvents.back(), "GateCloseCallBack");
    EXPECT_TRUE(entered->isTouchEnable());
}

TEST_F(StageTimelinesTest, AStageRowWinsOverACommonRowOfTheSameEvent)
{
    TestStage* entered = enterSceneTwo();
    entered->setTouchEnable(false);

    // The common row would play kick.mp3, give touch back and remove "Hero".
    postFrameEvent("SharedCallBack");
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"shared.mp3"});
    EXPECT_FALSE(entered->isTouchEnable());
    EXPECT_EQ(entered->frameEvents, std::vector<std::string>{"SharedCallBack"});
}

TEST_F(StageTimelinesTest, EventsWithoutARowReachTheHookAndEmptyOnesNothing)
{
    TestStage* entered = enterSceneTwo();
    postFrameEvent("NobodyNamesThisCallBack");
    postFrameEvent("");
    engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_TIME_LINE_EVENT, nullptr);
    engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_TIME_LINE_EVENT, entered);
    EXPECT_EQ(entered->frameEvents, std::vector<std::string>{"NobodyNamesThisCallBack"});
    EXPECT_TRUE(playedSounds().empty());
}

TEST_F(StageTimelinesTest, AReplacedNodeKeepsNameZOrderScaleAndPlaceAndItsObjectFollows)
{
    TestStage* entered = enterSceneTwo();
    engine::Node* chest = entered->getModel().getCsbNode("Chest");
    ASSERT_NE(chest, nullptr);
    chest->retain();
    engine::Node* parent = chest->getParent();
    const int z = chest->getLocalZOrder();
    ASSERT_EQ(object("Chest")->obj.node.get(), chest);

    ASSERT_NE(entered->runTimelineAction("ChestOpen"), nullptr);
    engine::Node* fresh = entered->getModel().getCsbNode("Chest");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, chest);
    EXPECT_EQ(chest->getParent(), nullptr);
    EXPECT_EQ(fresh->getParent(), parent);
    EXPECT_EQ(fresh->getLocalZOrder(), z);
    EXPECT_EQ(fresh->getPosition(), engine::Vec2(850, 420));
    // The horizontal scale is the old node's, the vertical one the file's own.
    EXPECT_FLOAT_EQ(fresh->getScaleX(), -0.8f);
    EXPECT_FLOAT_EQ(fresh->getScaleY(), 3.0f);
    EXPECT_EQ(object("Chest")->obj.node.get(), fresh);
    chest->release();

    // A new tree whose root is named "Layer" fills its parent from (0, 0)
    // at its own scale.
    ASSERT_NE(entered->runTimelineAction("BannerShow"), nullptr);
    engine::Node* banner = entered->getModel().getCsbNode("Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getPosition(), engine::Vec2::ZERO);
    EXPECT_FLOAT_EQ(banner->getScaleX(), 0.5f);
}

TEST_F(StageTimelinesTest, ANewNodeTakesItsPlaceAndIsRemovedOnlyAfterTheHook)
{
    TestStage* entered = enterSceneTwo();
    engine::Node* gate = entered->getModel().getCsbNode("Gate");
    entered->newTimelineNode(gate, "SparkFly");
    engine::Node* spark = entered->getModel().getCsbNode("test_spark");
    ASSERT_NE(spark, nullptr);
    spark->retain();
    EXPECT_EQ(spark->getParent(), gate->getParent());
    EXPECT_EQ(spark->getLocalZOrder(), gate->getLocalZOrder());

    bool inPlaceAtHook = false;
    entered->onFrameEvent = [&](const std::string& event) {
        if (event == "SparkDoneCallBack")
            inPlaceAtHook = spark->getParent() != nullptr;
    };
    ticks(13);
    EXPECT_EQ(entered->frameEvents, std::vector<std::string>{"SparkDoneCallBack"});
    EXPECT_TRUE(inPlaceAtHook);
    EXPECT_EQ(spark->getParent(), nullptr);
    spark->release();
}

TEST_F(StageTimelinesTest, TheHerosOneShotAnimationReturnsHimToTheStagesPose)
{
    TestStage* entered = enterSceneTwo();
    entered->setActorNormalPose("TestHeroStand");
    entered->actorBinding("TestHeroWave", true);
    EXPECT_EQ(hero()->actionName, "TestHeroWave");
    EXPECT_EQ(hero()->getBindingFile(), "test_hero_wave");
    EXPECT_FALSE(entered->isTouchEnable());

    ticks(10);
    EXPECT_EQ(entered->frameEvents, std::vector<std::string>{"ZarboRestoreStandCallBack"});
    EXPECT_EQ(hero()->actionName, "TestHeroStand");
    EXPECT_EQ(hero()->getBindingFile(), "test_hero_stand");
    // The row that reacts to the same event plays its sound; the blocking
    // animation's touch stays off until something switches it on.
    EXPECT_TRUE(played("chime.mp3"));
    EXPECT_FALSE(entered->isTouchEnable());

    entered->actorBinding("TestHeroWave", true);
    entered->actorRestoreNormalPose();
    EXPECT_EQ(hero()->actionName, "TestHeroStand");
}

TEST_F(StageTimelinesTest, MissingRowsAndNodesPlayNothingAndLeaveTouchAlone)
{
    TestStage* entered = enterSceneTwo();
    engine::Log::clear();
    EXPECT_EQ(entered->runTimelineAction("NoSuchRow"), nullptr);
    EXPECT_TRUE(engine::Log::contains("timeline not found NoSuchRow"));
    engine::Log::clear();
    entered->newTimelineNode(entered->getCurScene(), 1, "NoSuchRow");
    EXPECT_TRUE(engine::Log::contains("timeline not found NoSuchRow"));

    // GhostPlay blocks touch but names a node no scene holds.
    EXPECT_EQ(entered->runTimelineAction("GhostPlay"), nullptr);
    EXPECT_TRUE(entered->isTouchEnable());

    entered->actorBinding("NoSuchRow", true);
    entered->actorBinding("", true);
    EXPECT_EQ(hero()->actionName, "TestHeroStand");
}

TEST_F(StageTimelinesTest, TheHerosTimelineNodePlaysInHisPlaceWhileHeIsHidden)
{
    TestStage* entered = enterSceneTwo();
    entered->newActorTimelineNode("SparkFly");
    engine::Node* spark = entered->getModel().getCsbNode("test_spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_FALSE(hero()->isVisible());
    EXPECT_EQ(spark->getParent(), hero()->getParent());
    EXPECT_EQ(spark->getLocalZOrder(), hero()->getLocalZOrder());
}

} // namespace
} // namespace test
