#pragma once

#include "stage/Stage.h"

#include <string>
#include <vector>

// A stage made only for the tests: three scenes of chapter 9, stage 1
// (tests/stage/assets: scene_09_01_NN, SceneObj_09_01 and the stage's other
// tables). Its hooks record what reached them; it declines touches on the
// object "Lamp". The tests reach the stage's inner state through it.
class TestStage : public Stage {
public:
    static constexpr int STAGE_ID = 2;
    static constexpr int CHAPTER = 9;
    static constexpr int NUMBER = 1;
    static constexpr int SCENE_COUNT = 3;
    // The object whose touches the stage declines.
    static constexpr const char* DECLINED_OBJECT = "Lamp";

    static TestStage* create(const StageCfg& cfg);
    // The stage's row as the stage table would give it.
    static StageCfg cfg();
    // Registers the class with the stage factory under STAGE_ID.
    static void registerWithFactory();

    // What reached the hooks, in order.
    std::vector<std::string> touchedObjects;
    std::vector<std::string> checkedObjects;
    std::vector<std::string> gotProps;
    std::vector<std::string> usedProps;
    std::vector<std::string> frameEvents;
    int stepCalls = 0;

    engine::Node* sceneNode() const { return m_sceneNode; }
    engine::Sprite* touchLight() const { return m_touchLight; }
    DialogueUI* dialogue() const { return m_dialogueUI; }
    const engine::Vec2& touchPos() const { return m_touchPos; }
    engine::RefVector<SceneObj>& pathObjs() { return m_pathObjs; }
    void setTouchEnable(bool on) { m_isTouchEnable = on; }
    void lock() { m_isLock = true; }

protected:
    TestStage() = default;

    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    void step(float dt) override;
};
