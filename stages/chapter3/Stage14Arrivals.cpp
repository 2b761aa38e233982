// Stage 14: what a touch starts and what the hero's arrival at an object
// does.

#include "stages/chapter3/Stage14.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include <algorithm>

namespace {

constexpr float kMakeUpSeconds = 1.0f;
constexpr float kPalaceWalkDelay = 1.0f;

} // namespace

bool Stage14::sceneObjTouchBegan(SceneObj* obj)
{
    if (m_actor != nullptr)
        m_heroSpaceAtTouch = m_actor->curSpace;
    // The king's talk goes on where the player taps; the hero stays.
    if (obj->obj.ID == "DialogueSpace") {
        showFinalDialogue();
        return false;
    }
    return true;
}

void Stage14::checkSceneObj(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "Cloth") {
        arriveAtCloth(object);
    } else if (obj.ID == "Vehicle") {
        arriveAtVehicle();
    } else if (obj.ID == "DoorTestingIn1") {
        arriveAtScanningDoor();
    } else if (obj.ID == "UpstairPT_2") {
        setActorOnTop();
    } else if (obj.ID == "UpstairPT_3") {
        clearIntro(object);
    } else if (obj.ID == "DownstairsPT_1") {
        putActorBehind(m_model.getCsbNode("StairsDownIn1"));
    } else if (obj.ID == "DownstairsPT_2") {
        actorOutDoorInS1();
    } else if (obj.ID == "ToSceond") {
        chgScene(2);
        setActorOnTop();
        newActorTimelineNode("S2CutScenes");
    } else if (obj.ID == "TP10To12") {
        arriveAtBridge();
    } else if (obj.ID == "DoorDown1") {
        if (m_stepMgr.isDone("USE_ROOM_CARD"))
            chgScene(7);
    } else if (obj.ID == "DoorDown2") {
        arriveAtDoorDown2();
    } else if (obj.ID == "DoorIn7To3" || obj.ID == "DoorIn8To3") {
        chgScene(3);
    } else if (obj.ID == "S3Stairs") {
        if (wasTouchedFrom({30, 32, 33, 34}))
            goOnStairs(m_model.getSceneObj("TP30To31PT"));
    } else if (obj.ID == "StairsIn5Right") {
        if (wasTouchedFrom({52, 53}))
            goOnStairs(m_model.getSceneObj("TP52To50PT"));
    } else if (obj.ID == "StairsIn5Left") {
        if (wasTouchedFrom({50, 52}))
            goOnStairs(m_model.getSceneObj("TP52To53PT"));
    } else if (obj.ID == "StairsIn6") {
        if (wasTouchedFrom({61}))
            goOnStairs(m_model.getSceneObj("TP61To60PT"));
    } else if (obj.ID == "SoapProp") {
        giveProp("Soap");
        setObj(object, false, false);
    } else if (obj.ID == "Keyboard") {
        showKeyboardUI();
    } else if (obj.ID == "DoorIn3Floor1Left") {
        if (m_stepMgr.isDone("USE_CONTROL"))
            showActor(32, "PT_3_6");
    } else if (obj.ID == "DoorIn3Floor2Left") {
        showActor(30, "PT_3_8");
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
    } else if (obj.ID == "ChargerProp") {
        pickMadeThing(object, "Charger");
    } else if (obj.ID == "GlassesProp") {
        pickMadeThing(object, "Glass");
    } else if (obj.ID == "BeltProp") {
        pickMadeThing(object, "Belt");
    } else if (obj.ID == "TP32To33" || obj.ID == "TP33To32") {
        passDoorway(object);
    } else if (obj.ID == "TP33To34") {
        putActorBehind(m_model.getCsbNode("RailingInS3"));
    } else if (obj.ID == "TP34To33PT") {
        setActorOnTop();
    } else if (obj.ID == "DoorOutIn3") {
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
    } else if (obj.ID == "DoorIn5Floor1Left") {
        if (m_stepMgr.isDone("USE_DOOR_CARD"))
            showActor(54, "PT_5_8");
    } else if (obj.ID == "DoorIn5Floor2Right") {
        showActor(50, "PT_5_3");
    } else if (obj.ID == "Ladder") {
        if (m_stepMgr.isDone("INSTALL_WHEEL")) {
            doneStep("PUSH_STAIRS");
            gotoSceneObj("PushLadderPT");
            m_isTouchEnable = false;
        }
    } else if (obj.ID == "PushLadderPT") {
        setActorShown(false);
        runTimelineAction("ZarboPushLadderIn5");
    } else if (obj.ID == "RopeInS4") {
        doneStep("SLIDE_ROPE");
        putActorBehind(m_model.getCsbNode("Scene4Railling"));
        newActorTimelineNode("ZarboSlidetoPalace");
    } else if (obj.ID == "DoorIn4To6") {
        chgScene(6);
        m_isTouchEnable = false;
        runDelayed(kPalaceWalkDelay, [this] { gotoSceneObj("S6GoPT"); });
    } else if (obj.ID == "DoorIn4To5") {
        moveStartPoint(m_model.getSceneObj("SP5F4"), m_model.getCsbNode("PT_5_1"));
        chgScene(5);
    } else if (obj.ID == "4To5Floor2") {
        moveStartPoint(m_model.getSceneObj("SP5F4"), m_model.getCsbNode("PT_5_9"));
        chgScene(5);
        showActor(54, "PT_5_9");
    } else if (obj.ID == "DoorIn5Floor1Right") {
        moveStartPoint(m_model.getSceneObj("SP4F5"), m_model.getCsbNode("PT_4_4"));
        chgScene(4);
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
        doneStep("PRESS_SWITCH");
        enableTeleporter(m_model.getSceneObj("TP60To62"));
    } else if (obj.ID == "TP64To65") {
        if (m_stepMgr.isDone("PICK_SHIELD")) {
            doneStep("GRAB_ROPE");
            setObj(m_model.getSceneObj("ZarboSlideRope"), false, true);
            m_isTouchEnable = false;
            checkActorJumpDown();
        }
    } else if (obj.ID == "King") {
        showFinalDialogue();
        setObj(object, false, true);
        // Touchable while hidden: the rest of the talk is tapped anywhere.
        setObj(m_model.getSceneObj("DialogueSpace"), true, false);
        doneStep("CLICK_KING");
    } else if (obj.ID == "Gemstone") {
        setObj(object, false, true);
        setActorShown(false);
        runTimelineAction("ZarboIn");
        doneStep("CLICK_GEM");
    } else if (obj.ID == "ShieldProp") {
        setObj(object, false, false);
        if (m_actor != nullptr)
            m_actor->chgSkin(SKIN_SHIELD);
        doneStep("PICK_SHIELD");
    }
}

