// Stage 14: what a touch starts and what the hero's arrival at an object
// does.

#include "stages/chapter3/Stage14.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr float kMakeUpSeconds = 1.0f;
constexpr float kPalaceWalkDelay = 1.0f;

// Stairs climbed only when touched from one of their spaces (0 ends the
// list): the hero walks on to the point beyond them.
const struct {
    // The spaces are matched against where the hero stood when he was touched off, not where he
    // arrives. The array has four slots and S3Stairs fills them all without a closing 0, so a
    // fifth space needs a larger array, and space 0 itself cannot be listed.
    const char* stairs;
    int spaces[4];
    const char* onward;
} kStairs[] = {
    {"S3Stairs", {30, 32, 33, 34}, "TP30To31PT"},
    {"StairsIn5Right", {52, 53, 0, 0}, "TP52To50PT"},
    {"StairsIn5Left", {50, 52, 0, 0}, "TP52To53PT"},
    {"StairsIn6", {61, 0, 0, 0}, "TP61To60PT"},
};

// Doors that show the hero in a space at a point, once their step is done
// (none: always).
const struct {
    const char* door;
    const char* step;
    int space;
    const char* point;
} kDoors[] = {
    {"DoorIn3Floor1Left", "USE_CONTROL", 32, "PT_3_6"},
    {"DoorIn3Floor2Left", nullptr, 30, "PT_3_8"},
    {"DoorIn5Floor1Left", "USE_DOOR_CARD", 54, "PT_5_8"},
    {"DoorIn5Floor2Right", nullptr, 50, "PT_5_3"},
};

// Things the machines made, lying at their places: picked up once.
const struct {
    const char* place;
    const char* prop;
} kMadeThings[] = {
    {"ChargerProp", "Charger"},
    {"GlassesProp", "Glass"},
    {"BeltProp", "Belt"},
};

// Ways between scenes 4 and 5 that first move the start point of the way
// in to the point they lead to; some show the hero there in a space (0:
// where the start point puts him).
const struct {
    // Both the start point and the scene belong to the far side: DoorIn5Floor1Right leads from 5
    // to 4, so it moves SP4F5 and enters 4.
    const char* way;
    const char* startPoint;
    const char* point;
    int scene;
    int heroSpace;
} kWaysBetween4And5[] = {
    {"DoorIn4To5", "SP5F4", "PT_5_1", 5, 0},
    {"4To5Floor2", "SP5F4", "PT_5_9", 5, 54},
    {"DoorIn5Floor1Right", "SP4F5", "PT_4_4", 4, 0},
};

} // namespace

// Notes the hero's space before the walk begins, because by the time he arrives curSpace may have
// changed; arriveAtRow needs the earlier value to decide about stairs. Without an actor the last
// noted space is kept.
bool Stage14::sceneObjTouchBegan(SceneObj* obj)
{
    if (m_actor != nullptr)
        m_heroSpaceAtTouch = m_actor->curSpace;
    // The king's talk goes on where the player taps; the hero stays.
    if (obj->obj.ID == "DialogueSpace") {
        // The King's arrival makes DialogueSpace touchable, so each later tap calls
        // showFinalDialogue again without a walk.
        showFinalDialogue();
        return false;
    }
    return true;
}

