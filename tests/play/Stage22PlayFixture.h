#pragma once

// Shared by the stage 22 play tests: stage 22 entered in a play
// environment (GameStagePlayFixture.h), its walkthrough played up to where
// a test starts, its dialogs opened on the way (StageDialogFixture.h), and
// what the player sees of the hero read back.

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter5/Stage22.h"

#include <string>

namespace test {

class Stage22PlayTest : public GameStagePlayTest<Stage22> {
protected:
    Stage22PlayTest() : GameStagePlayTest(22) {}

    // Where the hero stands, in the space of the node `space`.
    engine::Vec2 heroIn(const engine::Node* space) const
    {
        return space->convertToNodeSpace(hero()->getParent()->convertToWorldSpace(hero()->getPosition()));
    }
    // Where the named node stands, in the space of the hero's parent.
    engine::Vec2 positionOfNode(const std::string& name) const
    {
        const engine::Node* found = node(name);
        return hero()->getParent()->convertToNodeSpace(found->getParent()->convertToWorldSpace(found->getPosition()));
    }
};

} // namespace test
