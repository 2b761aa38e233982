#pragma once

// Shared by the stage 15 play tests: stage 15 built by the stage factory
// from the game's packed data and entered in a play environment, with its
// hooks opened up so a test can start where it needs to, and a few readings
// of what the player sees and hears.

#include "GameStageFixture.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/GameNames.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/DialogueUI.h"
#include "stage/GameScene.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"
#include "tools/playharness/NodeQuery.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/StringObject.h"
#include "engine/events/InputInjector.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Label.h"

#include <algorithm>
#include <string>

namespace test {

class OpenStage15 : public Stage15 {
public:
    static engine::Node* create(const StageCfg& cfg)
    {
        auto* stage = new OpenStage15();
        if (!stage->init(cfg)) {
            delete stage;
            return nullptr;
        }
        stage->autorelease();
        return stage;
    }

    using Stage15::checkSceneObj;
    using Stage15::giveProp;
    using Stage15::isStepDone;
    // Whether arriving at the object would hand a prop over.
    bool handsOver(const std::string& objectId) const { return m_propMgr.createPropFromObj(objectId) != nullptr; }
    int curScene() const { return m_curScene; }
    int lastScene() const { return m_lastScene; }
};

class Stage15PlayTest : public PlayTest {
protected:
    void SetUp() override { startStage(engine::Size(1136, 640)); }

    // A new environment on the game's data with stage 15 entered in it.
    void startStage(const engine::Size& frame)
    {
        startEnvironment(gameStageSettings(frame));
        stage = dynamic_cast<OpenStage15*>(enterGameStage(15, &OpenStage15::create));
        ASSERT_NE(stage, nullptr);
        scene = engine::Director::getInstance()->getRunningScene();
    }

    // The stage as a player finds it once the crystal has come.
    void enter()
    {
        ASSERT_TRUE(harness().wait(2.1)) << harness().getFailure();
    }

    SceneObj* obj(const std::string& id) const
    {
        SceneObj* object = stage->getModel().getSceneObj(id);
        EXPECT_NE(object, nullptr) << id;
        return object;
    }
    engine::Node* node(const std::string& name) const { return stage->getModel().getCsbNode(name); }
    bool shown(const std::string& id) const { return obj(id)->obj.node->isVisible(); }

    // A frame event as a timeline posts it.
    void fire(const std::string& event)
    {
        engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_TIME_LINE_EVENT,
                                                                    engine::StringObject::create(event));
    }

    // The hero arrives at the object (its hook, as the base runs it).
    void arrive(const std::string& id) { stage->checkSceneObj(obj(id)); }

    // What the hero's bubble says now; "" while it is faded out.
    std::string bubble() const
    {
        for (engine::Node* child : stage->getChildren())
            if (auto* talk = dynamic_cast<DialogueUI*>(child))
                return talk->getOpacity() > 0 ? talk->getText()->getString() : "";
        return "";
    }
    std::string text(const std::string& tid) const { return stage->localString(tid); }

    // The hero stands at the node in that space, in the scene on show.
    void placeHero(int space, const std::string& nodeName) { stage->showActor(space, nodeName); }

    bool hasProp(const std::string& id) const { return stage->getModel().getProp(id) != nullptr; }

    int plays(const std::string& sound) const
    {
        const auto& calls = engine::AudioEngine::getCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioEngine::Call& call) {
            return call.operation == engine::AudioEngine::Operation::PLAY && call.file == sound;
        }));
    }

    // The audio id the last start of that sound was given; -1 for none.
    int lastPlayed(const std::string& sound) const
    {
        int id = -1;
        for (const engine::AudioEngine::Call& call : engine::AudioEngine::getCalls())
            if (call.operation == engine::AudioEngine::Operation::PLAY && call.file == sound)
                id = call.audioId;
        return id;
    }
    bool isPlaying(int audioId) const
    {
        return engine::AudioEngine::getState(audioId) == engine::AudioEngine::AudioState::PLAYING;
    }

    // The dialog of that class over the stage; null for none.
    template <class Dialog>
    Dialog* opened() const
    {
        for (engine::Node* child : stage->getChildren())
            if (auto* dialog = dynamic_cast<Dialog*>(child))
                return dialog;
        return nullptr;
    }
    static engine::Node* part(engine::Node* dialog, const std::string& name) { return UIHelper::getChild(dialog, name); }

    // The dialog of that class a moment after its opener ran.
    template <class Dialog>
    Dialog* shownDialog()
    {
        EXPECT_TRUE(harness().wait(0.1));
        return opened<Dialog>();
    }

    // The dialogs of that class over the stage.
    template <class Dialog>
    int dialogs() const
    {
        int count = 0;
        for (engine::Node* child : stage->getChildren())
            count += dynamic_cast<Dialog*>(child) != nullptr ? 1 : 0;
        return count;
    }

    // A finger down on the centre of the node's box, one frame; lifted
    // where it is a frame later (the frame is as large as the design).
    engine::Vec2 press(const std::string& nodeName)
    {
        m_finger = NodeQuery::worldCentre(UIHelper::getChild(scene, nodeName));
        engine::InputInjector::touchDown(toFrame(m_finger));
        harness().advanceFrame();
        return m_finger;
    }
    void lift()
    {
        engine::InputInjector::touchUp(toFrame(m_finger));
        harness().advanceFrame();
    }
    static engine::Vec2 toFrame(const engine::Vec2& designPoint)
    {
        return engine::Director::getInstance()->getOpenGLView()->designToFrame(designPoint);
    }

    OpenStage15* stage = nullptr;
    engine::Vec2 m_finger;
};

} // namespace test
