#pragma once

// Shared by the stage 19 play tests: stage 19 made by the stage factory
// from the game's packed data, entered in a play environment on a frame of
// the test's choice, and played through the harness; what the player sees
// read back.

#include "GameStageFixture.h"

#include "stages/chapter4/Stage19.h"

#include "tools/playharness/NodeQuery.h"
#include "tools/playharness/WalkthroughScript.h"

#include "foundation/GameNames.h"
#include "foundation/UIHelper.h"
#include "foundation/TextMgr.h"
#include "stage/Actor.h"
#include "stage/DialogueUI.h"
#include "stage/PropMgr.h"
#include "stage/SceneObj.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace test {

class Stage19PlayTest : public PlayTest {
protected:
    static constexpr const char* WALKTHROUGH = "assets/walkthroughs/stage_04_04.play";

    void SetUp() override { startStage(engine::Size(1136, 640)); }

    // A new environment on the game's data with stage 19 entered in it, as
    // the loading scene leaves it (touch still off for its first 1.8 s).
    void startStage(const engine::Size& frame)
    {
        startEnvironment(gameStageSettings(frame));
        stage = dynamic_cast<Stage19*>(enterGameStage(19));
        ASSERT_NE(stage, nullptr);
        scene = engine::Director::getInstance()->getRunningScene();
    }

    // Script lines, played as a walkthrough plays them.
    bool play(const std::string& lines) { return harness().run(WalkthroughScript::parse(lines, "Stage19PlayTest")); }

    // The walkthrough's lines up to and with the first that begins with
    // `last`.
    static std::string walkthroughTo(const std::string& last)
    {
        std::ifstream in(sourcePath(WALKTHROUGH));
        std::string text;
        std::string line;
        while (std::getline(in, line)) {
            text += line + "\n";
            if (line.compare(0, last.size(), last) == 0)
                break;
        }
        return text;
    }
    bool playWalkthroughTo(const std::string& last) { return play(walkthroughTo(last)); }
    // The walkthrough's lines from the first that begins with `from` up to,
    // not with, the first after it that begins with `to`.
    static std::string walkthroughBetween(const std::string& from, const std::string& to)
    {
        const std::string all = walkthroughTo("#~");
        const size_t start = all.find("\n" + from) + 1;
        return all.substr(start, all.find("\n" + to, start) + 1 - start);
    }

    // Script lines to the failure layer, once the first failure's
    // achievement over it is closed.
    static constexpr const char* UNTIL_FAILURE_LAYER =
        "until layer LayerShowAchievement timeout 10\nwait 2.5\ntapWidget CloseBT\n"
        "until layer LayerGameFail timeout 2\nwait 2\n";

    // The opening over, the touch on.
    bool settle() { return play("wait 2"); }

    // The stage shows scene n with the hero at its start point, entered
    // from the scene before it as the stage's own ways lead there.
    void enterScene(int n)
    {
        for (int k = 2; k <= n; ++k)
            stage->chgScene(k);
        harness().advanceFrame();
    }
    // The hero set down in `space` at the node's place.
    void placeHero(int space, const std::string& nodeName)
    {
        stage->showActor(space, nodeName);
        harness().advanceFrame();
    }

    // A frame event as a timeline posts it.
    void fire(const std::string& event)
    {
        engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_TIME_LINE_EVENT,
                                                                    engine::StringObject::create(event));
    }
    // A prop of the stage's table handed to the hero, as the stage hands
    // one over.
    void giveProp(const std::string& id)
    {
        PropMgr props;
        props.init("Prop_04_04");
        Prop* prop = props.createProp(id);
        ASSERT_NE(prop, nullptr) << id;
        stage->getModel().pushBackProp(prop);
    }

    bool stepDone(const std::string& name) const { return stage->probe().isStepDone(name); }
    bool hasProp(const std::string& id) const
    {
        const auto& items = stage->probe().inventory;
        return std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.id == id; });
    }
    Actor* hero() const { return stage->getActor(); }
    SceneObj* obj(const std::string& id) const { return stage->getModel().getSceneObj(id); }
    engine::Node* node(const std::string& name) const { return stage->getModel().getCsbNode(name); }
    bool onShow(const std::string& name) const
    {
        return !NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), name).empty();
    }
    size_t failureLayers() const
    {
        return NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), "LayerGameFail").size();
    }
    static std::string text(const std::string& id) { return TextMgr::VALUE(id); }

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

    // A node of a dialog over the stage (or of the stage), by name.
    engine::Node* dialogNode(const std::string& name) const { return UIHelper::getChild(stage, name); }
    // The stage's dialogs of that class.
    template <typename Dialog>
    std::vector<Dialog*> dialogs() const
    {
        std::vector<Dialog*> found;
        for (engine::Node* child : stage->getChildren())
            if (auto* dialog = dynamic_cast<Dialog*>(child))
                found.push_back(dialog);
        return found;
    }

    template <typename Dialog>
    Dialog* firstDialog() const
    {
        const std::vector<Dialog*> found = dialogs<Dialog>();
        return found.empty() ? nullptr : found.front();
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

    DialogueUI* bubble() const
    {
        for (engine::Node* child : stage->getChildren())
            if (auto* found = dynamic_cast<DialogueUI*>(child))
                return found;
        return nullptr;
    }
    std::string bubbleText() const { return bubble()->getText()->getString(); }

    size_t eventCount(const std::string& name)
    {
        const std::vector<std::string>& events = harness().getFrameEvents();
        return static_cast<size_t>(std::count(events.begin(), events.end(), name));
    }
    // The sounds of that file playing now.
    static size_t playing(const std::string& file)
    {
        const std::vector<int> ids = engine::AudioEngine::getActiveIds();
        return static_cast<size_t>(
            std::count_if(ids.begin(), ids.end(), [&](int id) { return engine::AudioEngine::getFile(id) == file; }));
    }
    static size_t timesPlayed(const std::string& file)
    {
        const auto& calls = engine::AudioEngine::getCalls();
        return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioEngine::Call& call) {
            return call.operation == engine::AudioEngine::Operation::PLAY && call.file == file;
        }));
    }

    Stage19* stage = nullptr;
};

} // namespace test
