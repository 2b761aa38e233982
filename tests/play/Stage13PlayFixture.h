#pragma once

// Shared by the stage 13 play tests: stage 13 built by the stage factory
// from the game's packed data and entered in a play environment, played
// through the harness with pieces of its walkthrough.

#include "GameStageFixture.h"

#include "stage/SceneObj.h"
#include "tools/playharness/WalkthroughScript.h"

#include <string>
#include <vector>

namespace test {

class Stage13PlayTest : public PlayTest {
public:
    // The walkthrough's lines up to and including the first that begins
    // with `last`, without those beginning with any of `dropped`.
    static std::string upTo(const std::string& last, const std::vector<std::string>& dropped = {})
    {
        return walkthroughUpTo("stage_03_03", last, dropped);
    }

protected:
    // A death of the hero: a fresh save shows the first death's achievement
    // before the failure layer.
    static constexpr const char* TO_THE_FAILURE_LAYER = "until layer LayerShowAchievement timeout 10\n"
                                                        "tapWidget CloseBT\n"
                                                        "until layer LayerGameFail timeout 5\n";

    void SetUp() override { enterStage(); }

    void enterStage()
    {
        startEnvironment(gameStageSettings());
        stage = enterGameStage(13);
        ASSERT_NE(stage, nullptr);
    }

    bool play(const std::string& script) { return harness().run(WalkthroughScript::parse(script, "Stage13PlayTest")); }

    SceneObj* object(const std::string& id) const { return stage->getModel().getSceneObj(id); }
    engine::Node* node(const std::string& name) const { return stage->getModel().getCsbNode(name); }
    bool stepDone(const std::string& name) const { return stage->probe().isStepDone(name); }
    bool heroHas(const std::string& prop) const { return stage->probe().hasItem(prop); }

    static int nodesNamed(const std::string& name) { return test::nodesNamed(name); }
    static int timesPlayed(const std::string& file) { return test::timesPlayed(file); }
    int timesFired(const std::string& event) { return test::timesFired(harness(), event); }
    std::string bubble() const { return test::bubbleText(*stage); }
    std::string nextWords() { return test::nextWords(harness(), *stage); }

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

    Stage* stage = nullptr;
};

} // namespace test
