// Stage 7, scene 1: the house. Its arrivals, props and frame events, what
// the mask shows there, the doors and the way back into the joss room.

#include "stages/chapter2/Stage7.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace {

// The doors of scene 1 by their objects. Door 2 leads into scene 2, door
// 10 (scene 2's "ToScene1Door") back.
const struct {
    const char* id;
    int number;
} kDoors[] = {
    {"Door_1_1", 1}, {"DoorToSecond", 2}, {"Door_2_1", 3}, {"Door_2_2", 4}, {"Door_2_3", 5},
    {"Door_2_4", 6}, {"Door_3_1", 7},     {"Door_3_2", 8}, {"Door_3_3", 9},
};
constexpr int kDoorToSecond = 2;
constexpr int kDoorOfCoffinRoom = 8;

// Where each door of the house lets the hero out.
const struct {
    int number;
    const char* node;
    int space;
} kDoorWays[] = {
    {1, "PT_1_6", Stage7::SPACE_HALL},         {3, "PT_1_2", Stage7::SPACE_DISPLAY_ROOM}, {4, "PT_1_10", 13},
    {5, "PT_1_11", Stage7::SPACE_COFFIN_ROOM}, {6, "PT_1_12", Stage7::SPACE_MASK_ROOM},   {7, "PT_1_7", Stage7::SPACE_HALL},
    {8, "PT_1_8", Stage7::SPACE_HALL},         {9, "PT_1_9", Stage7::SPACE_HALL},
};

// The tilt hint comes a moment after the hero is in room 15.
constexpr float kTiltHintDelay = 0.3f;

} // namespace

bool Stage7::arriveInHouse(SceneObj* obj)
{
    for (const auto& door : kDoors) {
        if (obj->obj.ID != door.id)
            continue;
        // Shut from the head's use until the skull opens it again.
        const bool shut = door.number == kDoorOfCoffinRoom && m_stepMgr.isDone("HEAD_ON") &&
                          !m_stepMgr.isDone("USE_SKULLHEAD");
        const bool closed = door.number == kDoorToSecond && !m_stepMgr.isDone("ROTAT_TURNTABLE");
        if (!shut && !closed)
            walkIntoDoor(door.number);
        return true;
    }
    if (obj->obj.ID == "Room3Wall") {
        if (m_maskAtTouch && !m_wallOpened) {
            m_wallOpened = true;
            actorBinding(ANIM_ZARBO_TOUCH, true);
            runTimelineAction("SickleWall");
            SoundMgr::getInstance()->playEffect("stone_move.mp3");
        }
    } else if (obj->obj.ID == "CoffinOut") {
        if (m_maskAtTouch) {
            actorBinding(ANIM_ZARBO_TOUCH, true);
            setObj("CoffinOut", false, true);
            showNode("CoffinOpenNode", true);
            m_coffinOpened = true;
            runTimelineAction("CoffinOpen");
        }
    } else if (obj->obj.ID == "StatueHead") {
        if (!m_stepMgr.isDone("ANSWER_PUZZLE"))
            showQusetionUI();
    } else if (obj->obj.ID == "Dial") {
        setObj("Dial", false, true);
        actorBinding(ANIM_ZARBO_ROTATION, true);
        runTimelineAction("DialNode");
        runTimelineAction("ToSence2DoorOpen");
    } else if (obj->obj.ID == "KeyObj") {
        if (m_stepMgr.isDone("IN_CONFFIN")) {
            actorBinding(ANIM_ZARBO_TOUCH, true);
            runTimelineAction("KeyBig");
            m_isTouchEnable = false;
        }
    } else if (obj->obj.ID == "TP16To17") {
        moveHeroToSpace(SPACE_ALTAR);
    } else {
        for (int k = PEDESTAL_1; k <= PEDESTAL_4; ++k) {
            const std::string pedestal = format("Prop%d", k);
            if (obj->obj.ID != pedestal)
                continue;
            if (!m_installed[k - 1] && doInstallProp(obj, static_cast<PropInstallNumbers>(k))) {
                hideDialogue();
                m_installed[k - 1] = true;
            }
            return true;
        }
        return false;
    }
    return true;
}

bool Stage7::getPropInHouse(Prop* prop)
{
    if (prop->def.ID == "GoodsHead")
        doneStep("GET_DOWNSTAIRS_SKULL");
    else if (prop->def.ID == "Nubies")
        doneStep("FLIP_PHONE");
    else if (prop->def.ID == "SkullHead")
        doneStep("GET_SKULLHEAD");
    else
        return pickUpGood(prop);
    return true;
}

bool Stage7::usePropInHouse(Prop* prop)
{
    if (prop->def.ID == "GoodsHead") {
        SoundMgr::getInstance()->playEffect("az_skull.mp3");
        doneStep("HEAD_ON");
        showNode("GoodsHeadDown", true);
        runTimelineAction("GoodsHeadDown");
        runTimelineAction("WallHead");
        runTimelineAction("Door2Close");
        setObjIntro("Door_3_2", "TID_S_02_02_CLOSEDDOOR_INTRO");
        setObjIntro("CoffinIn", "TID_S_02_02_HEAD2_MSG");
    } else if (prop->def.ID == "SkullHead") {
        SoundMgr::getInstance()->playEffect("az_skull2.mp3");
        showNode("SkullHead0", true);
        runTimelineAction("Door2Open");
        setObj("CoffinIn", false, true);
    } else {
        return false;
    }
    return true;
}

