#pragma once

// Shared by the play tests of one game stage: the stage made by the stage
// factory from the game's packed data and entered in a play environment,
// its walkthrough played on up to where a test starts, and what the player
// sees read back (steps, the hero, objects and nodes, the bubble, frame
// events, sounds).

#include "GameStageFixture.h"

#include "tools/playharness/NodeQuery.h"
#include "tools/playharness/WalkthroughScript.h"

#include "foundation/TextMgr.h"
#include "stage/Actor.h"
#include "stage/DialogueUI.h"
#include "stage/SceneObj.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace test {

class GameStagePlayTest : public PlayTest {
protected:
    // A new environment on the game's data with stage `stageId` entered in
    // it, as the loading scene leaves it (touch still off for its first
    // 1.8 s); `walkthrough` (a path below the source tree) is played from
    // its start by the next playWalkthrough.
    void enterStage(int stageId, const std::string& walkthrough, const engine::Size& frame,
                    StageMgr::StageCreator create = nullptr)
    {
        startEnvironment(gameStageSettings(frame));
        m_stage = enterGameStage(stageId, create);
        m_walkthrough = walkthrough;
        m_walkthroughAt = 0;
        ASSERT_NE(m_stage, nullptr);
        scene = engine::Director::getInstance()->getRunningScene();
    }

    // The stage enterStage made.
    Stage* gameStage() const { return m_stage; }

    // Script lines, played as a walkthrough plays them.
    bool play(const std::string& lines) { return harness().run(WalkthroughScript::parse(lines, "case.play")); }

    // The walkthrough's commands from where the last of these calls left
    // it to the next for which `reached` holds, that one included or not.
    bool playWalkthrough(const std::function<bool(const PlayCommand&)>& reached, bool including)
    {
        const WalkthroughScript script = WalkthroughScript::load(sourcePath(m_walkthrough));
        EXPECT_TRUE(script.isValid());
        const std::vector<PlayCommand>& commands = script.getCommands();
        for (; m_walkthroughAt < commands.size(); ++m_walkthroughAt) {
            const PlayCommand& command = commands[m_walkthroughAt];
            const bool isIt = reached(command);
            if (isIt && !including)
                return true;
            if (!harness().run(command))
                return false;
            if (isIt) {
                ++m_walkthroughAt;
                return true;
            }
        }
        ADD_FAILURE() << m_walkthrough << " has no such command from there on";
        return false;
    }

    bool stepDone(const std::string& name) const { return m_stage->probe().isStepDone(name); }
    int heroSpace() const { return m_stage->probe().heroSpace; }
    SceneObj* obj(const std::string& id) const { return m_stage->getModel().getSceneObj(id); }
    engine::Node* node(const std::string& name) const { return m_stage->getModel().getCsbNode(name); }
    static bool onShow(const std::string& name)
    {
        return !NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), name).empty();
    }
    static std::string text(const std::string& id) { return TextMgr::VALUE(id); }

    // The hero's bubble: its text, and whether it is showing.
    DialogueUI* bubble() const
    {
        for (engine::Node* child : m_stage->getChildren())
            if (auto* found = dynamic_cast<DialogueUI*>(child))
                return found;
        return nullptr;
    }
    // Its last text; it stays when the bubble has faded.
    std::string bubbleText() const { return bubble()->getText()->getString(); }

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

private:
    Stage* m_stage = nullptr;
    std::string m_walkthrough;
    size_t m_walkthroughAt = 0;
};

} // namespace test