// Decides what an arrival does. The tables are tried first, and a matching row ends the arrival
// even when its condition fails, so an ID listed in a table never reaches the chain below. An ID
// found in neither place does nothing.
void Stage14::checkSceneObj(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (arriveAtRow(object))
        return;
    if (obj.ID == "Cloth") {
        arriveAtCloth(object);
    } else if (obj.ID == "Vehicle") {
        arriveAtVehicle();
    } else if (obj.ID == "DoorTestingIn1") {
        arriveAtScanningDoor();
    } else if (obj.ID == "UpstairPT_2") {
        setActorOnTop();
    } else if (obj.ID == "UpstairPT_3") {
        // Goes through object because obj is a const reference to the same data.
        object->obj.Intro.clear();
    } else if (obj.ID == "DownstairsPT_1") {
        putHeroBelow("StairsDownIn1");
    } else if (obj.ID == "DownstairsPT_2") {
        actorOutDoorInS1();
    } else if (obj.ID == "ToSceond") {
        chgScene(2);
        setActorOnTop();
        newActorTimelineNode("S2CutScenes");
    } else if (obj.ID == "TP10To12") {
        arriveAtBridge();
    } else if (obj.ID == "DoorDown1") {
        // USE_ROOM_CARD is marked by usePropCallback when the card is used; until then the arrival
        // has no effect.
        if (m_stepMgr.isDone("USE_ROOM_CARD"))
            chgScene(7);
    } else if (obj.ID == "DoorDown2") {
        arriveAtDoorDown2();
    } else if (obj.ID == "DoorIn7To3" || obj.ID == "DoorIn8To3") {
        chgScene(3);
    } else if (obj.ID == "SoapProp") {
        giveProp("Soap");
        setObj(object, false, false);
    } else if (obj.ID == "Keyboard") {
        showKeyboardUI();
    } else if (obj.ID == "DeliveryButton1") {
        actorBinding("ZarboTouch", true);
        touchedScrollboxChgBT1();
    } else if (obj.ID == "DeliveryButton2") {
        actorBinding("ZarboTouch", true);
        touchedScrollboxChgBT2();
    } else if (obj.ID == "DeliveryButton3") {
        actorBinding("ZarboTouch", true);
        touchedScrollboxChgBT3();
    } else if (obj.ID == "SwichIn3") {
        scrollBoxDropDown();
    } else if (obj.ID == "TP32To33" || obj.ID == "TP33To32") {
        // A doorway that changes the hero's space where he stands.
        if (obj.isTPEnable)
            passTeleporter(object);
    } else if (obj.ID == "TP33To34") {
        putHeroBelow("RailingInS3");
    } else if (obj.ID == "TP34To33PT") {
        setActorOnTop();
    } else if (obj.ID == "DoorOutIn3") {
        // The step comes from using KeyRight, so a wrong key leaves the hero in this scene.
        if (m_stepMgr.isDone("OPEN_WITH_KEY")) {
            setActorOnTop();
            chgScene(4);
        }
    } else if (obj.ID == "TP50To51") {
        runTimelineAction("Bird");
        newActorTimelineNode("ZarboRunBack");
    } else if (obj.ID == "SwichIn5") {
        actorBinding("ZarboTouch", true);
        setObj(object, false, true);
        runTimelineAction("SwichIn5");
        doneStep("SWITCH_OUT");
    } else if (obj.ID == "Ladder") {
        // Starts a chain that runs without the player. With the wheel installed, the hero walks to
        // PushLadderPT with touch off; that arrival hides him and plays the push, and the push's
        // end event carries on in scene 4.
        if (m_stepMgr.isDone("INSTALL_WHEEL")) {
            doneStep("PUSH_STAIRS");
            gotoSceneObj("PushLadderPT");
            m_isTouchEnable = false;
        }
    } else if (obj.ID == "PushLadderPT") {
        // The timeline shows its own figure of the hero, so the real one is hidden to avoid seeing
        // him twice.
        setHeroVisible(false);
        runTimelineAction("ZarboPushLadderIn5");
    } else if (obj.ID == "RopeInS4") {
        doneStep("SLIDE_ROPE");
        putHeroBelow("Scene4Railling");
        newActorTimelineNode("ZarboSlidetoPalace");
    } else if (obj.ID == "DoorIn4To6") {
        chgScene(6);
        // Touch goes off before the delay, so that no tap can start another walk before the one to
        // S6GoPT begins.
        m_isTouchEnable = false;
        runDelayed(kPalaceWalkDelay, [this] { gotoSceneObj("S6GoPT"); });
    } else if (obj.ID == "DoorIn5Floor2Left") {
        chgSceneTo4From5Upstairs();
    } else if (obj.ID == "S6GoPT") {
        runTimelineAction("ComeAction");
        newActorTimelineNode("ZarboBeScared");
        SoundMgr::getInstance()->playMusic("bgm_robot.mp3", true);
    } else if (obj.ID == "LadderButton") {
        actorBinding("ZarboTouch", true);
        setObj(object, false, true);
        runTimelineAction("LadderIn6");
        // PRESS_SWITCH is also what lets ShootActionOverCallBack go on to KillAction.
        doneStep("PRESS_SWITCH");
        enableTeleporter("TP60To62", true);
    } else if (obj.ID == "TP64To65") {
        // The rope can be taken only with the shield. checkActorJumpDown is called here and again
        // when KillActionOverCallBack has set m_isAlienKilled, so the check is reached whichever
        // of the two happens last.
        if (m_stepMgr.isDone("PICK_SHIELD")) {
            doneStep("GRAB_ROPE");
            setObj("ZarboSlideRope", false, true);
            m_isTouchEnable = false;
            checkActorJumpDown();
        }
    } else if (obj.ID == "King") {
        showFinalDialogue();
        setObj(object, false, true);
        // Touchable while hidden: the rest of the talk is tapped anywhere.
        setObj("DialogueSpace", true, false);
        doneStep("CLICK_KING");
    } else if (obj.ID == "Gemstone") {
        setObj(object, false, true);
        setHeroVisible(false);
        runTimelineAction("ZarboIn");
        doneStep("CLICK_GEM");
    } else if (obj.ID == "ShieldProp") {
        setObj(object, false, false);
        if (m_actor != nullptr)
            m_actor->chgSkin(SKIN_SHIELD);
        doneStep("PICK_SHIELD");
    }
}

