#pragma once

// Shared by the stage 22 play tests: stage 22 entered in a play
// environment (GameStagePlayFixture.h), its walkthrough played up to where
// a test starts, and what the player sees of the hero read back.

#include "GameStagePlayFixture.h"

#include "tools/playharness/NodeQuery.h"

#include "foundation/Format.h"
#include "stage/Actor.h"
#include "stage/DialogueUI.h"
#include "stage/FailLayer.h"

#include "engine/nodes/Label.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace test {

class Stage22PlayTest : public GameStagePlayTest<> {
protected:
    static constexpr const char* WALKTHROUGH = "assets/walkthroughs/stage_05_02.play";

    Stage22PlayTest() : GameStagePlayTest(22) {}

    // A new environment with the stage entered, its walkthrough from its
    // start again.
    void SetUp() override
    {
        GameStagePlayTest::SetUp();
        m_walkthroughAt = 0;
    }

    // The same on another frame.
    void startStage(const engine::Size& frame)
    {
        startEnvironment(gameStageSettings(frame));
        stage = enterGameStage(22);
        m_walkthroughAt = 0;
        ASSERT_NE(stage, nullptr);
    }

    // The walkthrough's commands from where the last of these calls left
    // it through the next whose line begins with `start`, that one included
    // or not.
    bool playWalkthroughThrough(const std::string& start) { return playWalkthroughTo(start, true); }
    bool playWalkthroughBefore(const std::string& start) { return playWalkthroughTo(start, false); }

    static bool onShow(const std::string& name)
    {
        return !NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), name).empty();
    }
    // Where the hero stands, in the space of the node `space`.
    engine::Vec2 heroIn(const engine::Node* space) const
    {
        return space->convertToNodeSpace(hero()->getParent()->convertToWorldSpace(hero()->getPosition()));
    }
    // Where the named node stands, in the space of the hero's parent.
    engine::Vec2 positionOfNode(const std::string& name) const
    {
        const engine::Node* found = node(name);
        return hero()->getParent()->convertToNodeSpace(found->getParent()->convertToWorldSpace(found->getPosition()));
    }
    // What the hero said last; it stays once the bubble has faded.
    std::string lastWords() const
    {
        for (engine::Node* child : stage->getChildren())
            if (auto* bubble = dynamic_cast<DialogueUI*>(child))
                return bubble->getText()->getString();
        return "";
    }
    // Whether he said last one of the three lines of `family`.
    bool saidOneOf(const char* family) const
    {
        std::set<std::string> lines;
        for (int n = 1; n <= 3; ++n)
            lines.insert(text(format(family, n)));
        return lines.count(lastWords()) == 1;
    }
    int failLayers() const
    {
        return static_cast<int>(std::count_if(stage->getChildren().begin(), stage->getChildren().end(),
                                              [](engine::Node* child) { return dynamic_cast<FailLayer*>(child); }));
    }

private:
    bool playWalkthroughTo(const std::string& start, bool including)
    {
        const WalkthroughScript script = WalkthroughScript::load(sourcePath(WALKTHROUGH));
        EXPECT_TRUE(script.isValid());
        const std::vector<PlayCommand>& commands = script.getCommands();
        for (; m_walkthroughAt < commands.size(); ++m_walkthroughAt) {
            const PlayCommand& command = commands[m_walkthroughAt];
            const bool reached = command.toString().rfind(start, 0) == 0;
            if (reached && !including)
                return true;
            if (!harness().run(command))
                return false;
            if (reached) {
                ++m_walkthroughAt;
                return true;
            }
        }
        ADD_FAILURE() << WALKTHROUGH << " has no command '" << start << "' from there on";
        return false;
    }

    size_t m_walkthroughAt = 0;
};

} // namespace test
