#pragma once

// Shared by the stage 16 play tests: stage 16 entered in a play environment
// (GameStagePlayFixture.h) and played through the harness: its walkthrough
// up to one of its lines, then a case's own commands.

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter4/Stage16.h"

namespace test {

class Stage16PlayTest : public GameStagePlayTest<Stage16> {
protected:
    Stage16PlayTest() : GameStagePlayTest(16) {}
};

} // namespace test