bool Stage7::houseTimelineEvent(const std::string& event)
{
    if (event == "ZarboWalkSideEndCallBack") {
        doActorOutDoor();
    } else if (event == "PropDisplayEndCallBack") {
        setPropsVisible(true, true);
    } else if (event == "MaskDropEndCallBack") {
        setObj("Nubies", true, true);
    } else if (event == "GoodSickleWallEndCallBack") {
        setObj("GoodsSickle", true, true);
    } else if (event == "WallHeadOpenEndCALLBack") {
        setObj("SkullHead", true, true);
        runTimelineAction("GoodsCrownNode");
    } else if (event == "CrownDownEndCallBack") {
        setObj("GoodsCrown", true, true);
    } else if (event == "CoffinOpenEndCallBack") {
        setObj("CoffinIn", true, true);
    } else if (event == "GoodHeadDownOverCallBack") {
        setObj("GoodsHead2", true, true);
    } else if (event == "StatueUpEndCallBack") {
        setObj("GoodsHelmet", true, true);
    } else if (event == "Door2OpenEndCallBack") {
        doneStep("USE_SKULLHEAD");
        setObjIntro("Door_3_2", "");
    } else if (event == "DialWallOpenEndCallBack") {
        setObj("Dial", true, true);
    } else if (event == "ToScene2DoorOpenEndCallBack") {
        actorRestoreNormalPose();
        doneStep("ROTAT_TURNTABLE");
        setObj("DoorToSecond", true, true);
        setObjIntro("DoorToSecond", "");
    } else if (event == "JossDoorCloseEndCallBack") {
        // Ghost A closes the joss door behind him too: only the hero's own
        // passage leads anywhere.
        if (m_stepMgr.isDone("IN_CONFFIN"))
            enterJossRoom();
    } else if (event == "KeyBigEndCallBack") {
        showCompletedDialogue();
    } else {
        return false;
    }
    return true;
}

void Stage7::updateVisible()
{
    showNode("MaskLayer_1", m_wearMask);
    const bool orderShown = m_wearMask && isHeroInSpace(SPACE_DISPLAY_ROOM);
    showNode("GoodsOrderRight", orderShown);
    showNode("GoodsOrderWrong", !orderShown);
    if (m_wearMask && isHeroInSpace(SPACE_COFFIN_ROOM))
        showNode("CoffinOpenNode", true);
    else if (!m_coffinOpened)
        showNode("CoffinOpenNode", false);
    showNode("Room3Wall", m_wearMask && isHeroInSpace(SPACE_MASK_ROOM) && !m_wallOpened);
}

void Stage7::walkIntoDoor(int door)
{
    actorBinding(ANIM_ZARBO_WALK_SIDE, true);
    m_doorNumber = door;
}

void Stage7::doActorOutDoor()
{
    m_isTouchEnable = true;
    actorRestoreNormalPose();
    if (m_actor == nullptr)
        return;
    if (m_doorNumber == kDoorToSecond) {
        chgScene(2);
        if (!m_stepMgr.isDone("GOTO_SCENE_2")) {
            doneStep("GOTO_SCENE_2");
            startFirstGhost();
        }
        return;
    }
    if (m_doorNumber == DOOR_BACK_TO_HOUSE) {
        chgScene(1);
        return;
    }
    engine::Vec2 position = m_actor->getPosition();
    int space = m_actor->curSpace;
    for (const auto& way : kDoorWays) {
        if (way.number != m_doorNumber)
            continue;
        if (engine::Node* exit = m_model.getCsbNode(way.node))
            position = positionIn(exit, m_actor->getParent());
        space = way.space;
    }
    m_actor->setPosition(position);
    moveHeroToSpace(space);
    if (space == SPACE_MASK_ROOM && !m_stepMgr.isDone("FLIP_PHONE"))
        runDelayed(kTiltHintDelay, [this] { say("TID_S_02_02_MARSK_MSG"); });
}

void Stage7::enterJossRoom()
{
    SceneObj* start = m_model.getSceneObj("SP3");
    engine::Node* road = m_model.getCsbNode("Road_16_5");
    if (start != nullptr && start->obj.node != nullptr && road != nullptr) {
        start->obj.node->setPosition(positionIn(road, start->obj.node->getParent()));
        start->obj.Space = SPACE_JOSS_ROOM;
    }
    chgScene(1);
    if (engine::Node* key = m_model.getCsbNode("KeyNode"))
        setHeroZ(key->getLocalZOrder() + 1);
    m_isTouchEnable = true;
    setObj("Anubis", false, true);
    doGoToJossRom();
}

void Stage7::doGoToJossRom()
{
    if (!m_stepMgr.isDone("IN_CONFFIN") || m_actor == nullptr)
        return;
    m_actor->setScaleX(1);
    m_actor->setVisible(true);
    m_isTouchEnable = true;
    showNode("JossRoom", true);
    showNode("KeyNode", true);
    runTimelineAction("KeyFloat");
}
