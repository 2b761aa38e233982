// Stage 16: props picked up and used, and the timelines' frame events.

#include "stages/chapter4/Stage16.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

void Stage16::getPropCallback(Prop* prop)
{
    const PropDef& def = prop->def;
    if (def.ID == "Crank")
        doneStep("PICK_CRANK");
    else if (def.ID == "KingPhoto")
        doneStep("PICK_KING_PHOTO");
    else if (def.ID == "Chair")
        doneStep("PICK_CHAIR");
    else if (def.ID == "Gasoline")
        doneStep("PICK_GAS");
}

void Stage16::usePropCallback(Prop* prop)
{
    const PropDef& def = prop->def;
    if (def.ID == "Crank") {
        runTimelineAction("Display");
        doneStep("INSTALL_CRANK");
    } else if (def.ID == "Chair") {
        if (engine::Node* chair = m_model.getCsbNode("ChairHide"))
            chair->setVisible(true);
        setTouchable(m_model.getSceneObj("StairsForUseProp"), false, false);
        setTouchable(m_model.getSceneObj("StairsIn1"), true, true);
        if (SceneObj* up = m_model.getSceneObj("TP10To11"))
            up->obj.isTPEnable = true;
        doneStep("PUT_CHAIR");
    } else if (def.ID == "KingPhoto") {
        startScan();
        setTouchable(m_model.getSceneObj("SubmarineScan"), false, true);
        // Once the photo is in, the door has nothing more to say on arrival.
        if (SceneObj* door = m_model.getSceneObj("SubmarineDoor"))
            door->obj.Intro.clear();
        doneStep("SCAN_KING_PHOTO");
    } else if (def.ID == "Gasoline") {
        if (SceneObj* filler = m_model.getSceneObj("SubmarineGasoline"))
            filler->setIntroWithTID("TID_S_04_01_SUBMARINEGASFULL_INTRO");
        runTimelineAction("Gas");
        doneStep("GAS_UP");
        SoundMgr::getInstance()->playEffect("open_crane_oil.mp3");
    }
}

void Stage16::timelineEventCallback(const std::string& event)
{
    if (event == "GraneWrongOverCallBack" || event == "CraneRightOverCallBack" || event == "CranePutRightOverCallBack" ||
        event == "CranePutWrongOverCallBack") {
        m_isControlEnabled = true;
    } else if (event == "CraneBatteryRightCallBack") {
        setTouchable(m_model.getSceneObj("SubmarineBattery"), false, false);
    } else if (event == "PutBatteryRightCallBack") {
        if (engine::Node* battery = m_model.getCsbNode("SubmarineBatteryOn"))
            battery->setVisible(true);
    } else if (event == "SubmarineScanOverCallBack") {
        if (m_stepMgr.isDone("SCAN_KING_PHOTO")) {
            runTimelineAction("SubmarineOpen");
        } else if (engine::Node* point = m_model.getCsbNode("DialoguePT")) {
            const engine::Vec2 world = point->getParent() != nullptr
                                           ? point->getParent()->convertToWorldSpace(point->getPosition())
                                           : point->getPosition();
            showDialogue("TID_S_04_01_SCAN_INTRO", world, false, true);
        }
        actorRestoreNormalPose();
    } else if (event == "ZarboGoBackOverCallback") {
        if (m_actor != nullptr)
            m_actor->setVisible(true);
        showDialogueWithTID("TID_S_04_01_NOGO_MSG", true);
    } else if (event == "GameOverCallBack") {
        showSuccessedUI();
    } else if (event == "LadderUpOverCallBack") {
        if (SceneObj* up = m_model.getSceneObj("TP21To22"))
            up->obj.isTPEnable = true;
        setTouchable(m_model.getSceneObj("StairsIn2"), true, true);
        actorRestoreNormalPose();
    }
}
