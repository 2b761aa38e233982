#pragma once

// Shared by the stage 19 play tests: stage 19 entered in a play environment
// (GameStagePlayFixture.h) on a frame of the test's choice, its scenes
// entered the stage's own way, its dialogs opened as it opens them
// (StageDialogFixture.h), and the bullets and sprite frames the player sees.

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter4/Stage19.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

#include <string>
#include <vector>

namespace test {

class Stage19PlayTest : public GameStagePlayTest<Stage19> {
protected:
    Stage19PlayTest() : GameStagePlayTest(19) {}

    // The walkthrough's lines from the first that begins with `from` up to,
    // not with, the first after it that begins with `to`.
    std::string walkthroughBetween(const std::string& from, const std::string& to) const
    {
        const std::string all = wholeWalkthrough();
        const size_t start = all.find("\n" + from) + 1;
        return all.substr(start, all.find("\n" + to, start) + 1 - start);
    }

    // Script lines to the failure layer, once the first failure's
    // achievement over it is closed.
    static constexpr const char* UNTIL_FAILURE_LAYER =
        "until layer LayerShowAchievement timeout 10\nwait 2.5\ntapWidget CloseBT\n"
        "until layer LayerGameFail timeout 2\nwait 2\n";

    // The stage shows scene n with the hero at its start point, entered
    // from the scene before it as the stage's own ways lead there.
    void enterScene(int n)
    {
        for (int k = 2; k <= n; ++k)
            stage->chgScene(k);
        harness().advanceFrame();
    }

    // Whether the sprite shows the sprite frame of that name.
    static bool showsFrameOf(const engine::Sprite* sprite, const std::string& frameName)
    {
        const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        return sprite != nullptr && frame != nullptr && sprite->getTexture() == frame->getTexture() &&
               sprite->getTextureRect() == frame->getRect();
    }
    bool showsFrame(const std::string& nodeName, const std::string& frameName) const
    {
        return showsFrameOf(dynamic_cast<engine::Sprite*>(node(nodeName)), frameName);
    }

    // The bullets the stage layer holds.
    std::vector<engine::Sprite*> bullets() const
    {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : stage->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); showsFrameOf(sprite, "gun_01.png"))
                found.push_back(sprite);
        return found;
    }
};

// A dialog of the stage, opened as the stage opens it.
using Stage19DialogTest = StageDialogTest<Stage19PlayTest>;

} // namespace test
