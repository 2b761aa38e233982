// Stage: path search over teleporters, walks and arrivals. Not part of this
// build yet: each operation says so in the log and does nothing.

#include "stage/Stage.h"

#include "engine/actions/MoveActions.h"

void Stage::cleanAI()
{
    reportNotBuilt("cleanAI");
}

void Stage::searchPath(SceneObj* /*obj*/)
{
    reportNotBuilt("searchPath");
}

void Stage::searchPath(const std::string& /*id*/)
{
    reportNotBuilt("searchPath");
}

void Stage::searchPath(int /*fromSpace*/, int /*toSpace*/)
{
    reportNotBuilt("searchPath");
}

bool Stage::isReverse(const int& /*fromSpace*/, const int& /*destSpace*/) const
{
    reportNotBuilt("isReverse");
    return false;
}

void Stage::nextAI()
{
    reportNotBuilt("nextAI");
}

void Stage::gotoSceneObj(SceneObj* /*obj*/)
{
    reportNotBuilt("gotoSceneObj");
}

void Stage::gotoSceneObj(const std::string& /*id*/)
{
    reportNotBuilt("gotoSceneObj");
}

void Stage::checkNext(SceneObj* /*obj*/)
{
    reportNotBuilt("checkNext");
}

void Stage::reachedSceneObj(SceneObj* /*obj*/)
{
    reportNotBuilt("reachedSceneObj");
}

void Stage::actorStopCallback(engine::Ref* /*object*/)
{
    reportNotBuilt("actorStopCallback");
}

void Stage::setActorDirection(const engine::Vec2& /*point*/)
{
    reportNotBuilt("setActorDirection");
}

float Stage::getDuration(const engine::Vec2& /*from*/, const engine::Vec2& /*to*/, float /*secondsPerUnit*/) const
{
    reportNotBuilt("getDuration");
    return 0;
}

engine::MoveTo* Stage::createMoveTo(const engine::Vec2& /*from*/, const engine::Vec2& /*to*/,
                                    float /*secondsPerUnit*/) const
{
    reportNotBuilt("createMoveTo");
    return nullptr;
}

void Stage::mergeObj(int /*a*/, int /*b*/)
{
    reportNotBuilt("mergeObj");
}

void Stage::setSceneObjTouchBySpace(int /*space*/, bool /*touchable*/)
{
    reportNotBuilt("setSceneObjTouchBySpace");
}

void Stage::setSceneObjAniBySpace(int /*space*/, const std::string& /*aniName*/)
{
    reportNotBuilt("setSceneObjAniBySpace");
}
