// Stage 15: the foundry (scene 5): the lift that needs oil, the mould, the
// pump, the furnace and its rod, the treadmill that drives the casting, the
// swords that come out, and the turntable that opens the third lock.

#include "stages/chapter3/Stage15.h"

#include "foundation/SoundMgr.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"

// Runs the foundry as one production line, in which arrivals start timelines and foundryEvent
// carries on when they report. The rod fills the furnace once the pump is connected, the treadmill
// starts a casting, and doKnifeAction turns a full furnace and the chosen mould shape into a
// sword. isMaterialFull and mouldShape link these stages, so a run without a filling or a shape
// casts nothing. The lift needs oil before its first ride. The turntable works once and shows the
// hub while the third lock opens, then the foundry returns.
bool Stage15::foundryArrival(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "TP56To50") {
        setHeroZ(TOP_Z);
    } else if (obj.ID == "PathForTP50To56_1") {
        // Up the ladder the hero passes behind it.
        if (const SceneObj* ladder = m_model.getSceneObj("Ladder5"))
            putHeroBelow(ladder->obj.node);
    } else if (obj.ID == "Ladder5") {
        if (touchStartSpace == 50)
            gotoSceneObj("TP50To56");
    } else if (obj.ID == "Ladder6") {
        if (touchStartSpace == 52 || touchStartSpace == 53)
            gotoSceneObj("TP53To54");
    } else if (obj.ID == "Lifter15Stick5") {
        arriveAtFoundryLift(object);
    } else if (obj.ID == "Lifter5DownPoint") {
        doElevatorAction("Lifter5Up");
    } else if (obj.ID == "Lifter5UpPoint") {
        doElevatorAction("Lifter5Down");
    } else if (obj.ID == "MouldChair") {
        // Set on the first visit, not at the animation's end, so a second arrival meanwhile does
        // not start it again. The mould itself can be taken from MouldOutEndCallBack on.
        if (!isMouldOut) {
            actorBinding("ZarboTouch", true);
            runTimelineAction("MouldOut");
            isMouldOut = true;
        }
    } else if (obj.ID == "Plump") {
        setObj(obj.ID, false, true);
        actorBinding("ZarboTouch", true);
        doneStep("CONNECT_PLUMP");
        runTimelineAction("PlumpUp");
    } else if (obj.ID == "PullRod1") {
        // A full furnace takes no second filling. Otherwise the rod goes off, and
        // PullRod1EndCallBack decides from the pump whether iron goes in.
        if (isMaterialFull) {
            say("TID_S_03_05_SWICH2_INTRO");
        } else {
            setObj(obj.ID, false, true);
            actorBinding("ZarboTouch", true);
            runTimelineAction("PullRod1Animation");
        }
    } else if (obj.ID == "Treadmill") {
        // Off until the casting is over: doKnifeAction turns it on when nothing is cast, else the
        // end of the sword's timeline does.
        setObj(obj.ID, false, true);
        m_isTouchEnable = false;
        gotoSceneObj("ZarboTreadmillPoint");
    } else if (obj.ID == "ZarboTreadmillPoint") {
        m_isTouchEnable = false;
        runTimelineAction("StartRun");
        setHeroVisible(false);
        markTreadmillUsed();
    } else if (obj.ID == "Furnace") {
        // The first visit with the mould installs it and opens no dialog; later visits open the
        // one for its shape.
        if (m_model.isPropActive("Mould")) {
            useProp("Mould", false);
            doneStep("INSTALL_MOULD");
            showNode("MouldInFurnace", true);
        } else {
            showMouldUI();
        }
    } else if (obj.ID == "NavySword" || obj.ID == "Katana") {
        pickSword(obj.ID);
    } else if (obj.ID == "Turntable15") {
        // One use only, with the step set before the two-second turn, so a second arrival cannot
        // queue another. The change to the hub waits in the follow-up action until the turn is
        // over.
        if (!isStepDone("USE_TURNTABLE")) {
            SoundMgr::getInstance()->playEffect("winder_turn_loop.mp3");
            doneStep("USE_TURNTABLE");
            // The hub shows while the third lock opens and the ladder rises.
            doActorRotatAction(object, engine::CallFunc::create([this] {
                S15ChgScene(5, 2);
                runTimelineAction("Door7Lock3Open");
                runTimelineAction("Scene2LadderUp");
            }));
        }
    } else if (obj.ID == "Door5_Back_To_2") {
        chgToScene2();
        // The return counts only with both the turntable used and the katana taken; the last test
        // keeps the step from being set twice.
        if (isStepDone("USE_TURNTABLE") && isStepDone("PICK_KATANA") && !isStepDone("5BACK_TO_SCENCE2"))
            doneStep("5BACK_TO_SCENCE2");
    } else {
        return false;
    }
    return true;
}

// Oiling and riding take separate visits: with the bottle active the hero only oils the lift, and
// the next arrival finds the step done and starts the ride. Without either, the visit does
// nothing.
void Stage15::arriveAtFoundryLift(SceneObj* stick)
{
    if (m_model.isPropActive("OilBottle")) {
        hideDialogue();
        stick->obj.Intro.clear();
        actorBinding("ZarboTouch", true);
        m_model.eraseProp("OilBottle");
        doneStep("USE_OIL_TO_LIFTER5");
        return;
    }
    // Rusted until it has had its oil.
    if (!isStepDone("USE_OIL_TO_LIFTER5"))
        return;
    m_isTouchEnable = false;
    doneStep("USE_LIFTER5");
    // As in the botany room, the point names where the lift stands: at ElevatorStop3 the walk to
    // "Lifter5DownPoint" leads to the ride "Lifter5Up".
    gotoSceneObj(lift5State == ElevatorStop3 ? "Lifter5DownPoint" : "Lifter5UpPoint");
}

