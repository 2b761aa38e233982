#pragma once

// Shared by the stage 7 play tests: stage 7 made by the stage factory from
// the game's packed data and entered in a play environment, played through
// the harness with pieces of its walkthrough, and what the player sees read
// back.

#include "GameStageFixture.h"

#include "stages/chapter2/Stage7.h"

#include "tools/playharness/NodeQuery.h"
#include "tools/playharness/WalkthroughScript.h"

#include "foundation/TextMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/DialogueUI.h"
#include "stage/SceneObj.h"

#include "engine/base/Director.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Label.h"

#include <sstream>
#include <string>
#include <vector>

namespace test {

class Stage7PlayTest : public PlayTest {
public:
    // The walkthrough's lines up to and including the first that begins
    // with `last`, without those beginning with any of `dropped`.
    static std::string upTo(const std::string& last, const std::vector<std::string>& dropped = {})
    {
        return walkthroughUpTo("stage_02_02", last, dropped);
    }
    // Scene 1 played through, and a moment in the hall of the balance.
    static std::string inTheHall() { return upTo("until step GOTO_SCENE_2") + "wait 1\n"; }
    // The walkthrough's swaps that put the painting home after its seed.
    static std::string paintingSwaps()
    {
        std::string swaps;
        std::istringstream lines(upTo("until step PUZZLE"));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("tapNode Puzzle", 0) == 0)
                swaps += line + "\n";
        return swaps;
    }

protected:
    void SetUp() override { enterStage(); }

    void enterStage()
    {
        startEnvironment(gameStageSettings());
        stage = dynamic_cast<Stage7*>(enterGameStage(7));
        ASSERT_NE(stage, nullptr);
    }

    bool play(const std::string& script) { return harness().run(WalkthroughScript::parse(script, "Stage7PlayTest")); }

    SceneObj* object(const std::string& id) const { return stage->getModel().getSceneObj(id); }
    engine::Node* node(const std::string& name) const { return stage->getModel().getCsbNode(name); }
    bool stepDone(const std::string& name) const { return stage->probe().isStepDone(name); }
    bool heroHas(const std::string& prop) const { return stage->probe().hasItem(prop); }
    int heroSpace() const { return stage->probe().heroSpace; }
    bool isSelected(const std::string& prop) const
    {
        for (const StageProbe::Item& item : stage->probe().inventory)
            if (item.id == prop)
                return item.selected;
        return false;
    }
    // On show: the node and all its ancestors visible.
    static bool onShow(const std::string& name)
    {
        return !NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), name).empty();
    }

    static int nodesNamed(const std::string& name) { return test::nodesNamed(name); }
    static int timesPlayed(const std::string& file) { return test::timesPlayed(file); }
    int timesFired(const std::string& event) { return test::timesFired(harness(), event); }
    std::string bubble() const { return test::bubbleText(*stage); }
    static std::string text(const std::string& tid) { return TextMgr::VALUE(tid); }

    // A player's finger on the spot where the node lies, also when it is
    // hidden (the harness's tap asks for what is on show).
    static void touchSpotOf(const engine::Node* node)
    {
        engine::InputInjector::tap(
            engine::Director::getInstance()->getOpenGLView()->designToFrame(NodeQuery::worldCentre(node)));
    }

    // What the statue's bubble says while the quiz shows one; "" otherwise.
    std::string statueSays() const
    {
        engine::Node* quiz = UIHelper::getChild(stage, "pQusetionUI");
        if (quiz == nullptr)
            return "";
        for (engine::Node* child : quiz->getChildren())
            if (auto* bubble = dynamic_cast<DialogueUI*>(child))
                return bubble->isVisible() ? bubble->getText()->getString() : "";
        return "";
    }

    Stage7* stage = nullptr;
};

} // namespace test
