#pragma once

// Shared by the stage 16 play tests: stage 16 built by the stage factory
// from the game's packed data, entered in a play environment, and played
// through the harness: its walkthrough up to one of its lines, then a case's
// own commands.

#include "GameStageFixture.h"

#include "tools/playharness/NodeQuery.h"
#include "tools/playharness/WalkthroughScript.h"

#include "stages/chapter4/Stage16.h"

#include "stage/Actor.h"
#include "stage/DialogueUI.h"
#include "stage/SceneObj.h"

#include "engine/audio/AudioEngine.h"
#include "engine/nodes/Label.h"

#include <algorithm>
#include <string>

namespace test {

class Stage16PlayTest : public PlayTest {
protected:
    void SetUp() override { enterStage(); }

    // A fresh world with stage 16 entered as the loading scene leaves it.
    void enterStage()
    {
        startEnvironment(gameStageSettings());
        stage = dynamic_cast<Stage16*>(enterGameStage(16));
        ASSERT_NE(stage, nullptr);
        scene = engine::Director::getInstance()->getRunningScene();
    }

    // Plays the walkthrough up to and including its first line that begins
    // with `last`.
    bool playWalkthroughTo(const std::string& last) { return play(walkthroughUpTo("stage_04_01", last)); }

    // Script lines, one command each, played in order.
    bool play(const std::string& lines)
    {
        const WalkthroughScript script = WalkthroughScript::parse(lines, "case.play");
        EXPECT_TRUE(script.isValid()) << lines;
        for (const PlayCommand& command : script.getCommands())
            if (!harness().run(command))
                return false;
        return script.isValid();
    }

    bool stepDone(const std::string& name) const { return stage->probe().isStepDone(name); }
    size_t timesFired(const std::string& event)
    {
        const auto& events = harness().getFrameEvents();
        return static_cast<size_t>(std::count(events.begin(), events.end(), event));
    }
    Actor* hero() const { return stage->getActor(); }
    SceneObj* object(const std::string& id) const { return stage->getModel().getSceneObj(id); }
    engine::Node* node(const std::string& name) const { return stage->getModel().getCsbNode(name); }
    static engine::Vec2 worldOf(const engine::Node* node)
    {
        return node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition())
                                            : node->getPosition();
    }
    // The object a touch at the middle of its node picks now, null for none.
    SceneObj* pickedAt(const std::string& id) const
    {
        return stage->findSceneObjAt(NodeQuery::worldCentre(object(id)->obj.node));
    }

    DialogueUI* bubble() const
    {
        for (engine::Node* child : stage->getChildren())
            if (auto* found = dynamic_cast<DialogueUI*>(child))
                return found;
        return nullptr;
    }
    // The bubble's last text; it stays when the bubble has faded.
    std::string bubbleText() const { return bubble()->getText()->getString(); }
    std::string text(const std::string& id) const { return stage->localString(id); }

    static size_t timesPlayed(const std::string& file)
    {
        const auto& calls = engine::AudioEngine::getCalls();
        return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioEngine::Call& call) {
            return call.operation == engine::AudioEngine::Operation::PLAY && call.file == file;
        }));
    }

    Stage16* stage = nullptr;
};

} // namespace test
