#pragma once

// Shared by the stage 7 play tests: stage 7 entered in a play environment
// (GameStagePlayFixture.h), played through the harness with pieces of its
// walkthrough, its dialogs opened as the walkthrough opens them
// (StageDialogFixture.h), and what the statue says read back.

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter2/Stage7.h"

#include "engine/events/InputInjector.h"

#include <sstream>
#include <string>

namespace test {

class Stage7PlayTest : public GameStagePlayTest<Stage7> {
protected:
    Stage7PlayTest() : GameStagePlayTest(7) {}

    // Scene 1 played through, and a moment in the hall of the balance.
    std::string inTheHall() const { return walkthroughTo("until step GOTO_SCENE_2") + "wait 1\n"; }
    // The walkthrough's swaps that put the painting home after its seed.
    std::string paintingSwaps() const
    {
        std::string swaps;
        std::istringstream lines(walkthroughTo("until step PUZZLE"));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("tapNode Puzzle", 0) == 0)
                swaps += line + "\n";
        return swaps;
    }

    bool teleporterOn(const std::string& id) const { return object(id)->obj.isTPEnable; }
    // A piece of the painting; lifted, it bobs.
    engine::Node* puzzlePiece(int piece) const { return UIHelper::getChild(stage, "Puzzle" + std::to_string(piece)); }
    bool lifted(int piece) const { return puzzlePiece(piece)->getNumberOfRunningActions() > 0; }

    // A player's finger on the spot where the node lies, also when it is
    // hidden (the harness's tap asks for what is on show).
    static void touchSpotOf(const engine::Node* spot)
    {
        engine::InputInjector::tap(frameCentre(spot));
    }

    // What the statue's bubble says while the quiz shows one; "" otherwise.
    std::string statueSays() const
    {
        engine::Node* quiz = UIHelper::getChild(stage, "pQusetionUI");
        if (quiz == nullptr)
            return "";
        for (engine::Node* child : quiz->getChildren())
            if (auto* says = dynamic_cast<DialogueUI*>(child))
                return says->isVisible() ? says->getText()->getString() : "";
        return "";
    }
};

// A dialog of the stage, opened as the walkthrough opens it.
using Stage7DialogTest = StageDialogTest<Stage7PlayTest>;

} // namespace test
