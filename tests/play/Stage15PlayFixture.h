#pragma once

// Shared by the stage 15 play tests: stage 15 entered in a play environment
// (GameStagePlayFixture.h) with its hooks opened up so a test can start where
// it needs to, a finger held on its dialogs' pieces, the sounds it started,
// and its dialogs opened as it opens them (StageDialogFixture.h).

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter3/Stage15.h"

#include "stage/GameScene.h"

#include "engine/events/InputInjector.h"

#include <string>

namespace test {

class OpenStage15 : public Stage15 {
public:
    using Stage15::checkSceneObj;
    using Stage15::giveProp;
    using Stage15::isStepDone;
    // Whether arriving at the object would hand a prop over.
    bool handsOver(const std::string& objectId) const { return m_propMgr.createPropFromObj(objectId) != nullptr; }
    int curScene() const { return m_curScene; }
    int lastScene() const { return m_lastScene; }
};

class Stage15PlayTest : public GameStagePlayTest<OpenStage15> {
protected:
    // The opening is over once the crystal has come.
    Stage15PlayTest() : GameStagePlayTest(15, &makeStage<OpenStage15>, 2.1) {}

    // The object, with a test failure when the stage has none.
    SceneObj* obj(const std::string& id) const
    {
        SceneObj* found = object(id);
        EXPECT_NE(found, nullptr) << id;
        return found;
    }

    // The hero arrives at the object (its hook, as the base runs it).
    void arrive(const std::string& id) { stage->checkSceneObj(obj(id)); }

    // The audio id the last start of that sound was given; -1 for none.
    static int lastPlayed(const std::string& sound)
    {
        int id = -1;
        for (const engine::AudioEngine::Call& call : engine::AudioEngine::getCalls())
            if (call.operation == engine::AudioEngine::Operation::PLAY && call.file == sound)
                id = call.audioId;
        return id;
    }
    static bool isPlaying(int audioId)
    {
        return engine::AudioEngine::getState(audioId) == engine::AudioEngine::AudioState::PLAYING;
    }

    static engine::Node* part(engine::Node* dialog, const std::string& name) { return UIHelper::getChild(dialog, name); }

    // The dialog of that class a moment after its opener ran.
    template <class Dialog>
    Dialog* shownDialog()
    {
        EXPECT_TRUE(harness().wait(0.1));
        return dialog<Dialog>();
    }

    // A finger down on the centre of the node's box, one frame; lifted
    // where it is a frame later (the frame is as large as the design).
    engine::Vec2 fingerDown(const std::string& nodeName)
    {
        m_finger = NodeQuery::worldCentre(UIHelper::getChild(scene, nodeName));
        engine::InputInjector::touchDown(toFrame(m_finger));
        harness().advanceFrame();
        return m_finger;
    }
    void fingerUp()
    {
        engine::InputInjector::touchUp(toFrame(m_finger));
        harness().advanceFrame();
    }

    engine::Vec2 m_finger;
};

} // namespace test
