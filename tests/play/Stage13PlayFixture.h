#pragma once

// Shared by the stage 13 play tests: stage 13 entered in a play environment
// (GameStagePlayFixture.h), played through the harness with pieces of its
// walkthrough, and its dialogs opened on the way (StageDialogFixture.h).

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter3/Stage13.h"

#include <string>

namespace test {

class Stage13PlayTest : public GameStagePlayTest<Stage13> {
protected:
    Stage13PlayTest() : GameStagePlayTest(13) {}

    // A chaser on its way: on show and moved by an action of its own.
    bool isRunning(const std::string& chaser) const
    {
        engine::Node* n = UIHelper::getChild(stage, chaser);
        return n != nullptr && n->isVisible() && n->getNumberOfRunningActions() > 0;
    }

    // Plays on to the failure layer, which the hero's fight opens once.
    void expectOneFightToTheFailureLayer(const std::string& what)
    {
        ASSERT_TRUE(play(std::string("until event FightCallBack timeout 20\n") + TO_THE_FAILURE_LAYER + "wait 2"))
            << what << ": " << harness().getFailure();
        EXPECT_EQ(timesFired("FightCallBack"), 1) << what;
        EXPECT_EQ(nodesNamed("LayerGameFail"), 1) << what;
    }
};

} // namespace test