// Arriving without the scarf selected only gives the hint. With it, the hero changes behind the
// cloth and WEAR_SCARF is marked a second later; ScanOverCallBack reads that step to decide
// whether he may enter the door.
void Stage14::arriveAtCloth(SceneObj* cloth)
{
    if (!m_model.isPropActive("Scarf")) {
        say("TID_S_03_04_CLOTH_INTRO");
        return;
    }
    // Touch stays off until the delayed block below, so the player cannot reach the scanning door
    // while WEAR_SCARF is still open.
    m_isTouchEnable = false;
    putHeroBelow(cloth->obj.node);
    // The use deselects the scarf, which dresses the hero "Greek" again
    // before the scarf goes on.
    useProp("Scarf", false);
    if (m_actor != nullptr)
        m_actor->chgSkin(SKIN_GREEK1);
    runDelayed(kMakeUpSeconds, [this] {
        m_isTouchEnable = true;
        // Ends the depth that putHeroBelow gave him for the change.
        setActorZ();
        say("TID_S_03_04_ZARBOMAKEUP_MSG");
        doneStep("WEAR_SCARF");
    });
}

// Nothing happens until the fruit is in the cart. Then the cart's own nodes disappear and the hero
// takes over pulling it, both standing and walking. The pose lasts until ActionOn2OverCallBack
// sets ZarboBreathing.
void Stage14::arriveAtVehicle()
{
    if (!m_stepMgr.isDone("PUT_FRUIT"))
        return;
    showNode("VehicleSprite", false);
    showNode("FruitsInCart", false);
    setObj("Vehicle", false, false);
    actorBinding("ZarboPullCartBreathing", true);
    setActorNormalPose("ZarboPullCartBreathing");
    // Walking is animated by space, so each space he crosses with the cart needs the pulling
    // animation: 10 is the street and 12 the bridge.
    for (int space : {10, 11, 12})
        setSceneObjAniBySpace(space, "ZarboPullCart");
    doneStep("PUSH_CART");
}

// Arrivals during a running scan are ignored, and with the cart only the barrow line is spoken.
// Otherwise the scan runs with touch off, and ScanOverCallBack either sends the hero in or gives
// touch back.
void Stage14::arriveAtScanningDoor()
{
    if (m_isScanning)
        return;
    if (m_stepMgr.isDone("PUSH_CART")) {
        say("TID_S_03_04_BARROW_INTRO");
        return;
    }
    // Marks this scan as the hero's own. ScanOverCallBack acts on the result only when this is
    // set; otherwise it just clears m_isScanning.
    m_isScanRequested = true;
    setHeroScaleX(-1);
    runTimelineAction("Scan");
    m_isTouchEnable = false;
}

void Stage14::arriveAtBridge()
{
    runTimelineAction("BridgeScan");
    // The guard's look, played in front of the background.
    engine::Node* background = m_model.getCsbNode("Background");
    // The same step decides at BridgeDownOverCallBack whether the bridge joins the street, so the
    // nod and the passage agree.
    if (m_stepMgr.isDone("PUSH_CART"))
        newTimelineNode(background, "LookNod");
    else
        newTimelineNode(background, "LookAngry");
}

