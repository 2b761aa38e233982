#pragma once

// Shared by the stage 21 play tests: stage 21 entered in a play environment
// (GameStagePlayFixture.h), the walkthrough played up to where a test
// starts, and its tablet and lift keypad opened as the stage or the
// walkthrough opens them (StageDialogFixture.h).

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter5/Stage21.h"

namespace test {

class Stage21PlayTest : public GameStagePlayTest<Stage21> {
protected:
    static constexpr const char* KEYPAD = "LayerElevatorPasswordUI";
    static constexpr const char* TABLET = "LayerTabletUI";

    Stage21PlayTest() : GameStagePlayTest(21) {}
};

} // namespace test
