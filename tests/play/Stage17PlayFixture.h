#pragma once

// Shared by the stage 17 play tests: the stage entered afresh on the game's
// data (GameStagePlayFixture.h), its walkthrough played up to a line, its
// dialogs opened on the way (StageDialogFixture.h), and what a player sees
// of the gun and the robot.

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter4/Stage17.h"

#include <string>

namespace test {

class Stage17PlayTest : public GameStagePlayTest<Stage17> {
protected:
    Stage17PlayTest() : GameStagePlayTest(17) {}

    // The gun's sweep stopped with its barrel at `rotation`.
    void aimGun(float rotation)
    {
        node("MachineGunNode")->stopAllActions();
        node("RotatePanel")->setRotation(rotation);
    }
    // The rotation of the gun's panel, as the stage takes it, at which the
    // barrel points at the hero: his whole-degree angle to the gun, less
    // the barrel's 20 degrees.
    float panelOnHero() const
    {
        engine::Node* panel = node("RotatePanel");
        const engine::Vec2 gun =
            hero()->getParent()->convertToNodeSpace(panel->getParent()->convertToWorldSpace(panel->getPosition()));
        return static_cast<float>(static_cast<int>(Stage17::getPointRotation(hero()->getPosition(), gun)) % 360) -
               Stage17::GUN_AIM_OFFSET;
    }

    // The highlight of the object's node is lit (not fading or faded).
    bool lit(const std::string& id) const
    {
        engine::Node* highlight = object(id)->obj.node->getChildByTag(SceneObj::HIGHLIGHT_TAG);
        return highlight != nullptr && highlight->getOpacity() == 255 && highlight->getNumberOfRunningActions() == 0;
    }
};

} // namespace test
