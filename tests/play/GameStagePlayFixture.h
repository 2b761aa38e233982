#pragma once

// Shared by the play tests of one of the game's own stages: the stage
// entered afresh in a new play environment on the game's data, script lines
// played as a walkthrough plays them, and what the player sees read back.

#include "GameStageFixture.h"

#include "foundation/UIHelper.h"
#include "stage/DialogueUI.h"
#include "stage/SceneObj.h"
#include "tools/playharness/WalkthroughScript.h"

#include "engine/audio/AudioEngine.h"
#include "engine/nodes/Label.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

class GameStagePlayTest : public PlayTest {
protected:
    // A death of the hero: a fresh save shows the first death's achievement
    // before the failure layer.
    static constexpr const char* TO_THE_FAILURE_LAYER = "until layer LayerShowAchievement timeout 10\n"
                                                        "tapWidget CloseBT\n"
                                                        "until layer LayerGameFail timeout 5\n";

    explicit GameStagePlayTest(int stageId) : m_stageId(stageId) {}

    void SetUp() override { enterStage(); }

    // A new environment with the stage entered in it, as the loading scene
    // leaves it (touch still off for its first 1.8 s).
    void enterStage()
    {
        startEnvironment(gameStageSettings());
        stage = enterGameStage(m_stageId);
        ASSERT_NE(stage, nullptr);
    }

    bool play(const std::string& lines) { return harness().run(WalkthroughScript::parse(lines, "play test")); }

    SceneObj* object(const std::string& id) const { return stage->getModel().getSceneObj(id); }
    engine::Node* node(const std::string& name) const { return stage->getModel().getCsbNode(name); }
    bool stepDone(const std::string& name) const { return stage->probe().isStepDone(name); }

    // Nodes of that name anywhere in the running scene.
    static int nodesNamed(const std::string& name)
    {
        std::vector<engine::Node*> nodes;
        UIHelper::getChildren(engine::Director::getInstance()->getRunningScene(), nodes);
        return static_cast<int>(
            std::count_if(nodes.begin(), nodes.end(), [&](engine::Node* n) { return n->getName() == name; }));
    }

    static int timesPlayed(const std::string& file)
    {
        const auto& calls = engine::AudioEngine::getCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioEngine::Call& call) {
            return call.operation == engine::AudioEngine::Operation::PLAY && call.file == file;
        }));
    }

    // What the hero's bubble says while it is on show; "" when it is not.
    std::string bubble() const
    {
        for (engine::Node* child : stage->getChildren())
            if (auto* dialogue = dynamic_cast<DialogueUI*>(child))
                return dialogue->getOpacity() > 0 ? dialogue->getText()->getString() : "";
        return "";
    }

    // The next words of the hero, waited for at most 5 s from now (a walk
    // hides the bubble as it starts).
    std::string nextWords()
    {
        for (int frame = 0; frame < 300 && bubble().empty(); ++frame)
            harness().advanceFrame();
        return bubble();
    }

    Stage* stage = nullptr;

private:
    int m_stageId;
};

} // namespace test
