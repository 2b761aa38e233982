// Stage 22: what the hero's arrival at an object does, by the object's id in
// the order the ids are compared; the first equal id decides.

#include "stages/chapter5/Stage22.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include <utility>

namespace {

// The hero comes out of the hole this long after crawling in.
constexpr float kThroughTheHoleSeconds = 0.6f;

} // namespace

void Stage22::checkSceneObj(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (arriveAtLiftStop(*object))
        return;
    if (obj.ID == "MoveBedZarboNode") {
        arriveAtBedPost();
    } else if (obj.ID == "InHole") {
        arriveAtHole();
    } else if (obj.ID == "CaptainCellSwich") {
        actorBinding(ANIM_ZARBO_TOUCH, true);
        showSaveCaptainUI();
    } else if (obj.ID == "CaptainIn1") {
        arriveAtCaptain();
    } else if (obj.ID == "HulkIn1") {
        showDialogWithPeople(false);
    } else if (obj.ID == "HulkLock") {
        // With the card selected the base has used it here instead.
        if (!m_model.isPropActive("CaptainCard"))
            say("TID_S_05_02_HULKCELL_MSG");
    } else if (obj.ID.rfind("Swich", 0) == 0) {
        for (int n = 1; n <= 5; ++n)
            if (obj.ID == format("Swich%d", n)) {
                setObj(obj.ID, false, true);
                doTouchScene2CellSwitch(object, n);
            }
    } else if (obj.ID == "CellLock") {
        if (m_stepMgr.isDone("ACTIVATE_TRANSTER_GATE"))
            say("TID_S_05_02_STAR_MSG");
    } else if (obj.ID == "Cell5UseCard") {
        arriveAtCell5Reader();
    } else if (obj.ID == "Door2To3") {
        arriveAtDoorTo3();
    } else if (obj.ID == "Door3To2") {
        chgScene(2);
    } else if (obj.ID == "Scene2To1") {
        chgScene(1);
    } else if (obj.ID == "1To2") {
        chgScene(2);
    } else if (obj.ID == "LeftSwich" || obj.ID == "RightSwich") {
        pullWallSwitch(obj.ID);
    } else if (obj.ID == "PullLeftSwichPrimitiveIn3") {
        sayAtObject(obj.ID, "TID_S_05_02_PRIMITIVEIN3_MSG", true);
    } else if (obj.ID == "CyclopiaPanelIn3") {
        sayAtObject(obj.ID, "TID_S_05_02_CYCLOPLAIN3_MSG", false);
    } else if (obj.ID == "Control") {
        arriveAtControl();
    } else if (obj.ID == "IronBox") {
        arriveAtIronBox();
    } else if (obj.ID == "ZarboInBoxStartNode") {
        arriveAtBoxStart();
    } else if (obj.ID == "ZarboInBoxEndNode") {
        // Inside the box: only the crane's program can end the stage now.
        if (m_stepMgr.isDone("SUCCESS")) {
            m_isTouchEnable = false;
            setHeroVisible(false);
        }
    }
}

void Stage22::arriveAtBedPost()
{
    setObj("ZarboBed", false, true);
    doneStep("MOVE_DED");
    // The timeline shows the hero pulling; its end shows him again.
    runTimelineAction("ZarboPull");
    setHeroVisible(false);
}

void Stage22::arriveAtHole()
{
    setObj("InHole", false, true);
    setObj("Space_14", false, false);
    doneStep("DRILLING_HOLE");
    m_isTouchEnable = false;
    setHeroVisible(false);
    runDelayed(kThroughTheHoleSeconds, [this] {
        showActor(SPACE_UPPER_FLOOR, Actor::HERO_Z_ORDER, FACE_LEFT, "OutHolePost");
        m_isTouchEnable = true;
    });
}

void Stage22::arriveAtCaptain()
{
    if (m_stepMgr.isDone("GET_CHAPTAIN_KEY")) {
        showDialogWithPeople(false);
        return;
    }
    // His answer comes at the end of the hero's speech.
    doneStep("GET_CHAPTAIN_KEY");
    setSpeakDirection("CaptainIn1Node");
    actorBinding(ANIM_ZARBO_SPEAK, true);
}

