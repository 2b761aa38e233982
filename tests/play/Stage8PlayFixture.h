#pragma once

// Shared by the stage 8 play tests: stage 8 entered afresh and played
// through the harness, its walkthrough up to one of its lines, then a case's
// own commands.

#include "GameStagePlayFixture.h"

#include "tools/playharness/NodeQuery.h"

#include "stages/chapter2/Stage8.h"

#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include <string>

namespace test {

class Stage8PlayTest : public GameStagePlayTest<> {
protected:
    Stage8PlayTest() : GameStagePlayTest(8) {}

    // Plays the walkthrough up to and including its first line that begins
    // with `last`.
    bool playWalkthroughTo(const std::string& last) { return play(walkthroughUpTo("stage_02_03", last)); }

    // The failure layer, through the achievement that the first failure of
    // a play shows over it.
    bool untilFailureLayer() { return play(TO_THE_FAILURE_LAYER); }
    static int failLayers() { return nodesNamed("LayerGameFail"); }

    bool holds(const std::string& prop) const { return stage->getModel().getProp(prop) != nullptr; }
    // The object a touch at the middle of its node picks now, null for none.
    SceneObj* pickedAt(const std::string& id) const
    {
        return stage->findSceneObjAt(NodeQuery::worldCentre(object(id)->obj.node));
    }
    std::string text(const std::string& id) const { return stage->localString(id); }
};

} // namespace test