void Stage14::arriveAtCloth(SceneObj* cloth)
{
    if (!m_model.isPropActive("Scarf")) {
        sayBriefly("TID_S_03_04_CLOTH_INTRO");
        return;
    }
    m_isTouchEnable = false;
    putActorBehind(cloth->obj.node);
    // The use deselects the scarf, which dresses the hero "Greek" again
    // before the scarf goes on.
    useProp("Scarf", false);
    if (m_actor != nullptr)
        m_actor->chgSkin(SKIN_GREEK1);
    runDelayed(kMakeUpSeconds, [this] {
        m_isTouchEnable = true;
        setActorZ();
        sayBriefly("TID_S_03_04_ZARBOMAKEUP_MSG");
        doneStep("WEAR_SCARF");
    });
}

void Stage14::arriveAtVehicle()
{
    if (!m_stepMgr.isDone("PUT_FRUIT"))
        return;
    setNodeShown(m_model.getCsbNode("VehicleSprite"), false);
    setNodeShown(m_model.getCsbNode("FruitsInCart"), false);
    setObj(m_model.getSceneObj("Vehicle"), false, false);
    actorBinding("ZarboPullCartBreathing", true);
    setActorNormalPose("ZarboPullCartBreathing");
    for (int space : {10, 11, 12})
        setSceneObjAniBySpace(space, "ZarboPullCart");
    doneStep("PUSH_CART");
}

void Stage14::arriveAtScanningDoor()
{
    if (m_isScanning)
        return;
    if (m_stepMgr.isDone("PUSH_CART")) {
        sayBriefly("TID_S_03_04_BARROW_INTRO");
        return;
    }
    m_isScanRequested = true;
    if (m_actor != nullptr)
        m_actor->setScaleX(-1);
    runTimelineAction("Scan");
    m_isTouchEnable = false;
}

void Stage14::arriveAtBridge()
{
    runTimelineAction("BridgeScan");
    // The guard's look, played in front of the background.
    engine::Node* background = m_model.getCsbNode("Background");
    if (m_stepMgr.isDone("PUSH_CART"))
        newTimelineNode(background, "LookNod");
    else
        newTimelineNode(background, "LookAngry");
}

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

bool Stage14::wasTouchedFrom(std::initializer_list<int> spaces) const
{
    return std::find(spaces.begin(), spaces.end(), m_heroSpaceAtTouch) != spaces.end();
}

void Stage14::goOnStairs(SceneObj* onward)
{
    if (onward == nullptr)
        return;
    m_isTouchEnable = false;
    cleanAI();
    gotoSceneObj(onward);
}

void Stage14::pickMadeThing(SceneObj* place, const std::string& propId)
{
    if (m_model.getProp(propId) == nullptr)
        giveProp(propId);
    setObj(place, false, false);
}

void Stage14::passDoorway(SceneObj* doorway)
{
    if (!doorway->obj.isTPEnable || m_actor == nullptr)
        return;
    m_actor->lastSpace = m_actor->curSpace;
    m_actor->curSpace = doorway->obj.DestSpace;
    nextAI();
}

void Stage14::moveStartPoint(SceneObj* start, const engine::Node* place)
{
    if (start == nullptr || start->obj.node == nullptr || place == nullptr)
        return;
    engine::Node* point = start->obj.node;
    const engine::Vec2 world =
        place->getParent() != nullptr ? place->getParent()->convertToWorldSpace(place->getPosition()) : place->getPosition();
    point->setPosition(point->getParent() != nullptr ? point->getParent()->convertToNodeSpace(world) : world);
}
