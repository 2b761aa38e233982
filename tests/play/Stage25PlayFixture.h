#pragma once

// Shared by the stage 25 play tests: stage 25 entered in a play environment
// (GameStagePlayFixture.h), a scene of it shown with the hero standing in
// it, and its walkthrough played up to where a test starts.

#include "GameStagePlayFixture.h"

#include "stages/chapter5/Stage25.h"

#include "stage/Actor.h"

#include <string>

namespace test {

class Stage25PlayTest : public GameStagePlayTest<Stage25> {
protected:
    Stage25PlayTest() : GameStagePlayTest(25) {}

    // Scene n on show with the hero standing at the node `at` in `space`,
    // facing right.
    void enterScene(int n, int space, const std::string& at)
    {
        stage->chgScene(n);
        stage->showActor(space, Actor::HERO_Z_ORDER, -1, at);
        ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    }
};

} // namespace test
