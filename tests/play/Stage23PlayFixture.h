#pragma once

// Shared by the stage 23 play tests: the stage entered in a play environment
// (GameStagePlayFixture.h) as a subclass that counts the code dialog's
// reports, and its walkthrough played up to where a test starts.

#include "GameStagePlayFixture.h"

#include "stages/chapter5/Stage23.h"

#include <string>
#include <vector>

namespace test {

// Stage 23 as the game makes it; it notes every door the code dialog reports
// before opening it as the stage does.
class ReportingStage23 : public Stage23 {
public:
    void completeOpenScene1Door(int door) override
    {
        reportedDoors.push_back(door);
        Stage23::completeOpenScene1Door(door);
    }

    std::vector<int> reportedDoors;
};

class Stage23PlayTest : public GameStagePlayTest<ReportingStage23> {
protected:
    static constexpr const char* CODE_DIALOG = "LayerPasswordUI";

    Stage23PlayTest() : GameStagePlayTest(23, &makeStage<ReportingStage23>) {}

    // The walkthrough's part up to scene 2.
    std::string toScene2() const { return walkthroughTo("until scene 2"); }
};

} // namespace test
