#pragma once

// Shared by the stage 21 play tests: stage 21 entered in a play
// environment, its walkthrough played up to where a test starts, what the
// player sees read back (GameStagePlayFixture.h).

#include "GameStagePlayFixture.h"

#include "stages/chapter5/Stage21.h"

#include <string>

namespace test {

class Stage21PlayTest : public GameStagePlayTest {
protected:
    static constexpr const char* KEYPAD = "LayerElevatorPasswordUI";
    static constexpr const char* TABLET = "LayerTabletUI";

    void SetUp() override { startStage(engine::Size(1136, 640)); }

    // A new environment on the game's data with stage 21 entered in it.
    void startStage(const engine::Size& frame)
    {
        enterStage(21, "assets/walkthroughs/stage_05_01.play", frame, &Stage21::create);
        stage = dynamic_cast<Stage21*>(gameStage());
        ASSERT_NE(stage, nullptr);
    }

    // The walkthrough's commands from where the last of these calls left
    // it (its start on a new stage) to the next that names `name`, that one
    // included or not.
    bool playWalkthroughThrough(const std::string& name) { return playWalkthroughTo(name, true); }
    bool playWalkthroughBefore(const std::string& name) { return playWalkthroughTo(name, false); }

    Stage21* stage = nullptr;

private:
    bool playWalkthroughTo(const std::string& name, bool including)
    {
        return playWalkthrough([&](const PlayCommand& command) { return command.name == name; }, including);
    }
};

} // namespace test
