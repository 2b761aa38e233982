#pragma once

// Shared by the stage 8 play tests: stage 8 entered afresh and played
// through the harness (GameStagePlayFixture.h), its walkthrough up to one of
// its lines, then a case's own commands.

#include "GameStagePlayFixture.h"

#include "stages/chapter2/Stage8.h"

namespace test {

class Stage8PlayTest : public GameStagePlayTest<Stage8> {
protected:
    Stage8PlayTest() : GameStagePlayTest(8) {}
};

} // namespace test
