#pragma once

// Shared by the stage 18 play tests: the stage entered in a play
// environment (GameStagePlayFixture.h), its walkthrough's lines up to a
// point, and its dialogs opened on the way (StageDialogFixture.h).

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter4/Stage18.h"

namespace test {

class Stage18PlayTest : public GameStagePlayTest<Stage18> {
protected:
    Stage18PlayTest() : GameStagePlayTest(18) {}
};

} // namespace test
