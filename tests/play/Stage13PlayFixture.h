#pragma once

// Shared by the stage 13 play tests: stage 13 built by the stage factory
// from the game's packed data and entered in a play environment, played
// through the harness with pieces of its walkthrough.

#include "GameStagePlayFixture.h"

#include <string>
#include <vector>

namespace test {

class Stage13PlayTest : public GameStagePlayTest<> {
public:
    // The walkthrough's lines up to and including the first that begins
    // with `last`, without those beginning with any of `dropped`.
    static std::string upTo(const std::string& last, const std::vector<std::string>& dropped = {})
    {
        return walkthroughUpTo("stage_03_03", last, dropped);
    }

protected:
    Stage13PlayTest() : GameStagePlayTest(13) {}

    bool heroHas(const std::string& prop) const { return stage->probe().hasItem(prop); }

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
