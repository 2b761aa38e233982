#pragma once

// Shared by the stage 18 play tests: the stage built by the stage factory
// from the game's packed data and entered in a play environment, its
// walkthrough's lines up to a point, frame events fired as a timeline
// fires them, and what a player sees of it.

#include "GameStagePlayFixture.h"

#include "stages/chapter4/Stage18.h"

#include "foundation/GameNames.h"
#include "foundation/TextMgr.h"
#include "stage/Actor.h"
#include "stage/FailLayer.h"

#include <algorithm>
#include <string>

namespace test {

class Stage18PlayTest : public GameStagePlayTest<> {
protected:
    static constexpr const char* WALKTHROUGH = "assets/walkthroughs/stage_04_03.play";

    Stage18PlayTest() : GameStagePlayTest(18) {}

    // The walkthrough up to and with its first line that begins with `last`.
    static std::string upTo(const std::string& last) { return walkthroughFileUpTo(WALKTHROUGH, last); }

    Stage18* stage18() const { return dynamic_cast<Stage18*>(stage); }
    static std::string text(const std::string& id) { return TextMgr::VALUE("TID_S_04_03_" + id); }

    int failLayers() const
    {
        return static_cast<int>(std::count_if(stage->getChildren().begin(), stage->getChildren().end(),
                                              [](engine::Node* child) { return dynamic_cast<FailLayer*>(child); }));
    }
};

} // namespace test
