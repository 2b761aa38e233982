// Stage 25: what the hero's arrival at an object does, by the object's id in
// the order the ids are compared; the first equal id decides.

#include "stages/chapter5/Stage25.h"

#include "stage/SceneObj.h"

void Stage25::checkSceneObj(SceneObj* object)
{
    if (arriveAtTheEnd(*object))
        return;
    const SceneObj::Obj& obj = object->obj;
    if (arriveInCrystalHall(*object) || arriveAtRoomDoor(*object))
        return;
    if (obj.ID == "Control") {
        showScene1Control();
    } else if (obj.ID == "TP11To12PT" || obj.ID == "TP14To13PT") {
        setHeroScaleX(FACE_RIGHT);
    } else if (obj.ID == "TP10To11") {
        // Enabled, the base carries the hero across.
        if (!obj.isTPEnable)
            say("TID_S_05_02_WALK_MSG");
    } else if (obj.ID == "RadioLeft") {
        showRadioUI(true);
    } else if (obj.ID == "RadioRight") {
        showRadioUI(false);
    } else if (obj.ID == "DoorIn1To2") {
        chgScene(2);
        doneStep("IN_SENCE2");
    } else if (obj.ID == "DoorIn2To1") {
        chgScene(1);
    } else if (obj.ID == "Circuit") {
        showRetroSnakerUI();
    } else if (!arriveAtLiftStop(*object)) {
        arriveAtChainObject(*object);
    }
}
