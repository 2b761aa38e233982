#pragma once

// Shared by the stage 9 play tests: stage 9 made by the stage factory from
// the game's packed data and entered in a play environment, its partial
// walkthroughs played up to where a test starts, and what the player sees
// read back.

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

    // The partial walkthrough tests/play/walkthroughs/`script`.play from
    // where the last of these calls left it to its first command naming
    // `name` (included), or to its end when `name` is empty.
    bool playWalkthroughThrough(const std::string& script, const std::string& name = "")
    {
        const WalkthroughScript walkthrough =
            WalkthroughScript::load(sourcePath("tests/play/walkthroughs/" + script + ".play"));
        EXPECT_TRUE(walkthrough.isValid());
        const std::vector<PlayCommand>& commands = walkthrough.getCommands();
        for (; m_walkthroughAt < commands.size(); ++m_walkthroughAt) {
            const PlayCommand& command = commands[m_walkthroughAt];
            if (!harness().run(command))
                return false;
            if (!name.empty() && command.name == name) {
                ++m_walkthroughAt;
                return true;
            }
        }
        m_walkthroughAt = 0;
        EXPECT_TRUE(name.empty()) << "the walkthrough has no command naming " << name;
        return name.empty();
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
    bool inBar(const std::string& id) const { return stage->getModel().getProp(id) != nullptr; }
    std::string bubbleText() const
    {
        for (engine::Node* child : stage->getChildren())
            if (auto* bubble = dynamic_cast<DialogueUI*>(child))
                return bubble->getText()->getString();
        return "";
    }
    static std::string text(const std::string& id) { return TextMgr::VALUE(id); }
    static double now() { return engine::Director::getInstance()->getElapsedSeconds(); }

    size_t eventCount(const std::string& name)
    {
        const std::vector<std::string>& events = harness().getFrameEvents();
        return static_cast<size_t>(std::count(events.begin(), events.end(), name));
    }
    static size_t timesPlayed(const std::string& file)
    {
        const auto& calls = engine::AudioEngine::getCalls();
        return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioEngine::Call& call) {
            return call.operation == engine::AudioEngine::Operation::PLAY && call.file == file;
        }));
    }
    static void postEvent(const std::string& name)
    {
        engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_TIME_LINE_EVENT,
                                                                    engine::StringObject::create(name));
    }
    // Lines of the game's log that tell of something the data lacks (the
    // sound files have no stand-ins here, and are no data fault).
    std::vector<std::string> missingLines()
    {
        static const char* const kFragments[] = {"not found", "no node to play", "no parent for the timeline",
                                                  "missing or empty", "records kept", "no picture frame",
                                                  ": no animation '"};
        std::vector<std::string> missing;
        for (const std::string& line : environment().getLogLines())
            for (const char* fragment : kFragments)
                if (line.find(fragment) != std::string::npos && line.find("sound file") == std::string::npos)
                    missing.push_back(line);
        return missing;
    }
    // Whether the steps done so far came in the order of the step table.
    bool stepsInTableOrder()
    {
        const std::vector<Step>& table = stage->getStepMgr().getSteps();
        size_t last = 0;
        for (const std::string& name : harness().getStepsDone())
            for (size_t i = 0; i < table.size(); ++i)
                if (table[i].Name == name) {
                    if (i < last)
                        return false;
                    last = i;
                }
        return true;
    }

    TestableStage9* stage = nullptr;

private:
    size_t m_walkthroughAt = 0;
};

} // namespace test
