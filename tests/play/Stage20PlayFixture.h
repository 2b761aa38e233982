#pragma once

// Shared by the stage 20 play tests: stage 20 entered in a play environment
// (GameStagePlayFixture.h), its scenes and spaces reached the quick way,
// and its dialogs opened as its scene objects open them
// (StageDialogFixture.h).

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter4/Stage20.h"

#include <string>

namespace test {

class Stage20PlayTest : public GameStagePlayTest<Stage20> {
protected:
    Stage20PlayTest() : GameStagePlayTest(20) {}

    // Scene n on show with the hero at `nodeName` in `space`, his touch on.
    void placeHero(int scene, int space, const std::string& nodeName)
    {
        if (stage->probe().curScene != scene)
            stage->chgScene(scene);
        stage->showActor(space, nodeName);
        stage->setTouchEnable(true);
        harness().advanceFrame();
    }
};

// A dialog of the stage, opened as its scene object opens it.
using Stage20DialogTest = StageDialogTest<Stage20PlayTest>;

} // namespace test
