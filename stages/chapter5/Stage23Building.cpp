// Stage 23, scene 1: the building. What the hero's arrival at an object,
// the props used there and the timelines' frame events do, by id in the
// order the ids are compared; the first equal id decides.

#include "stages/chapter5/Stage23.h"

#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/ui/Layout.h"

namespace {

constexpr float kChargeSeconds = 0.8f;
constexpr const char* kChargeSound = "powerup.mp3";

} // namespace

// True means the id belongs to this scene, not that something happened: a stair whose condition
// fails still ends the search.
bool Stage23::arriveInBuilding(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    if (id == "Scene1PullBoxZarbo") {
        // Touch stays off and the hero hidden until "ZarboPullBoxOverCallBack" brings both back in
        // eventInBuilding. Without that event the stage would take no more input.
        m_isTouchEnable = false;
        setObj("BePullBox", false, true);
        runTimelineAction("PullBox");
        setHeroVisible(false);
    } else if (id == "ChargerBoard") {
        arriveAtChargerBoard();
    } else if (id == "Scene1ShootDoorZarbo") {
        arriveAtShootingPoint();
    } else if (id == "StairsFloor1Left") {
        // A stair leads on only if the hero did not come from its far end. From 10 he is sent
        // through "TP10To12"; from 12 he has just come down, and sending him on would take him
        // back up.
        if (m_lastTouchSpace != SPACE_FLOOR2_LEFT)
            searchPath("TP10To12");
    } else if (id == "StairsFloor1Right") {
        if (m_lastTouchSpace != SPACE_FLOOR2_RIGHT)
            searchPath("TP11To14");
    } else if (id == "StairsFloor2") {
        // Spaces up to 13 lie below this stair: 13 leads on to "TP13To15", while 15 stops here.
        if (m_lastTouchSpace <= SPACE_FLOOR2_MIDDLE)
            searchPath("TP13To15");
    } else if (id == "StairsFloor3Left") {
        // The upper floor has two spaces, 17 and 18, and coming from either one means he was on
        // his way down.
        if (m_lastTouchSpace != SPACE_FLOOR4_LEFT && m_lastTouchSpace != SPACE_FLOOR4_RIGHT)
            searchPath("TP15To17");
    } else if (id == "StairsFloor3Right") {
        arriveAtRightStairOfFloor3();
    } else if (id == "CarIn1") {
        arriveAtCar();
    } else if (id == "DoorFloor3") {
        showInputPasswordUI(DOOR_YELLOW);
    } else if (id == "DoorFloor4") {
        showInputPasswordUI(DOOR_BLUE);
    } else if (id == "1To2") {
        doneStep("TO_SCENE2");
        chgScene(2);
    } else if (id == "TP10To11" || id == "TP14To13" || id == "TP15To16" || id == "TP17To18") {
        arriveAtTeleporter(object, "TID_S_05_02_HULKCELL_MSG");
    } else if (id == "TP12To121") {
        arriveAtTeleporter(object, "TID_S_05_01_CANTTOUCH_MSG");
    } else if (id == "TP16To19") {
        arriveAtTeleporter(object, "TID_S_05_02_WALK_MSG");
    } else {
        return false;
    }
    return true;
}

void Stage23::arriveAtChargerBoard()
{
    // One prop is charged per visit, the gun before the battery. With both in the bar, the battery
    // waits for the next arrival, when the empty gun is gone.
    if (m_model.isPropActive("GunCompoundIn1")) {
        doneStep("GET_FULL_COMPOUND_GUN");
        charge("GunCompoundIn1", "GunOnboard", "GunCompoundFullIn1");
    } else if (m_model.isPropActive("BatteryIn1")) {
        doneStep("GET_FULL_BATTERY");
        charge("BatteryIn1", "BatteryOnBoard", "BatteryFullIn1");
    } else {
        say("TID_S_05_03_CHARGERBORARD_MSG");
    }
}

void Stage23::charge(const std::string& empty, const std::string& nodeName, const std::string& full)
{
    SoundMgr::getInstance()->playEffect(kChargeSound);
    // Touch is off for the whole 0.8 seconds, so the hero can't walk off or start a second charge
    // before the full prop arrives.
    m_isTouchEnable = false;
    m_model.eraseProp(empty);
    showNode(nodeName, true);
    // The names are captured by copy because the caller's strings may be gone by the time this
    // runs.
    runDelayed(kChargeSeconds, [this, nodeName, full] {
        showNode(nodeName, false);
        giveProp(full);
        m_isTouchEnable = true;
    });
}

