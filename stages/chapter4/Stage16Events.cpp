// Stage 16: props picked up and used, and the timelines' frame events.

#include "stages/chapter4/Stage16.h"

#include "foundation/SoundMgr.h"
#include "stage/Prop.h"

// Only records progress; a prop with another ID passes without a step.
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
        // This is the step "SwichIn2Round" asks for before it turns.
        doneStep("INSTALL_CRANK");
    } else if (def.ID == "Chair") {
        showNode("ChairHide", true);
        // The spot that took the chair gives way to the real stairs, and the teleporter from the
        // quay to the chair opens with them.
        setObj("StairsForUseProp", false, false);
        setObj("StairsIn1", true, true);
        enableTeleporter("TP10To11", true);
        doneStep("PUT_CHAIR");
    } else if (def.ID == "KingPhoto") {
        startScan();
        setObj("SubmarineScan", false, true);
        // Once the photo is in, the door has nothing more to say on arrival.
        clearIntro("SubmarineDoor");
        // Has to be done before the scan timeline ends, because its event reads this step to
        // choose between opening the submarine and the scanner's message.
        doneStep("SCAN_KING_PHOTO");
    } else if (def.ID == "Gasoline") {
        setObjIntro("SubmarineGasoline", "TID_S_04_01_SUBMARINEGASFULL_INTRO");
        runTimelineAction("Gas");
        doneStep("GAS_UP");
        SoundMgr::getInstance()->playEffect("open_crane_oil.mp3");
    }
}

void Stage16::timelineEventCallback(const std::string& event)
{
    if (event == "GraneWrongOverCallBack" || event == "CraneRightOverCallBack" || event == "CranePutRightOverCallBack" ||
        event == "CranePutWrongOverCallBack") {
        // Gives back the controls that okPressed took away, whether the lever hit or missed.
        m_isControlEnabled = true;
    } else if (event == "CraneBatteryRightCallBack") {
        // okPressed marked the step when the lever was pulled; this event and the next only bring
        // the picture in line at the right frame.
        setObj("SubmarineBattery", false, false);
    } else if (event == "PutBatteryRightCallBack") {
        showNode("SubmarineBatteryOn", true);
    } else if (event == "SubmarineScanOverCallBack") {
        // With the photo the submarine opens. Without it a message appears at "DialoguePT", or
        // none if that node is missing; the hero's pose is restored in each case.
        if (m_stepMgr.isDone("SCAN_KING_PHOTO")) {
            runTimelineAction("SubmarineOpen");
        } else if (engine::Node* point = m_model.getCsbNode("DialoguePT")) {
            showDialogue("TID_S_04_01_SCAN_INTRO", positionIn(point, nullptr), false, true);
        }
        actorRestoreNormalPose();
    } else if (event == "ZarboGoBackOverCallback") {
        // Ends the hiding begun at "SubmarineDoor" when the battery or the fuel was missing.
        setHeroVisible(true);
        say("TID_S_04_01_NOGO_MSG");
    } else if (event == "GameOverCallBack") {
        showSuccessedUI();
    } else if (event == "LadderUpOverCallBack") {
        // Until now the ladder was only in sight; the teleporter and the stairs come on together
        // so that a touch on it can lead up.
        enableTeleporter("TP21To22", true);
        setObj("StairsIn2", true, true);
        actorRestoreNormalPose();
    }
}