// The door works only after CRACK_PW_LOCK. Each visit enters scene 8, but the carrier is removed
// and the doors closed on the first one only; m_isCarrierRemoved stops a repeat.
void Stage14::arriveAtDoorDown2()
{
    if (!m_stepMgr.isDone("CRACK_PW_LOCK"))
        return;
    chgScene(8);
    if (m_isCarrierRemoved)
        return;
    // The room locks the carrier out for good; the doors he used close.
    removeCsbNode("ECarryNode");
    m_isCarrierRemoved = true;
    for (const char* timeline : {"Door1In3Close", "Door2In3Close", "WoodDoorClose", "DoorOutIn3Closed"})
        runTimelineAction(timeline);
}

// Looks the object up in the four tables. True means the ID was found, not that something
// happened: stairs touched from the wrong space, or a door whose step is open, still return true
// and stop checkSceneObj.
bool Stage14::arriveAtRow(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    for (const auto& row : kStairs)
        if (id == row.stairs) {
            // Cuts the list at its first 0. For StairsIn5Left {50, 52, 0, 0} only 50 and 52 are
            // searched, so a touch from 53 does nothing. Without the cut, a noted space of 0 would
            // match the padding. S3Stairs has no 0, so all four are searched.
            const int* end = std::find(std::begin(row.spaces), std::end(row.spaces), 0);
            if (std::find(row.spaces, end, m_heroSpaceAtTouch) != end)
                goOnStairs(m_model.getSceneObj(row.onward));
            return true;
        }
    for (const auto& row : kDoors)
        if (id == row.door) {
            if (row.step == nullptr || m_stepMgr.isDone(row.step))
                showActor(row.space, row.point);
            return true;
        }
    for (const auto& row : kMadeThings)
        if (id == row.place) {
            pickMadeThing(object, row.prop);
            return true;
        }
    for (const auto& row : kWaysBetween4And5)
        if (id == row.way) {
            // The start point has to be in place before chgScene, which brings the hero in there.
            moveStartPoint(m_model.getSceneObj(row.startPoint), m_model.getCsbNode(row.point));
            chgScene(row.scene);
            // Comes after the scene change: 4To5Floor2 enters scene 5 and then puts him in space
            // 54 at PT_5_9, while DoorIn4To5 has 0 and leaves him at the start point.
            if (row.heroSpace != 0)
                showActor(row.heroSpace, row.point);
            return true;
        }
    return false;
}

// Sends the hero on from the foot of the stairs with touch off, so a tap cannot stop him halfway.
// If the onward point is missing, nothing changes and touch stays as it was.
void Stage14::goOnStairs(SceneObj* onward)
{
    if (onward == nullptr)
        return;
    m_isTouchEnable = false;
    // Called before the new walk starts, so that it cannot clear that walk.
    cleanAI();
    gotoSceneObj(onward);
}

// The machine can make the same thing again while the hero holds one. The prop is then not given
// twice, but the object is still put away.
void Stage14::pickMadeThing(SceneObj* place, const std::string& propId)
{
    if (m_model.getProp(propId) == nullptr)
        giveProp(propId);
    setObj(place, false, false);
}

// Moves start to where place appears on screen. The two nodes may have different parents, so the
// position goes through world space: place at (10, 5) under a parent at (100, 0) is (110, 5) in
// the world, and (50, 5) under a start parent at (60, 0), with no scaling or rotation. A node
// without a parent is taken to be in world coordinates already.
void Stage14::moveStartPoint(SceneObj* start, const engine::Node* place)
{
    // If either node is missing, the start point keeps its old position and the caller still
    // changes the scene.
    if (start == nullptr || start->obj.node == nullptr || place == nullptr)
        return;
    engine::Node* point = start->obj.node;
    const engine::Vec2 world =
        place->getParent() != nullptr ? place->getParent()->convertToWorldSpace(place->getPosition()) : place->getPosition();
    point->setPosition(point->getParent() != nullptr ? point->getParent()->convertToNodeSpace(world) : world);
}
