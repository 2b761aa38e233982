/*
 * Turns touches on the village's objects, and the hero's arrivals at them, into the progress of
 * the stage. sceneObjTouchBegan filters a touch first and may redirect it or deal with it on the
 * spot; on arrival checkSceneObj starts the matching timeline, walk or prop. Progress is kept as
 * steps in m_stepMgr, so the same object can answer differently later, and the frame events finish
 * much of what the timelines begin.
 */
#include "stages/chapter2/Stage6.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

namespace {

// The hero stands behind the leaves on the ground and in the tree.
constexpr const char* kLeaves = "LeafOnTree";

} // namespace

Stage6* Stage6::create(const StageCfg& cfg)
{
    return createStage(new Stage6(), cfg);
}

bool Stage6::init(const StageCfg& cfg)
{
    if (!Stage::init(cfg))
        return false;
    // Cleared before the timelines start, because the patrol's frame events write m_patrolWalking.
    // Both panels stay off until meetPatrol switches on the one for the side where the patrol
    // falls.
    m_railingHidden = false;
    m_patrolWalking = false;
    m_pagodaReached = false;
    m_scentParticle = nullptr;
    putHeroBelow(kLeaves);
    // The hero starts in the tree: its objects take touches only while he
    // is down on the ground.
    setSceneObjTouchBySpace(TREE_SPACE, false);
    runTimelineAction("CarryFirst");
    runTimelineAction("BPatrol");
    setObj("BDownLPanel", false, true);
    setObj("BDownRPanel", false, true);
    return true;
}

void Stage6::step(float /*dt*/)
{
    // The fence goes first so that the sentry of scene 1 is judged by this frame's
    // m_railingHidden: a hero who has just passed the marker is already hidden and not caught.
    updateFence();
    updateSentryInScene1();
    updateSentryInScene2();
}

bool Stage6::sceneObjTouchBegan(SceneObj* obj)
{
    if (m_actor == nullptr)
        return true;
    // The ride over the fence leaves him at the box's z-order, so a touch on the ground puts him
    // behind the leaves again.
    if (isHeroInSpace(GROUND_SPACE))
        putHeroBelow(kLeaves);
    if (obj->obj.ID == "Ladder" || obj->obj.ID == "Stairs") {
        m_touchSpace = m_actor->curSpace;
        return true;
    }
    if (obj->obj.ID == "ZarboHideBox" && isHeroInSpace(TREE_SPACE)) {
        // The carriers take him along at their next stop under the tree.
        doneStep("CLICK_BOX");
        // Touches go off so that he cannot leave the tree before the carriers' event finds
        // CLICK_BOX done and drops him into the box.
        m_isTouchEnable = false;
        obj->touchBegan();
        hideDialogue();
        return false;
    }
    // Until the carrot is used, the walk is redirected to DoorStopPT, where checkSceneObj plays
    // the refusal and sends him back.
    if (obj->obj.ID == "DoorToNext" && !m_stepMgr.isDone("USE_CARROT")) {
        gotoSceneObj("DoorStopPT");
        obj->touchBegan();
        return false;
    }
    return true;
}

