#pragma once

// Shared by the stage 21 play tests: stage 21 made by the stage factory from
// the game's packed data and entered in a play environment, the walkthrough
// played up to where a test starts, and what the player sees read back.

#include "GameStageFixture.h"

#include "stages/chapter5/Stage21.h"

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
#include <string>
#include <vector>

namespace test {

class Stage21PlayTest : public PlayTest {
protected:
    static constexpr const char* KEYPAD = "LayerElevatorPasswordUI";
    static constexpr const char* TABLET = "LayerTabletUI";

    void SetUp() override { startStage(engine::Size(1136, 640)); }

    // A new environment on the game's data with stage 21 entered in it, as
    // the loading scene leaves it (touch still off for its first 1.8 s).
    void startStage(const engine::Size& frame)
    {
        startEnvironment(gameStageSettings(frame));
        stage = dynamic_cast<Stage21*>(enterGameStage(21, &Stage21::create));
        m_walkthroughAt = 0;
        ASSERT_NE(stage, nullptr);
        scene = engine::Director::getInstance()->getRunningScene();
    }

    // Script lines, played as a walkthrough plays them.
    bool play(const std::string& lines) { return harness().run(WalkthroughScript::parse(lines, "Stage21PlayTest")); }

    // The walkthrough's commands from where the last of these calls left
    // it (its start on a new stage) to the next that names `name`, that one
    // included or not.
    bool playWalkthroughThrough(const std::string& name) { return playWalkthroughTo(name, true); }
    bool playWalkthroughBefore(const std::string& name) { return playWalkthroughTo(name, false); }

    bool stepDone(const std::string& name) const { return stage->probe().isStepDone(name); }
    int heroSpace() const { return stage->probe().heroSpace; }
    SceneObj* obj(const std::string& id) const { return stage->getModel().getSceneObj(id); }
    engine::Node* node(const std::string& name) const { return stage->getModel().getCsbNode(name); }
    bool onShow(const std::string& name) const
    {
        return !NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), name).empty();
    }
    static std::string text(const std::string& id) { return TextMgr::VALUE(id); }

    // The hero's bubble: its text, and whether it is showing.
    DialogueUI* bubble() const
    {
        for (engine::Node* child : stage->getChildren())
            if (auto* found = dynamic_cast<DialogueUI*>(child))
                return found;
        return nullptr;
    }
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

    Stage21* stage = nullptr;

private:
    bool playWalkthroughTo(const std::string& name, bool including)
    {
        const WalkthroughScript script =
            WalkthroughScript::load(sourcePath("assets/walkthroughs/stage_05_01.play"));
        EXPECT_TRUE(script.isValid());
        const std::vector<PlayCommand>& commands = script.getCommands();
        for (; m_walkthroughAt < commands.size(); ++m_walkthroughAt) {
            const PlayCommand& command = commands[m_walkthroughAt];
            if (command.name == name && !including)
                return true;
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

    size_t m_walkthroughAt = 0;
};

} // namespace test
