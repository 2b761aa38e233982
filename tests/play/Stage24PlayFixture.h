#pragma once

// Shared by the stage 24 play tests: stage 24 entered from the game's packed
// data, a scene entered by the stage's own scene change, the hero put on a
// floor, and what the player sees read back.

#include "GameStagePlayFixture.h"

#include "stages/chapter5/Stage24.h"

#include "stage/Actor.h"

#include "engine/base/Director.h"

#include <string>

namespace test {

class Stage24PlayTest : public GameStagePlayTest<> {
protected:
    Stage24PlayTest() : GameStagePlayTest(24) {}

    void SetUp() override
    {
        GameStagePlayTest::SetUp();
        ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    }

    Stage24* stage24() const { return static_cast<Stage24*>(stage); }
    static double now() { return engine::Director::getInstance()->getElapsedSeconds(); }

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
