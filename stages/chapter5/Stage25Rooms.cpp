// Stage 25: the way into scene 3 and its four colour rooms. A coloured door
// of the main room lets the hero in only while the laser light of scene 2
// has its colour; from inside, the same door takes him out. A room left
// open when he goes back to scene 2 stays open until the light changes,
// when the view cuts to scene 3 to show it close.

#include "stages/chapter5/Stage25.h"

#include "foundation/SoundMgr.h"
#include "stage/SceneObj.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kSpaceTouch = "ZarboSpaceTouch";

// Where the hero stands in scene 2 when he changes the crystals.
constexpr int kLaserPlatformSpace = 23;

// The colour rooms by their light type (1 to 4): their door and space, the
// timelines of the hero going in and out and their end events, the step of
// every entry, and the step of an entry once the steps before it (two, one
// or none) are done.
struct ColourRoom {
    int lightType;
    const char* door;
    int space;
    const char* goIn;
    const char* goneIn;
    const char* goOut;
    const char* goneOut;
    const char* entry;
    const char* laterEntry;
    const char* laterAfter[2];
};
const ColourRoom kColourRooms[] = {
    {1, "BlueDoor", Stage25::SPACE_BLUE_ROOM, "ToBlue", "ToBlueEndCallBack", "FromBlue", "BackFromBlueCallBack",
     "COMEIN_BLUE_SCENE_1", nullptr, {nullptr, nullptr}},
    {2, "GreenDoor", Stage25::SPACE_GREEN_ROOM, "ToGreen", "ToGreenEndCallBack", "FromGreen",
     "BackFromGreenCallBack", "COMEIN_GREEN_SCENE_1", "COMEIN_GREEN_SCENE_2",
     {"GET_CONTROLLER_PROP", "GET_FIRE_PROP"}},
    {3, "RedDoor", Stage25::SPACE_RED_ROOM, "ToRed", "ToRedEndCallBack", "FromRed", "BackFromRedCallBack",
     "COMEIN_RED_SCENE_1", "COMEIN_RED_SCENE_2", {"GET_ENERGYBAR_PROP", nullptr}},
    {4, "VioletDoor", Stage25::SPACE_VIOLET_ROOM, "ToViolet", "ToVioletEndCallBack", "FromViolet",
     "BackFromVioletCallBack", "COMEIN_VIOLET_SCENE", "COMEIN_VIOLET_SCENE_2",
     {"GET_NOENERGYBAR_PROP", "USE_BLUE_WRENCH_PROP"}},
};

const ColourRoom* roomOfLight(int lightType)
{
    for (const ColourRoom& room : kColourRooms)
        if (room.lightType == lightType)
            return &room;
    return nullptr;
}

const ColourRoom* roomOfDoor(const std::string& door)
{
    for (const ColourRoom& room : kColourRooms)
        if (door == room.door)
            return &room;
    return nullptr;
}

bool isBlue(const ColourRoom& room) { return room.space == Stage25::SPACE_BLUE_ROOM; }
bool isGreen(const ColourRoom& room) { return room.space == Stage25::SPACE_GREEN_ROOM; }

} // namespace

void Stage25::toScene3()
{
    setActorNormalPose("ZarboSpaceBreathing");
    // The hero comes in where he left: the room still open, or the main room.
    setObjSpace("SP_3_1", m_scene3SpaceType);
    chgScene(3);
    setObjSpace("DoorIn3To2", m_scene3SpaceType);
    setScene3SpaceType(m_scene3SpaceType, false);
}

void Stage25::otherBackChgDoorScene(int oldLightType)
{
    chgScene(2, 3);
    setScene3SpaceType(SPACE_MAIN_ROOM, false);
    const ColourRoom* room = roomOfLight(oldLightType);
    if (room == nullptr)
        return;
    // The green room closing with the end prop made counts as its door
    // touched, as leaving it by the door does.
    if (isGreen(*room) && m_stepMgr.isDone("GET_ENDPROP"))
        doneStep("TOUCH_GREENSCENE_DOOR");
    runTimelineAction(room->goOut);
    setObjSpace(room->door, SPACE_MAIN_ROOM);
}

bool Stage25::isUseEndProp()
{
    if (!m_stepMgr.isDone("TOUCH_GREENSCENE_DOOR") || !m_model.isPropActive("EndProp"))
        return false;
    SoundMgr::getInstance()->playEffect("torus_frame_retract_lid_open.mp3");
    doneStep("USE_ENDPROP");
    actorBinding(kSpaceTouch, true);
    m_model.eraseProp("EndProp");
    showNode("BossEndNode", true);
    runTimelineAction("GrailFloat");
    setObj("BossPanel", true, true);
    runTimelineAction("DoorCombination");
    for (const ColourRoom& room : kColourRooms)
        setObj(room.door, false, true);
    return true;
}

bool Stage25::arriveAtRoomDoor(SceneObj& obj)
{
    if (obj.obj.ID == "DoorIn3To2") {
        chgScene(2);
        setActorNormalPose("ZarboBreathing");
        return true;
    }
    const ColourRoom* room = roomOfDoor(obj.obj.ID);
    if (room == nullptr)
        return false;
    if (m_scene3SpaceType == SPACE_MAIN_ROOM) {
        if (isUseEndProp())
            return true;
        if (m_lightType == room->lightType) {
            doneStep(room->entry);
            if (room->laterEntry != nullptr &&
                std::all_of(std::begin(room->laterAfter), std::end(room->laterAfter),
                            [this](const char* step) { return step == nullptr || m_stepMgr.isDone(step); }))
                doneStep(room->laterEntry);
            m_isTouchEnable = false;
            actorBinding(kSpaceTouch, true);
            runTimelineAction(room->goIn);
            obj.obj.Space = room->space;
            return true;
        }
    } else if (m_scene3SpaceType == room->space) {
        actorBinding(kSpaceTouch, true);
        // The gravity control used at the blue door changes the room and
        // keeps the hero in it.
        if (isBlue(*room) && m_model.isPropActive("GravityControl")) {
            doneStep("USE_GRAVITYCONTROL_PROP");
            m_model.eraseProp("GravityControl");
            runTimelineAction("GravityChange");
            return true;
        }
        if (isGreen(*room) && m_stepMgr.isDone("GET_ENDPROP"))
            doneStep("TOUCH_GREENSCENE_DOOR");
        m_isTouchEnable = false;
        obj.obj.Space = SPACE_MAIN_ROOM;
        setScene3SpaceType(SPACE_MAIN_ROOM, true);
        runTimelineAction(room->goOut);
        return true;
    }
    say(m_stepMgr.isDone("TOUCH_GREENSCENE_DOOR") ? "TID_S_05_05_DOOR_MSG2" : "TID_S_05_05_DOOR_MSG1");
    return true;
}

bool Stage25::endRoomEvent(const std::string& event)
{
    if (event == "DoorIn2To3OpenOverCallBack") {
        m_door2To3Open = true;
        return true;
    }
    for (const ColourRoom& room : kColourRooms) {
        if (event == room.goneIn) {
            setScene3SpaceType(room.space, true);
            m_isTouchEnable = true;
            if (isBlue(room) && !m_stepMgr.isDone("USE_GRAVITYCONTROL_PROP"))
                say("TID_S_05_05_INTOBLUEDOOR_MSG");
            return true;
        }
        if (event == room.goneOut) {
            // The room closed in a cut-away while the hero stood at the
            // laser platform: back to scene 2.
            if (isHeroInSpace(kLaserPlatformSpace))
                chgScene(3, 2);
            m_isTouchEnable = true;
            return true;
        }
    }
    return false;
}
