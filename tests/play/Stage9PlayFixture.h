#pragma once

// Shared by the stage 9 play tests: stage 9 made by the stage factory from
// the game's packed data and entered in a play environment, the walkthrough
// played up to where a test starts, and what the player sees read back.

#include "GameStageFixture.h"

#include "stages/chapter2/Stage9.h"

#include "tools/playharness/NodeQuery.h"
#include "tools/playharness/WalkthroughScript.h"

#include "foundation/GameNames.h"
#include "foundation/TextMgr.h"
#include "stage/Actor.h"
#include "stage/DialogueUI.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Label.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace test {

// Stage 9 with a tester's hands: props put straight into the bar, a scene
// shown straight away, and the few counters a test reads back.
class TestableStage9 : public Stage9 {
public:
    static Stage* create(const StageCfg& cfg)
    {
        auto* stage = new TestableStage9();
        if (!stage->init(cfg)) {
            delete stage;
            return nullptr;
        }
        stage->autorelease();
        return stage;
    }
    void giveProp(const std::string& id)
    {
        if (Prop* prop = m_propMgr.createProp(id))
            m_model.pushBackProp(prop);
    }
    int planetState(Planet planet) const { return m_planetState[planet]; }
    int litCount() const { return m_litCount; }
    int curScene() const { return m_curScene; }
    // The lifts: their stops and balls as the stage holds them.
    ElevatorState liftStop(bool left) const { return left ? m_leftStop : m_rightStop; }
    void setBalls(int left, int right)
    {
        m_leftBalls = left;
        m_rightBalls = right;
    }
    // Both lifts at rest at these stops, their cabins there.
    void placeLifts(ElevatorState left, ElevatorState right)
    {
        m_leftStop = left;
        m_rightStop = right;
        if (engine::Node* cabin = m_model.getCsbNode("Left"))
            cabin->setPositionY(LEFT_FLOOR[left - 1] - LEFT_IN);
        if (engine::Node* cabin = m_model.getCsbNode("Right"))
            cabin->setPositionY(RIGHT_FLOOR[right - 1] - RIGHT_IN);
        setScene6Teleporter();
    }
    void rebalance() { doElevatorChgPost(); }
    // The arrival hook at that object, as if the hero had just reached it.
    void arriveAt(const std::string& id) { checkSceneObj(m_model.getSceneObj(id)); }
    bool hasTimeline(const std::string& id) const { return !m_timelineMgr.getCfg(id).empty; }

    // Where the cabins stand at stops 1 to 3 in the hall, and where the hero
    // stands in each lift node.
    static constexpr float LEFT_FLOOR[3] = {280, 205, 130};
    static constexpr float RIGHT_FLOOR[3] = {430, 355, 280};
    static constexpr float LEFT_IN = 86;
    static constexpr float RIGHT_IN = 427;
    void markDone(const std::string& step) { doneStep(step); }
    // Through scene 2, as the rooms are entered, to scene n.
    void enterScene(int n)
    {
        if (m_curScene != 2)
            chgScene(2);
        if (n != 2)
            chgScene(n);
    }
};

class Stage9PlayTest : public PlayTest {
protected:
    void SetUp() override { startStage(engine::Size(1136, 640)); }

    void startStage(const engine::Size& frame)
    {
        startEnvironment(gameStageSettings(frame));
        stage = dynamic_cast<TestableStage9*>(enterGameStage(9, &TestableStage9::create));
        m_walkthroughAt = 0;
        ASSERT_NE(stage, nullptr);
        scene = engine::Director::getInstance()->getRunningScene();
    }

    bool play(const std::string& lines) { return harness().run(WalkthroughScript::parse(lines, "Stage9PlayTest")); }

    // The walkthrough's commands from where the last of these calls left it
    // (its start on a new stage) to its first command naming `name`, that
    // one included.
    bool playWalkthroughThrough(const std::string& name)
    {
        const WalkthroughScript walkthrough = WalkthroughScript::load(sourcePath("assets/walkthroughs/stage_02_04.play"));
        EXPECT_TRUE(walkthrough.isValid());
        const std::vector<PlayCommand>& commands = walkthrough.getCommands();
        for (; m_walkthroughAt < commands.size(); ++m_walkthroughAt) {
            const PlayCommand& command = commands[m_walkthroughAt];
            if (!harness().run(command))
                return false;
            if (command.name == name) {
                ++m_walkthroughAt;
                return true;
            }
        }
        ADD_FAILURE() << "the walkthrough has no command naming " << name << " from there on";
        return false;
    }

    // Frames pass until `condition` holds, for at most `seconds`.
    bool waitFor(const std::function<bool()>& condition, double seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !condition(); ++frame)
            harness().advanceFrame();
        return condition();
    }

    bool stepDone(const std::string& name) const { return stage->probe().isStepDone(name); }
    int heroSpace() const { return stage->probe().heroSpace; }
    SceneObj* obj(const std::string& id) const { return stage->getModel().getSceneObj(id); }
    engine::Node* node(const std::string& name) const { return stage->getModel().getCsbNode(name); }
    bool nodeShown(const std::string& name) const { return node(name) != nullptr && node(name)->isVisible(); }
    // A node of that name is on show in the running scene.
    static bool onShow(const std::string& name)
    {
        return !NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), name).empty();
    }
    bool inBar(const std::string& id) const { return stage->getModel().getProp(id) != nullptr; }
    std::string bubbleText() const { return test::bubbleText(*stage); }
    static std::string text(const std::string& id) { return TextMgr::VALUE(id); }
    static double now() { return engine::Director::getInstance()->getElapsedSeconds(); }

    int eventCount(const std::string& name) { return timesFired(harness(), name); }
    static int timesPlayed(const std::string& file) { return test::timesPlayed(file); }
    static void postEvent(const std::string& name)
    {
        engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_TIME_LINE_EVENT,
                                                                    engine::StringObject::create(name));
    }
    TestableStage9* stage = nullptr;

private:
    size_t m_walkthroughAt = 0;
};

} // namespace test
