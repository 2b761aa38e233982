// Stage 10's touches and arrivals.

#include "stages/chapter2/Stage10.h"

bool Stage10::sceneObjTouchBegan(SceneObj* obj)
{
    return Stage::sceneObjTouchBegan(obj);
}

void Stage10::checkSceneObj(SceneObj* /*obj*/) {}
