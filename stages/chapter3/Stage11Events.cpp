// Stage 11: props picked up and used, and the frame events of its timelines
// and of the hero's animations.

#include "stages/chapter3/Stage11.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

namespace {

// Moves the stage on from two sources: props, by their ID, and timeline events, by their name. A
// use often just starts a timeline or finishes a step, and a later event then checks the finished
// steps to choose what follows. A lift ride between the scenes is such a chain: the ride's event
// swaps the scene and starts the arrival timeline, whose own event lets the hero out.
constexpr float kBackCutDelay = 0.6f;
// The shovel and the hammer; the gloves and the battery.
constexpr int kDigTools = 2;
constexpr int kGlassProps = 2;
// The machine's switch becomes touchable again after a run, except after the run with this number.
constexpr int kMachineRuns = 3;

// The ride between the scenes is played from this file in both scenes.
constexpr const char* kSceneRideNode = "layer_elevator_scene1to2";

} // namespace

void Stage11::getPropCallback(Prop* prop)
{
    const PropDef& def = prop->def;
    if (def.ID == "Shovel" || def.ID == "Hammer") {
        // Either tool may come first: the first makes the count 1, the second makes it 2 and
        // finishes the step, so GET_HAMMER also waits for the shovel.
        if (++m_digToolCount == kDigTools)
            doneStep("GET_HAMMER");
    } else if (def.ID == "Gloves" || def.ID == "Battery") {
        if (++m_glassPropCount == kGlassProps)
            doneStep("SMASH_WINDOWS");
    } else if (def.ID == "Gasoline") {
        showNode("Gasoline1", false);
        doneStep("GET_GASOLINE");
    } else if (def.ID == "Stick") {
        m_isToolboxEmpty = true;
        // The closed toolbox loses both touch and sight; the open and empty views are plain nodes
        // that are just hidden or shown.
        setObj("ToolboxClose", false, false);
        showNode("ToolboxOpen", false);
        showNode("ToolboxEmpty", true);
        doneStep("GET_SPANNER");
    }
}

void Stage11::usePropCallback(Prop* prop)
{
    const PropDef& def = prop->def;
    if (def.ID == "Hammer") {
        runTimelineAction("GlassBroken");
        // The second argument is touch, the third sight: the glass object stays on show but no
        // longer reacts, while the gloves and the battery can now be taken.
        setObj("PropGlass", false, true);
        setObj("Gloves", true, true);
        setObj("Battery", true, true);
    } else if (def.ID == "Shovel") {
        SoundMgr::getInstance()->playEffect("shovel.mp3");
        setObj("GrundBroken", false, true);
        showNode("GrundBroken1", false);
        doneStep("DIG_HOLE");
    } else if (def.ID == "Stick") {
        runTimelineAction("ToolDoorOpen");
        clearIntro("DoorTool");
    } else if (def.ID == "Gasoline") {
        doUseGasoline();
        setObjIntro("Generator", "TID_S_03_01_ENGINE_INTRO");
    } else if (def.ID == "Battery") {
        SoundMgr::getInstance()->playEffect("powerup.mp3");
        doneStep("INSERT_BATTERY");
        showNode("UseBattery", true);
        setObj("MachineBattery", false, true);
        clearIntro("MachineSwich");
    }
}

