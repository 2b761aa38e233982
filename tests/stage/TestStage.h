#pragma once

#include "stage/Prop.h"
#include "stage/SceneObj.h"
#include "stage/Stage.h"
#include "stage/StageMgr.h"

#include <functional>
#include <string>
#include <vector>

// A stage made only for the tests: three scenes of chapter 9, stage 1
// (tests/stage/assets: scene_09_01_NN, SceneObj_09_01 and the stage's other
// tables). Its hooks record what reached them; it declines touches on the
// object "Lamp". Its own logic is small: the exits change the scene
// (reaching scene 3 that way does the step REACH_SCENE_3), the pit fails
// the stage and the lever used on the winch finishes it. The tests reach
// the stage's inner state through it.
// Header only, so every test program can play it; its data is packed into
// the stage tests' resource folder (test::testResourceDir("stage")).
class TestStage : public Stage {
public:
    static constexpr int STAGE_ID = 2;
    static constexpr int CHAPTER = 9;
    static constexpr int NUMBER = 1;
    static constexpr int SCENE_COUNT = 3;
    // The object whose touches the stage declines.
    static constexpr const char* DECLINED_OBJECT = "Lamp";
    // Reaching it fails the stage.
    static constexpr const char* TRAP_OBJECT = "Pit";
    // Using it finishes the stage.
    static constexpr const char* WINNING_PROP = "Lever";

    static TestStage* create(const StageCfg& cfg) { return createStage(new TestStage(), cfg); }

    // The stage's row as the stage table would give it.
    static StageCfg cfg()
    {
        StageCfg cfg;
        cfg.SID = STAGE_ID;
        cfg.Chapter = CHAPTER;
        cfg.Stage = NUMBER;
        cfg.SceneNum = SCENE_COUNT;
        return cfg;
    }

    // Registers the class with the stage factory under STAGE_ID.
    static void registerWithFactory() { StageMgr::getInstance()->registerStageClass(STAGE_ID, &TestStage::create); }

    // What reached the hooks, in order.
    std::vector<std::string> touchedObjects;
    std::vector<std::string> checkedObjects;
    std::vector<std::string> gotProps;
    std::vector<std::string> usedProps;
    std::vector<std::string> frameEvents;
    int stepCalls = 0;
    int completedDialogueCalls = 0;
    // Run by the frame-event hook after it records the event, so a test can
    // look at the stage at that moment.
    std::function<void(const std::string&)> onFrameEvent;

    engine::Node* sceneNode() const { return m_sceneNode; }
    engine::Sprite* touchLight() const { return m_touchLight; }
    DialogueUI* dialogue() const { return m_dialogueUI; }
    const engine::Vec2& touchPos() const { return m_touchPos; }
    engine::RefVector<SceneObj>& pathObjs() { return m_pathObjs; }
    // Scene changes counted for the gift balloon.
    int giftSceneNums() const { return m_giftSceneNums; }
    void lock() { m_isLock = true; }
    Prop* makeProp(const std::string& id) const { return m_propMgr.createProp(id); }

protected:
    TestStage() = default;

    bool sceneObjTouchBegan(SceneObj* obj) override
    {
        touchedObjects.push_back(obj->obj.ID);
        return obj->obj.ID != DECLINED_OBJECT;
    }
    void checkSceneObj(SceneObj* obj) override
    {
        const std::string& id = obj->obj.ID;
        checkedObjects.push_back(id);
        if (id == "ExitTo2" || id == "ExitTo2b") {
            chgScene(2);
        } else if (id == "ExitTo1") {
            chgScene(1);
        } else if (id == "ExitTo3") {
            chgScene(3);
            doneStep("REACH_SCENE_3");
        } else if (id == TRAP_OBJECT) {
            showFailedUI();
        }
    }
    void getPropCallback(Prop* prop) override { gotProps.push_back(prop->def.ID); }
    void usePropCallback(Prop* prop) override
    {
        usedProps.push_back(prop->def.ID);
        if (prop->def.ID == WINNING_PROP)
            showSuccessedUI();
    }
    void timelineEventCallback(const std::string& event) override
    {
        frameEvents.push_back(event);
        if (onFrameEvent)
            onFrameEvent(event);
    }
    void step(float /*dt*/) override { ++stepCalls; }
    void completedDialogueCallback() override { ++completedDialogueCalls; }
};
