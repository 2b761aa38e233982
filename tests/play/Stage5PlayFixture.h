#pragma once

// Shared by the stage 5 play tests: stage 5 entered in a play environment
// (GameStagePlayFixture.h) with a few of its own operations opened up so a
// test can start where it needs to, and its dialogs opened as the stage
// opens them (StageDialogFixture.h).

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter1/Stage5.h"

#include <string>

namespace test {

class OpenStage5 : public Stage5 {
public:
    using Stage5::checkSceneObj;
    using Stage5::isBeeCanRunPeople;
    using Stage5::showCalculator;
    using Stage5::showGoldCoinUI;
    void setGoldIntro(const std::string& text) { m_goldIntro = text; }
};

class Stage5PlayTest : public GameStagePlayTest<OpenStage5> {
protected:
    Stage5PlayTest() : GameStagePlayTest(5, &makeStage<OpenStage5>) {}
};

} // namespace test
