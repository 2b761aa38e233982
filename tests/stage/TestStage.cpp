/*
 * Builds the test stage from its table row, registers it with the stage factory, and notes in
 * lists which objects, props and events reached its hooks.
 */
#include "tests/stage/TestStage.h"

#include "stage/Prop.h"
#include "stage/SceneObj.h"
#include "stage/StageMgr.h"

TestStage* TestStage::create(const StageCfg& cfg)
{
    TestStage* stage = new TestStage();
    if (!stage->init(cfg)) {
        // Not yet in the autorelease pool at this point, so a stage that failed to start is
        // deleted directly.
        delete stage;
        return nullptr;
    }
    stage->autorelease();
    return stage;
}

StageCfg TestStage::cfg()
{
    StageCfg cfg;
    cfg.SID = STAGE_ID;
    cfg.Chapter = CHAPTER;
    cfg.Stage = NUMBER;
    cfg.SceneNum = SCENE_COUNT;
    return cfg;
}

void TestStage::registerWithFactory()
{
    StageMgr::getInstance()->registerStageClass(STAGE_ID, &TestStage::create);
}

bool TestStage::sceneObjTouchBegan(SceneObj* obj)
{
    // Recorded before the answer is given, so a declined touch is in the list too.
    touchedObjects.push_back(obj->obj.ID);
    return obj->obj.ID != DECLINED_OBJECT;
}

void TestStage::checkSceneObj(SceneObj* obj)
{
    checkedObjects.push_back(obj->obj.ID);
}

void TestStage::getPropCallback(Prop* prop)
{
    gotProps.push_back(prop->def.ID);
}

void TestStage::usePropCallback(Prop* prop)
{
    usedProps.push_back(prop->def.ID);
}

void TestStage::timelineEventCallback(const std::string& event)
{
    frameEvents.push_back(event);
}

void TestStage::step(float /*dt*/)
{
    ++stepCalls;
}
