// Stage 9: the touch rule, the arrivals, the props and the frame events, by
// id. What a row runs lives with its mechanism.

#include "stages/chapter2/Stage9.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

namespace {

// The hero faces the clock before its dialog opens.
constexpr float kClockOpenDelay = 0.3f;

// The clock points of scenes 2 to 4 and the spot in front of each.
struct ClockPoint {
    const char* organ;
    const char* standPoint;
};
constexpr ClockPoint kClockPoints[] = {
    {"Organ2", "OpenClockUIPoint2"}, {"Organ3", "OpenClockUIPoint3"}, {"Organ4", "OpenClockUIPoint4"}};

bool isOneOf(const std::string& id, std::initializer_list<const char*> ids)
{
    for (const char* candidate : ids)
        if (id == candidate)
            return true;
    return false;
}

} // namespace

// A tap on the sleeping hero is dealt with here and returns false. For stairs the hero's space is
// noted now, because checkSceneObj decides on arrival by where he stood when the touch began.
bool Stage9::sceneObjTouchBegan(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    if (id == "ReversZarboBody") {
        doReverseZarbo();
        return false;
    }
    if (isOneOf(id, {"Stairs50", "Stairs51", "LeftStairs", "RightStairs"}) && m_actor != nullptr)
        m_touchSpace = m_actor->curSpace;
    return true;
}

// Runs the rule for the object the hero has reached. The ids are tried in order, and whatever no
// branch takes goes to the orrery first and then to the lifts.
void Stage9::checkSceneObj(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    if (id == "ToLeft" || id == "ToRight") {
        // Each arrival turns the glass by 5 degrees, so from 0 two turns to the right reach the 10
        // degrees that light the beam.
        doStoneGlassRotate(id == "ToLeft" ? -5.0f : 5.0f);
    } else if (id == "HoleDown" || id == "HoleUp") {
        // The way on follows in timelineEventCallback, when the walk reports its end.
        actorBinding("ZarboWalkSide", true);
    } else if (id == "TP12To13") {
        // The tree falls once; later arrivals stop here.
        if (isStepDone("PUSH_DOWN_TREE"))
            return;
        // Touch goes off and the hero is hidden while a timeline one layer behind the leaves plays
        // him. "ZarboLeafDownEndCallBack" carries on from there.
        m_isTouchEnable = false;
        if (engine::Node* leaves = m_model.getCsbNode("LeafDownNode"))
            newTimelineNode(leaves->getParent(), leaves->getLocalZOrder() - 1, "ZarboLeafDown");
        runTimelineAction("LeafDown");
        setHeroVisible(false);
    } else if (id == "Scene1ToNext") {
        setHeroZ(HERO_FRONT_Z);
        if (m_returnScene == 2)
            toScene2();
        else if (m_returnScene == 4)
            toScene4();
        else
            toScene3();
    } else if (id == "Organ2" || id == "Organ4" || (id == "Organ3" && isStepDone("KEY_HOLE"))) {
        // The organ only sends the hero to its stand point, for example "Organ3" to
        // "OpenClockUIPoint3"; reaching that point opens the dialog. "Organ3" without the key step
        // falls through to the later branches.
        for (const ClockPoint& point : kClockPoints)
            if (id == point.organ)
                gotoSceneObj(point.standPoint);
    } else if (isOneOf(id, {"OpenClockUIPoint2", "OpenClockUIPoint3", "OpenClockUIPoint4"})) {
        setHeroScaleX(FACE_LEFT);
        runDelayed(kClockOpenDelay, [this] { doOpenClockUI(); });
    } else if (isOneOf(id, {"DoorSun2", "DoorSun3", "DoorSun4"})) {
        if (isStepDone("ADJUST_SUN"))
            chgScene(5);
    } else if (isOneOf(id, {"DoorMoon2", "DoorMoon3", "DoorMoon4"})) {
        if (isStepDone("ADJUST_MOON")) {
            chgScene(6);
            // Done on each entry, so that the teleporters fit where the lifts stand now.
            setScene6Teleporter();
        }
    } else if (isOneOf(id, {"DoorMiddle2", "DoorMiddle3", "DoorMiddle4"})) {
        if (isStepDone("PUSH_BUTTON_3"))
            doSuccess();
    } else if (id == "SecondToFirst" || id == "ThirdToFirst" || id == "FourthToFirst") {
        toScene1(id == "SecondToFirst" ? 2 : id == "ThirdToFirst" ? 3 : 4);
    } else if (id == "Stairs50") {
        // Only a touch made from the orrery's own floor takes the hero up from here.
        if (m_touchSpace == SPACE_ORRERY)
            gotoSceneObj("TP50To51");
    } else if (id == "Stairs51") {
        if (m_touchSpace != SPACE_TOP_FLOOR)
            gotoSceneObj("TP51To52");
    } else if (id == "DoorIn5") {
        // With both clock doors open, this door and "DoorIn6" lead to the same room, that of the
        // door opened last: state 3 (sun, then moon) gives scene 4, state 4 (moon, then sun) gives
        // scene 2. With one open, each leads back to its own door's room.
        if (m_clockState == 3)
            toScene4();
        else
            toScene2();
    } else if (id == "DoorIn6") {
        if (m_clockState == 4)
            toScene2();
        else
            toScene4();
    } else if (!orreryArrival(id)) {
        liftArrival(object);
    }
}

