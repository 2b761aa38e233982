// Stage 24: the arrival hook, the prop hooks and the frame events.

#include "stages/chapter5/Stage24.h"

#include "foundation/SoundMgr.h"
#include "stage/SceneObj.h"

void Stage24::checkSceneObj(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    if (arriveAtLiftOrRobot(id))
        return;
    if (id == "MiddleTable")
        arriveAtMiddleTable();
}

void Stage24::getPropCallback(Prop* /*prop*/) {}

void Stage24::usePropCallback(Prop* /*prop*/) {}

void Stage24::timelineEventCallback(const std::string& event)
{
    if (event == "FightCallBack" || event == "ZarboBeshotEndCallBack" || event == "ZarboElectricDeadOverCallBack") {
        showFailedUI();
    } else if (event == "LightOverCallBack") {
        SoundMgr::getInstance()->playEffect("metal_door_open.mp3", false);
        runTimelineAction("DoorFloor1");
    } else if (event == "DoorOpenFloor1OverCallBack") {
        say("TID_S_05_04_ROBOT_MSG");
        m_isTouchEnable = true;
    } else if (event == "GunKillOverCallBack") {
        actorBinding("ZarboBeshot", true);
    } else {
        liftOrRobotEvent(event);
    }
}
