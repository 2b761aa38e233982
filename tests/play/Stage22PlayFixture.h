#pragma once

// Shared by the stage 22 play tests: stage 22 entered in a play
// environment, its walkthrough played up to where a test starts, what the
// player sees read back (GameStagePlayFixture.h).

#include "GameStagePlayFixture.h"

#include "stages/chapter5/Stage22.h"

#include "foundation/Format.h"
#include "stage/FailLayer.h"

#include <set>
#include <string>

namespace test {

class Stage22PlayTest : public GameStagePlayTest {
protected:
    static constexpr const char* WALKTHROUGH = "tests/play/walkthroughs/stage_05_02.play";

    void SetUp() override { startStage(); }

    // A new environment on the game's data with stage 22 entered in it.
    void startStage(const engine::Size& frame = engine::Size(1136, 640))
    {
        enterStage(22, WALKTHROUGH, frame);
        stage = dynamic_cast<Stage22*>(gameStage());
        ASSERT_NE(stage, nullptr);
    }

    // The walkthrough's commands from where the last of these calls left
    // it (its start on a new stage) through the next whose line begins with
    // `start`, that one included or not.
    bool playWalkthroughThrough(const std::string& start) { return playWalkthroughTo(start, true); }
    bool playWalkthroughBefore(const std::string& start) { return playWalkthroughTo(start, false); }

    Actor* hero() const { return stage->getActor(); }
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
    // Whether the bubble holds one of the three lines of `family`.
    bool saysOneOf(const char* family) const
    {
        std::set<std::string> lines;
        for (int n = 1; n <= 3; ++n)
            lines.insert(text(format(family, n)));
        return lines.count(bubbleText()) == 1;
    }
    size_t failLayers() const
    {
        return static_cast<size_t>(std::count_if(stage->getChildren().begin(), stage->getChildren().end(),
                                                 [](engine::Node* child) { return dynamic_cast<FailLayer*>(child); }));
    }

    Stage22* stage = nullptr;

private:
    bool playWalkthroughTo(const std::string& start, bool including)
    {
        return playWalkthrough([&](const PlayCommand& command) { return command.toString().rfind(start, 0) == 0; },
                               including);
    }
};

} // namespace test
