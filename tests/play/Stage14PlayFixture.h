#pragma once

// Shared by the stage 14 play tests: the stage entered in a play
// environment (GameStagePlayFixture.h), the walkthrough's lines up to a
// point, and its keyboard lock opened on the way (StageDialogFixture.h).

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter3/Stage14.h"

namespace test {

class Stage14PlayTest : public GameStagePlayTest<Stage14> {
protected:
    Stage14PlayTest() : GameStagePlayTest(14) {}
};

} // namespace test