void Stage6::checkSceneObj(SceneObj* obj)
{
    if (m_actor == nullptr)
        return;
    if (obj->obj.ID == "ToFirst") {
        chgScene(1);
    } else if (obj->obj.ID == "ToSecond" || obj->obj.ID == "ThirdToSecond") {
        chgScene(2);
    } else if (obj->obj.ID == "ToThird") {
        if (isScene3EnterEnable()) {
            chgScene(3);
            return;
        }
        runTimelineAction("ENotAllow");
        gotoSceneObj("Road_20_14");
        m_actor->setScaleX(FACE_LEFT);
    } else if (obj->obj.ID == "DoorStopPT") {
        runTimelineAction("CNotAllow");
        gotoSceneObj("Road_20_15");
        m_actor->setScaleX(FACE_RIGHT);
    } else if (obj->obj.ID == "TP10To11") {
        setSceneObjTouchBySpace(TREE_SPACE, true);
        newActorTimelineNode("ZarboJumpFromTree");
    } else if (obj->obj.ID == "TP11To10") {
        setHeroVisible(false);
        setSceneObjTouchBySpace(TREE_SPACE, false);
        newActorTimelineNode("ZarboJumpToTree");
    } else if (obj->obj.ID == "TP11To12" || obj->obj.ID == "TP12To11") {
        passTeleporter(obj);
    } else if (obj->obj.ID == "Ladder") {
        // The space noted at the touch decides, not the present one: a climb counts from the tree
        // (10) or the ground (11), while a touch from the pagoda (13) does nothing.
        if (m_touchSpace != TREE_SPACE && m_touchSpace != GROUND_SPACE)
            return;
        m_isTouchEnable = false;
        moveHeroToSpace(LADDER_SPACE);
        gotoSceneObj("LadderPT");
    } else if (obj->obj.ID == "LadderPT") {
        actorBinding(ANIM_ZARBO_CLIMB, false);
    } else if (obj->obj.ID == "TP13To12") {
        nextAI();
        putHeroBelow(kLeaves);
    } else if (obj->obj.ID == "TP12To13") {
        putHeroBelow("Pagoda");
        meetPatrol();
    } else if (obj->obj.ID == "BDownLPanel") {
        setHeroVisible(false);
        runTimelineAction("BDragL");
        setObj("BDownLPanel", false, true);
        // This step ends the checks of both sentries.
        doneStep("DRAG_SENTRY");
    } else if (obj->obj.ID == "BDownRPanel") {
        setHeroVisible(false);
        runTimelineAction("BDragR");
        setObj("BDownRPanel", false, true);
        doneStep("DRAG_SENTRY");
    } else if (obj->obj.ID == "Cage") {
        runTimelineAction("ChickenOut");
        runTimelineAction("OpenCage");
        setObj("Cage", false, true);
        actorBinding(ANIM_ZARBO_TOUCH, true);
        doneStep("RELEASE_CHICKEN");
    } else if (obj->obj.ID == "KnockPT_2") {
        m_actor->setScaleX(FACE_LEFT);
        if (m_stepMgr.isDone("RELEASE_CHICKEN")) {
            runTimelineAction("WomanCatch");
            doneStep("KNOCK_DOOR");
        } else {
            runTimelineAction("WomanLook");
        }
    } else if (obj->obj.ID == "Curtain") {
        // Before KNOCK_DOOR he knocks here; after it he goes for the carrot; once PICK_CARROT is
        // done, nothing happens.
        if (!m_stepMgr.isDone("KNOCK_DOOR")) {
            // The knock's "ZarboKnockSoundCallBack" steps him aside.
            m_isTouchEnable = false;
            SoundMgr::getInstance()->playEffect("slide_clothes.mp3");
            actorBinding(ANIM_ZARBO_KNOCK, true);
        } else if (!m_stepMgr.isDone("PICK_CARROT")) {
            m_isTouchEnable = false;
            setObj("Curtain", false, true);
            gotoSceneObj("CarrotPT_1");
        }
    } else if (obj->obj.ID == "CarrotPT_1") {
        putHeroBelow("Curtain");
    } else if (obj->obj.ID == "CarrotPT_3") {
        putHeroBelow(kLeaves);
        giveProp("Carrot");
    } else if (obj->obj.ID == "Stairs") {
        if (m_touchSpace != STAIRS_FOOT_SPACE)
            return;
        m_isTouchEnable = false;
        gotoSceneObj("TP30To31PT");
    } else if (obj->obj.ID == "Wheels") {
        // The carrot has no target of its own: the rabbit must be in the
        // wheel before it is of any use here.
        if (m_stepMgr.isDone("USE_RABBIT") && m_model.isPropActive("Carrot")) {
            useProp("Carrot", false);
            hideDialogue();
        }
    } else if (obj->obj.ID == "DoorToNext") {
        showCompletedDialogue();
    }
}

void Stage6::completedDialogueCallback()
{
    actorBinding(ANIM_ZARBO_FADE_OUT, true);
}

bool Stage6::isScene3EnterEnable() const
{
    // The foods may go in in either order, but one alone does not open the gate.
    return m_stepMgr.isDone("USE_FLOWER") && m_stepMgr.isDone("USE_MEAT");
}

void Stage6::putHeroAt(engine::Node* node, bool takeZ)
{
    if (node == nullptr || m_actor == nullptr)
        return;
    // The node may hang under another parent, so its place is converted into the coordinates of
    // the hero's parent first.
    m_actor->setPosition(positionIn(node, m_actor->getParent()));
    if (takeZ)
        m_actor->setLocalZOrder(node->getLocalZOrder());
}