void Stage11::timelineEventCallback(const std::string& event)
{
    if (event == "ElevatorUpToFloor2OverCallBack") {
        zarboOutLift(11, "TP11To10");
    } else if (event == "ElevatorUpDownFloor1OverCallBack") {
        zarboOutLift(10, "TP10To11");
        // Coming down also starts the float if the gate is already open; the ride up has no such
        // check.
        if (m_stepMgr.isDone("OPEN_1ST_GATE"))
            doFloat();
    } else if (event == "ElevatorScene1DownTo2OverCallBack") {
        // The scene and the hero's depth change before the ride node goes and the arrival timeline
        // starts. Here that is ElevatorComeFrom1, whose end event lets him out in scene 2.
        chgScene(2);
        setActorZorder(2);
        removeCsbNode(kSceneRideNode);
        zarboTakeLift("ElevatorComeFrom1", 2);
        // A ride made before the windows are smashed leaves this step open, and a later ride can
        // still finish it.
        if (m_stepMgr.isDone("SMASH_WINDOWS") && !m_stepMgr.isDone("TO_SCENCE2"))
            doneStep("TO_SCENCE2");
    } else if (event == "ElevatorComeFrom1OverCallBack") {
        zarboOutLift(20, "SP2_1");
    } else if (event == "ElevatorScene2UpTo1OverCallBack") {
        chgScene(1);
        setActorZorder(1);
        removeCsbNode(kSceneRideNode);
        zarboTakeLift("ElevatorComeFrom2", 1);
    } else if (event == "ElevatorComeFrom2OverCallBack") {
        zarboOutLift(10, "SP_1_2");
    } else if (event == "LadderToLeftCallBack") {
        ladderPushEnd("", false);
    } else if (event == "LadderPushWrongOverCallBack") {
        // A wrong push just makes the ladder touchable again for another try; the other two pushes
        // go on to ladderPushEnd.
        setObj("LadderPush", true, true);
    } else if (event == "LadderPushRightOverCallBack") {
        ladderPushEnd("", true);
    } else if (event == "ZarboWiringFirstHandCallBack") {
        // Comes partway through the wiring. With the wire not connected the hero is locked into
        // the electric death, whose end event shows the failure screen.
        if (!m_stepMgr.isDone("CONNECT_WIRE")) {
            m_isTouchEnable = false;
            m_isLock = true;
            actorBinding("ZarboElectricDead", true);
        }
    } else if (event == "ZarboWiringOverCallBack") {
        // Without the step nothing is restored, so the death started at the first hand runs on
        // undisturbed.
        if (m_stepMgr.isDone("CONNECT_WIRE")) {
            actorBinding("ZarboBreathing", true);
            actorRestoreNormalPose();
        }
    } else if (event == "ZarboElectricDeadOverCallBack") {
        showFailedUI();
    } else if (event == "DoorOpenDownOverCallBack") {
        enableTeleporter("TP20To21", true);
        doneStep("OPEN_DOOR_2_1");
    } else if (event == "DoorToolOpenCallBack") {
        m_isCircuitReady = true;
    } else if (event == "DoorOpenUpOverCallBack") {
        enableTeleporter("TP23To24", true);
    } else if (event == "DoorElevatorOpenOverCallBack") {
        runDelayed(kBackCutDelay, [this] {
            // Touch comes back inside the delayed call, after the cut to the other scene, so that
            // this event does not free the hero ahead of it.
            S11ChgScene(1, 2);
            m_isTouchEnable = true;
            say("TID_S_03_01_BACK_MSG");
        });
    } else if (event == "ExcavatingMachineryOverCallBack") {
        // With a count of 2, Garbage2 vanishes and the switch returns; with 3, Garbage3 vanishes
        // and the switch is not given back.
        if (m_machinePressCount <= kMachineRuns)
            showNode(format("Garbage%d", m_machinePressCount), false);
        if (m_machinePressCount != kMachineRuns)
            setObj("MachineSwich", true, true);
    } else if (event == "DoorEndOverCallBack") {
        actorRestoreNormalPose();
        // The id is kept because WaterInOverCallBack needs it to stop this loop before the second
        // one starts.
        m_waterLoopId = SoundMgr::getInstance()->playEffect("water_loop.mp3", true);
        // The water goes under the floor's own parent, one step behind it in drawing order, so the
        // floor covers it.
        if (engine::Node* upperFloor = m_model.getCsbNode("floor_2"))
            newTimelineNode(upperFloor->getParent(), upperFloor->getLocalZOrder() - 1, "WaterIn");
        setObj("Space13", true, true);
        setObj("Space10", false, true);
    } else if (event == "WaterInOverCallBack") {
        runTimelineAction("WaterTankOpen");
        SoundMgr::getInstance()->stopEffect(static_cast<unsigned>(m_waterLoopId), "");
        SoundMgr::getInstance()->playEffect("water_loop2.mp3", true);
    } else if (event == "WaterTankOpenOverCallBack") {
        setObj("EyeGlass", true, true);
    }
}