void Stage22::arriveAtCell5Reader()
{
    if (m_model.isPropActive("Cell5Card") && isCanPeopAllInCell5()) {
        SoundMgr::getInstance()->playEffect("open_chain_door.mp3");
        actorBinding(ANIM_ZARBO_TOUCH, true);
        m_model.eraseProp("Cell5Card");
        // The switches stay in sight and work no more.
        setScene2SwitchEnabled(false, true);
        setObj("Cell5UseCard", false, false);
        runTimelineAction("Cell5");
        for (const char* id : {"CyclopiaPanelIn2", "PipePanelIn2", "PrimitiveEPanelIn2"})
            setObj(id, true, true);
    } else if (isCanPeopAllInCell5()) {
        say("TID_S_03_01_TOOLDOOR_INTRO");
    } else {
        say("TID_S_05_02_CELLCARD_MSG");
    }
}

void Stage22::arriveAtDoorTo3()
{
    if (!m_stepMgr.isDone("OPEN_TOSCENE3_DOOR")) {
        say("TID_S_05_02_CELLOUT_MSG");
        setObj("Door2To3", false, true);
        actorBinding(ANIM_ZARBO_TOUCH, true);
        runTimelineAction("Door2To3Open");
        return;
    }
    // The freed prisoners are on their way through it.
    if (m_peopleRunning)
        return;
    chgScene(3);
    if (std::exchange(m_peopleWaitInScene3, false)) {
        runTimelineAction("RightAppear");
        runTimelineAction("LeftAppear");
        runTimelineAction("OtherAppear");
    }
}

void Stage22::pullWallSwitch(const std::string& id)
{
    if (!m_stepMgr.isDone("OPEN_CELL5")) {
        say("TID_S_05_02_SWICH_MSG");
        return;
    }
    setObj(id, false, true);
    // Each switch's timeline bears its name.
    runTimelineAction(id);
}

void Stage22::sayAtObject(const std::string& id, const std::string& textId, bool flipped)
{
    const SceneObj* speaker = m_model.getSceneObj(id);
    if (speaker == nullptr || speaker->obj.node == nullptr)
        return;
    // The bubble is the stage's child: over the node wherever the camera
    // stands.
    showDialogue(textId, positionIn(speaker->obj.node, this), flipped, true);
}

void Stage22::arriveAtControl()
{
    if (!m_stepMgr.isDone("UNLOCK_SCENE3_SWITCH")) {
        say("TID_S_05_02_IRONLOCK_MSG");
    } else if (m_boxBusy) {
        say("TID_S_05_02_CANNOTCONTROL_MSG");
    } else {
        // Touchable again once the controller closes.
        setObj("Control", false, true);
        actorBinding(ANIM_ZARBO_TOUCH, true);
        showSene3ControlUI();
    }
}

void Stage22::arriveAtIronBox()
{
    const bool knocked = m_stepMgr.isDone("CLICK_BOX");
    if (!isBoxDownAtLeft())
        say("TID_S_05_02_ENDBOX_MSG3");
    else if (!knocked && m_boxDownAtLeft && m_boxBusy)
        say("TID_S_05_02_CANNOTCONTROL_MSG");
    else if (!knocked && m_boxDownAtLeft)
        knockOnIronBox();
    else
        say("TID_S_05_02_ENDBOX_MSG1");
}

void Stage22::knockOnIronBox()
{
    m_actor->setScaleX(FACE_RIGHT);
    say("TID_S_05_02_ENDWORD_MSG");
    doneStep("COMPLETE_OPERATE_PLATE");
    doneStep("CLICK_BOX");
    actorBinding(ANIM_ZARBO_KNOCK, true);
    runTimelineAction("OtherRunIn");
    runTimelineAction("LeftIn");
    runTimelineAction("RightIn");
    // The captain and the Hulk have left scene 1 for the box.
    for (const char* figure : {"CaptainIn1Node", "HulkNodeIn1"})
        showNode(figure, false);
    setObj("CaptainIn1", false, false);
    setObj("HulkIn1", false, false);
    setObj("PullLeftSwichPrimitiveIn3", false, true);
    setObj("CyclopiaPanelIn3", false, true);
}

void Stage22::arriveAtBoxStart()
{
    m_actor->setScaleX(FACE_RIGHT);
    if (m_boxDownAtLeft && m_boxEntryAllowed) {
        m_isTouchEnable = false;
        doneStep("SUCCESS");
        // In behind the box's front.
        setZarboZorderWithTarget("IronBoxNode");
        searchPath("ZarboInBoxEndNode");
    } else {
        say(isBoxDownAtLeft() ? "TID_S_05_02_ENDBOX_MSG2" : "TID_S_05_02_ENDBOX_MSG4");
    }
}