// Glass and key mark their steps; every other prop is passed on as a possible planet.
void Stage9::getPropCallback(Prop* prop)
{
    const std::string& id = prop->def.ID;
    if (id == "Glass")
        doneStep("PICK_GLASS");
    else if (id == "Key")
        doneStep("PICK_KEY");
    else
        planetPickedUp(id);
}

void Stage9::usePropCallback(Prop* prop)
{
    const std::string& id = prop->def.ID;
    if (id == "Glass") {
        // The turning spots "ToLeft" and "ToRight" come on only when "StoneUp" reports its end.
        setObj("StoneGlass", false, true);
        showNode("GlassInStone", true);
        runTimelineAction("StoneUp");
    } else if (id == "Key") {
        SoundMgr::getInstance()->playEffect("lock_open.mp3");
        // This step lets "Organ3" answer an arrival, but its object is switched on only after
        // "ClockDown" has played.
        doneStep("KEY_HOLE");
        setObj("KeyHole", false, true);
        runTimelineAction("ClockDown");
    } else if (id == "StoneProp") {
        doStonePropUse();
    } else if (id == "MoonProp") {
        setObj("OrganSwich", true, true);
        showNode("OrganSwich1", false);
        doneStep("INTALL_MOON");
    }
}

void Stage9::timelineEventCallback(const std::string& event)
{
    // The first handler that knows the event ends the search, so the ids below are reached only
    // when all three decline.
    if (wakeUpEvent(event) || orreryEvent(event) || liftEvent(event))
        return;
    if (event == "StoneUpEndCallBack") {
        setObj("ToRight", true, true);
        setObj("ToLeft", true, true);
    } else if (event == "ZarboWalkSideEndCallBack") {
        // Holes in scene 1 and middle doors share this walk and its end event, so the current
        // scene tells them apart.
        if (m_curScene == 1) {
            doActorOutDoor();
        } else {
            // The walk out through a middle door: the end.
            setHeroVisible(false);
            m_isLock = true;
            showSuccessedUI();
        }
    } else if (event == "ZarboLeafDownEndCallBack") {
        doLeafDownEnd();
    } else if (event == "FireEndCallBack") {
        // With the cobweb burnt, the teleporter and "Scene1ToNext" open together, and the fire is
        // taken off last.
        setObj("Cobweb", false, true);
        setObjIntro("Cobweb", "");
        enableTeleporter("TP10To11", true);
        setObj("Scene1ToNext", true, true);
        removeParticle(m_cobwebFire);
    } else if (event == "ClockDownOverCallBack") {
        setObj("Organ3", true, true);
    }
}
