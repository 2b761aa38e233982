#pragma once

// Shared by the stage 17 play tests: the stage entered afresh on the game's
// data, its walkthrough played up to a line, and what a player sees of the
// hero, the gun, the robot and the failure layer.

#include "GameStagePlayFixture.h"

#include "stages/chapter4/Stage17.h"

#include "foundation/GameNames.h"

#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/FailLayer.h"
#include "tools/playharness/NodeQuery.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

class Stage17PlayTest : public GameStagePlayTest<> {
protected:
    Stage17PlayTest() : GameStagePlayTest(17) {}

    // The walkthrough up to and with its first line that begins with
    // `last`, without the lines that begin with any of `dropped`.
    static std::string upTo(const std::string& last, const std::vector<std::string>& dropped = {})
    {
        return walkthroughUpTo("stage_04_02", last, dropped);
    }

    Stage17* stage17() const { return dynamic_cast<Stage17*>(stage); }
    // A node of a dialog over the stage (or of the stage) by its name.
    static engine::Node* shown(const std::string& name)
    {
        return UIHelper::getChild(engine::Director::getInstance()->getRunningScene(), name);
    }

    int failLayers() const
    {
        return static_cast<int>(std::count_if(stage->getChildren().begin(), stage->getChildren().end(),
                                              [](engine::Node* child) { return dynamic_cast<FailLayer*>(child); }));
    }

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