void Stage15::pickSword(const std::string& id)
{
    const bool navy = id == "NavySword";
    // Both answer a second visit with the navy sword's text.
    if (isStepDone(navy ? "PICK_NAVY_SWORD" : "PICK_KATANA")) {
        say("TID_S_03_05_NAVYSWORD_INTRO");
        return;
    }
    actorBinding("ZarboTouch", true);
    doneStep(navy ? "PICK_NAVY_SWORD" : "PICK_KATANA");
    giveProp(id);
    setObj(id, false, false);
    // The katana has a second node, shown when it fell, that must vanish along with the object.
    if (!navy)
        showNode("Katana1111", false);
}

// Called when a run starts and again after each casting. In a first run with a navy sword mould
// the call at the start finds no sword step; the one after the casting finds it and sets
// USE_TREADMILL. The big sword sets no such step, so it does not count.
void Stage15::markTreadmillUsed()
{
    if (isStepDone("USE_PULLROD") && (isStepDone("NAVY_SWORD_MOULD") || isStepDone("KATANA_MOULD")))
        doneStep("USE_TREADMILL");
}

// A null blade stands for "nothing cast", whether the furnace was empty or no shape was set. Full
// with shape 2, it sets KATANA_MOULD and plays "KatanaOut", and the treadmill waits for that
// timeline's end; with shape 0 the treadmill is free at once and the filling is lost all the same.
void Stage15::doKnifeAction()
{
    const char* blade = nullptr;
    if (isMaterialFull) {
        switch (mouldShape) {
        case 1:
            blade = "NavySwordOut";
            doneStep("NAVY_SWORD_MOULD");
            break;
        case 2:
            blade = "KatanaOut";
            doneStep("KATANA_MOULD");
            break;
        case 3: blade = "BigSwordOut"; break;
        default: break;
        }
    }
    if (blade != nullptr)
        runTimelineAction(blade);
    else
        setObj("Treadmill", true, true);  // nothing cast: the treadmill runs again
    // Every sword needs its own filling.
    isMaterialFull = false;
    // Must follow the switch, which sets the sword steps this reads.
    markTreadmillUsed();
}

bool Stage15::foundryEvent(const std::string& event)
{
    if (event == "MouldOutEndCallBack") {
        setObj("Mould", true, true);
    } else if (event == "PullRod1EndCallBack") {
        // With the pump connected the iron goes in and the rod is free again at once. Without it
        // the iron comes out, and the rod returns only with IronComeOutEndCallBack.
        if (isStepDone("CONNECT_PLUMP")) {
            doneStep("USE_PULLROD");
            runTimelineAction("IronIn");
            setObj("PullRod1", true, true);
        } else {
            runTimelineAction("IronOut");
        }
        SoundMgr::getInstance()->playEffect("metal_move.mp3");
    } else if (event == "IronComeOutEndCallBack") {
        m_isTouchEnable = true;
        setObj("Iron", true, true);
        setObj("PullRod1", true, true);
    } else if (event == "MaterialFullEndCallBack") {
        isMaterialFull = true;
    } else if (event == "RunTreadmillStartCallBack") {
        loopSoundId = SoundMgr::getInstance()->playEffect("engine_run_tracktor_loop.mp3", true);
    } else if (event == "RunTreadmillEndCallBack") {
        // Ends the hiding begun at "ZarboTreadmillPoint": the hero stands there again, in space
        // 50.
        showActor(50, TOP_Z, 1, "ZarboTreadmillPoint");
        m_isTouchEnable = true;
    } else if (event == "MaterialConsumeStartCallBack") {
        // Only reads the flag. It must stay set until CastingEndCallBack, where doKnifeAction
        // still needs it.
        if (isMaterialFull)
            runTimelineAction("IronConsumed");
    } else if (event == "FurnaceWorkSoundCallBack") {
        // -1 marks the loop as stopped, so a repeated event does not stop it twice.
        if (loopSoundId != -1) {
            SoundMgr::getInstance()->stopEffect(static_cast<unsigned>(loopSoundId), "");
            loopSoundId = -1;
        }
    } else if (event == "CastingEndCallBack") {
        doKnifeAction();
    } else if (event == "NavySwordOutEndCallBack" || event == "BigSwordOutEndCallBack" ||
               event == "KatanaOutEndCallBack") {
        setObj("Treadmill", true, true);
    } else if (event == "NavySwordFallCallBack") {
        setObj("NavySword", true, true);
    } else if (event == "BigSwordFallEndCallBack") {
        setObj("BigSword", true, true);
    } else if (event == "KatanaFallEndCallBack") {
        setObj("Katana", true, true);
        showNode("Katana1111", true);
    } else if (event == "TurnTable15UpEndCallBack") {
        setObj("Turntable15", true, true);
    } else if (event == "Door7Lock3EndCallBack") {
        // The whole ladder stands in the hub in place of the broken one.
        setObj("WholeLadder", true, true);
        setObj("Ladder0", false, false);
        showNode("Scene2LadderDown", false);
        enableTeleporter("TP23To24", true);
        // Undoes the change made after the turntable's turn; the ladder was swapped first, while
        // the hub was still on show.
        S15ChgScene(2, 5);
        actorRestoreNormalPose();
        m_isTouchEnable = true;
    } else {
        return false;
    }
    return true;
}