void Stage23::arriveAtShootingPoint()
{
    // Asked again on arrival, because the touch test ran before the walk.
    if (!m_model.isPropActive("GunCompoundFullIn1"))
        return;
    doneStep("USE_FULL_COMPOUND_GUN");
    m_isTouchEnable = false;
    setObj("DoorFloor1", false, true);
    // The gun is spent by the one shot, so coming back to this post does nothing.
    // "DoorFloor1OverCallBack" shows the hero again and turns touch on.
    m_model.eraseProp("GunCompoundFullIn1");
    runTimelineAction("DoorFloor1");
    setHeroVisible(false);
}

void Stage23::arriveAtRightStairOfFloor3()
{
    // The first visit with the stair only lays it; climbing takes a further touch. After that, 16
    // leads up through "TP16To19" and 19 stays below.
    if (m_stepMgr.isDone("USE_STAIRIN1_PROP")) {
        if (m_lastTouchSpace != SPACE_FLOOR4_TOP)
            searchPath("TP16To19");
        return;
    }
    if (!m_model.isPropActive("StairOnRubbish"))
        return;
    doneStep("USE_STAIRIN1_PROP");
    m_model.eraseProp("StairOnRubbish");
    clearIntro("StairsFloor3Right");
    // The laid stair stands outside the panel's bounds: it shows once the
    // panel no longer clips it.
    if (auto* panel = dynamic_cast<engine::ui::Layout*>(UIHelper::getChild(this, "StairPanel")))
        panel->setClippingEnabled(false);
    enableTeleporter("TP16To19", true);
}

void Stage23::arriveAtCar()
{
    const bool battery = m_stepMgr.isDone("USE_FULL_BATTERY");
    const bool wheels = m_stepMgr.isDone("USE_WHEELIN1_PROP");
    // Battery and wheels may be fitted in either order, and only both together start the car. With
    // one fitted the hero names what is lacking; with neither he says nothing.
    if (battery && wheels) {
        doneStep("CAR_HIT_DOOR");
        setObj("CarIn1", false, true);
        enableTeleporter("CarIn1", false);
        setObj("DoorFloor2", false, true);
        runTimelineAction("CarStrike");
    } else if (wheels) {
        say("TID_S_05_03_CARNOE_MSG");
    } else if (battery) {
        say("TID_S_05_03_CARNOW_MSG");
    }
}

void Stage23::arriveAtTeleporter(SceneObj* object, const std::string& textId)
{
    // The same ids stay silent once the way is enabled, so the text is heard only while it is
    // shut.
    if (!object->obj.isTPEnable)
        say(textId);
}

bool Stage23::useInBuilding(const std::string& propId)
{
    // Each part only marks its step and shows its nodes. The car is not started here, so the hero
    // must arrive at it again after the last part.
    if (propId == "BatteryFullIn1") {
        doneStep("USE_FULL_BATTERY");
        showNode("BatteryOnCar", true);
    } else if (propId == "WheelIn1") {
        doneStep("USE_WHEELIN1_PROP");
        showNode("Scene1LeftWheel", true);
        showNode("Scene1RightWheel", true);
    } else {
        return false;
    }
    return true;
}

bool Stage23::eventInBuilding(const std::string& event)
{
    if (event == "ZarboPullBoxOverCallBack") {
        doneStep("MOVEBOX_TO_GUNBARREL");
        reshowHero(SPACE_FLOOR2_LEFT, FACE_LEFT, "Scene1PullBoxZarbo");
        m_isTouchEnable = true;
        // Until the box has been moved this way is off, and arriving at it only gives a text.
        enableTeleporter("TP12To121", true);
    } else if (event == "DoorFloor1OverCallBack") {
        reshowHero(SPACE_START, FACE_RIGHT, "Scene1ShootDoorZarbo");
        m_isTouchEnable = true;
        enableTeleporter("TP10To11", true);
    } else if (event == "DoorFloor2OverCallBack") {
        // No hero or touch is restored here, since the car's run neither hid him nor turned touch
        // off.
        enableTeleporter("TP14To13", true);
    } else if (event == "DoorFloor3OpenOverCallBack") {
        // The step is marked when the door has finished opening, not when the code is accepted.
        doneStep("OPEN_YELLOW_DOORS");
        enableTeleporter("TP15To16", true);
    } else if (event == "DoorFloor4OpenOverCallBack") {
        doneStep("OPEN_LEFTBLUE_DOORS");
        enableTeleporter("TP17To18", true);
    } else {
        return false;
    }
    return true;
}
