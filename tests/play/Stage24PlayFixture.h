#pragma once

// Shared by the stage 24 play tests: stage 24 entered in a play environment
// (GameStagePlayFixture.h) with its opening over, a scene entered by the
// stage's own scene change, and the hero put on a floor.

#include "GameStagePlayFixture.h"

#include "stages/chapter5/Stage24.h"

#include "stage/Actor.h"

#include <string>

namespace test {

class Stage24PlayTest : public GameStagePlayTest<Stage24> {
protected:
    Stage24PlayTest() : GameStagePlayTest(24) {}

    void SetUp() override
    {
        GameStagePlayTest::SetUp();
        ASSERT_TRUE(settle()) << harness().getFailure();
    }

    // Scene n on show with the hero at the start point `start`, in its
    // space, as the scene's door leads him in.
    void enterScene(int n, const std::string& start)
    {
        stage->chgScene(n);
        putHero(object(start)->obj.Space, start);
        ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    }
    // The hero in `space`, standing at the named node, facing right.
    void putHero(int space, const std::string& nodeName)
    {
        stage->showActor(space, Actor::HERO_Z_ORDER, -1, nodeName);
    }
    int objectSpace(const std::string& id) const { return object(id)->obj.Space; }
};

} // namespace test
