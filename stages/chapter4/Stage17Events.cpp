// Stage 17: props, the timelines' frame events, the lifts' ends and the
// dialogs' results.

#include "stages/chapter4/Stage17.h"

#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Prop.h"

#include "engine/nodes/ParticleSystem.h"

// Carries the stage on when something has finished: a prop picked up, a timeline's frame event, a
// lift ride or a solved dialog. Timeline events are matched by name, and names not in the chain
// are ignored. Many of them undo what the start of an action did, by showing the hero, turning
// touch on or making a switch usable again. Lift events pass the reached stop and space to a
// common end that moves the button and the hero along. The jail step opens the prisoners' escapes,
// which are counted so that the captain leaves last.
void Stage17::getPropCallback(Prop* prop)
{
    const PropDef& def = prop->def;
    if (def.ID == "Gun") {
        doneStep("PICK_GUN");
    } else if (def.ID == "Octopus") {
        doneStep("PICK_OCTOPUS");
        // The jar is stopped and hidden together with the pick-up, so the octopus is not seen in
        // both places.
        if (engine::Node* jar = m_model.getCsbNode("FileNode_2")) {
            jar->stopAllActions();
            jar->setVisible(false);
        }
    } else if (def.ID == "Bat") {
        doneStep("PICK_DART");
    } else if (def.ID == "GunAndOctopus") {
        doneStep("COMBINE_GUN_OCTOPUS");
    }
}

void Stage17::usePropCallback(Prop* /*prop*/) {}

void Stage17::timelineEventCallback(const std::string& event)
{
    if (event == "OctopusJarOverCallBack") {
        setObj("OctopusSprite", true, true);
        doneStep("SAVE_OCTOPUS");
    } else if (event == "ZarboUpEndCallBack") {
        showActor(11, TOP_Z, FACE_RIGHT, "ZarboUpDowmPoint");
        m_isTouchEnable = true;
    } else if (event == "ZarboBeshotEndCallBack" || event == "FightCallBack") {
        showFailedUI();
    } else if (event == "GunStartOutCallBack") {
        batSheetAction();
    } else if (event == "ZarboFrom1To2StartCallBack" || event == "ZarboFrom2To1StartCallBack" ||
               event == "ZarboInLiftScene3InvisibleCallBack" || event == "ZarboInLeftLiftScene2InvisibleCallBack" ||
               event == "ZarboInRightLiftScene2InvisibleCallBack") {
        // The hero stays hidden during the ride; the event at its end shows him again at the new
        // place.
        setHeroVisible(false);
    } else if (event == "ZarboFrom1To2OverCallBack" || event == "ZarboFrom2To1OverCallBack") {
        // The ride up ends in space 31 and the ride down in 30, the two spaces upDateActor watches
        // for the robot and the gun.
        showActor(event == "ZarboFrom1To2OverCallBack" ? 31 : 30, TOP_Z, FACE_LEFT, "ZarboInElevator");
        m_isTouchEnable = true;
    } else if (event == "LiftIn3UpOverCallBack") {
        // The state names the stop just reached. After this ride up it is ElevatorStop1, so the
        // next arrival at UseScene3LiftPoint runs LiftIn3Down.
        elevatorEndAction(ElevatorStop1, 33, 0);
    } else if (event == "LiftIn3DownOverCallBack") {
        elevatorEndAction(ElevatorStop3, 32, 0);
    } else if (event == "AlienRobotOffEndCallBack") {
        setObj("ComputerSwich", true, true);
    } else if (event == "AlienRobotOnEndCallBack") {
        setObj("ComputerSwich", true, true);
        runTimelineAction("RobotBreathing");
    } else if (event == "DepartmentIn2LeftUpOverCallBack") {
        elevatorEndAction(ElevatorStop1, 22, 0);
    } else if (event == "DepartmentIn2LeftDownOverCallBack") {
        elevatorEndAction(ElevatorStop3, 21, 0);
    } else if (event == "CellDoorOpenOverCallBack") {
        doneStep("TURN_OFF_JAIL");
        // Opens the teleporter that the stairs use when the hero touches them from space 23.
        enableTeleporter("TP23To24", true);
        clearIntro("TP23To24");
    } else if (event == "WallDarkOutEndCallBack" || event == "WallDarkInEndCallBack") {
        setObj("LightSwich", true, true);
    } else if (event == "PipeActionProtestOverCallBack") {
        prisonerProtestOver(m_pipeEscaped, "PipeActionEscape", "PipeActionNode");
    } else if (event == "SacrfActionProtestOverCallBack") {
        prisonerProtestOver(m_scarfEscaped, "SacrfActionEscape", "SacrfActionNode");
    } else if (event == "CaptainActionProtestOverCallBack") {
        // The captain waits until both other prisoners have been counted. Raising the count to 3
        // keeps a further protest event from starting his escape again.
        if (m_escapedCount == 2 && m_stepMgr.isDone("TURN_OFF_JAIL")) {
            m_escapedCount = 3;
            runTimelineAction("CaptainActionEscape");
            if (engine::Node* captain = m_model.getCsbNode("CaptainActionNode"))
                captain->setLocalZOrder(TOP_Z);
        }
    } else if (event == "AlienDownCallBack") {
        enableTeleporter("TP23To22", true);
    } else if (event == "DepartmentIn2RightUpOverCallBack") {
        showNode("WallIn2", false);
        elevatorEndAction(ElevatorStop1, 26, 0);
    } else if (event == "DepartmentIn2RightDownOverCallBack") {
        rightLiftDown();
    } else if (event == "EndDoorOpenOverCallBack") {
        clearIntro("EndDoor");
    }
}

// The flag is passed by reference, so each prisoner's own member is set. Until TURN_OFF_JAIL is
// done the call changes nothing, and a later protest end tries again.
void Stage17::prisonerProtestOver(bool& escaped, const std::string& escapeTimeline, const std::string& nodeName)
{
    // A protest loop that ends again before the escape has taken over must
    // not count the prisoner twice.
    if (escaped || !m_stepMgr.isDone("TURN_OFF_JAIL"))
        return;
    escaped = true;
    ++m_escapedCount;
    runTimelineAction(escapeTimeline);
    if (engine::Node* prisoner = m_model.getCsbNode(nodeName))
        prisoner->setLocalZOrder(TOP_Z);
}

void Stage17::rightLiftDown()
{
    showNode("WallIn2", true);
    // arriveAtLiftPoint marks this step before the hero's ride up, so once it is done a ride down
    // is taken to have him inside.
    if (m_stepMgr.isDone("TAKE_RIGHT_LIFT")) {
        elevatorEndAction(ElevatorStop3, 25, 0);
        return;
    }
    // Its first ride down comes empty: the hall now leads into it.
    m_rightLiftState = ElevatorStop3;
    enableTeleporter("TP20To25", true);
    // The button and the point follow the cabin to space 25, as after a normal ride, but the hero
    // is not shown there because he was not in it.
    for (const char* id : {"DepartmentIn2Right", "UseScene2RLiftPoint"})
        setObjSpace(id, 25);
}

// Finds the lift from the scene and, in scene 2, from m_liftInUse; then stores its stop, moves its
// button and point to the new space and shows the hero there behind the rail.
void Stage17::elevatorEndAction(ElevatorState stop, int space, int /*unused*/)
{
    const char* point = nullptr;
    const char* button = nullptr;
    const char* rail = nullptr;
    const char* place = nullptr;
    if (m_curScene == 2 && m_liftInUse == 1) {
        m_leftLiftState = stop;
        point = "UseScene2LiftPoint";
        button = "DepartmentIn2Left";
        rail = "Enclosure";
        place = "ZarboInLeftLiftScene2";
    } else if (m_curScene == 2 && m_liftInUse == 2) {
        m_rightLiftState = stop;
        point = "UseScene2RLiftPoint";
        button = "DepartmentIn2Right";
        rail = "Enclosure";
        place = "ZarboInRightLiftScene2";
    } else if (m_curScene == 3) {
        m_scene3LiftState = stop;
        point = "UseScene3LiftPoint";
        button = "DepartmentIn3";
        rail = "Guardrail";
        place = "ZarboInLiftScene3";
    } else {
        // In scene 2 with no lift in use, or in a scene other than 2 and 3, no state, object or
        // hero is touched.
        return;
    }
    for (const char* id : {point, button})
        setObjSpace(id, space);
    showActor(space, zBelow(rail), FACE_LEFT, place);
}

void Stage17::doSucceesOpenDoorUI()
{
    SoundMgr::getInstance()->playEffect("electricity_pump.mp3");
    setObj("ElectricIn1", false, true);
    runTimelineAction("OctopusJar");
    // The cast gives null both for a missing node and for one that is no particle system, so the
    // smoke is simply left out then.
    if (auto* smoke = dynamic_cast<engine::ParticleSystem*>(UIHelper::getChild(this, "ParticleSmoke"))) {
        smoke->setPositionType(engine::ParticlePositionType::GROUPED);
        smoke->setVisible(true);
    }
}

void Stage17::doSuccessScene2LiftUI()
{
    // This step is what lets arriveAtLiftPoint run the left lift, and it also makes later arrivals
    // at the circuit board do nothing.
    doneStep("SOLVE_LIFT");
    setObj("CircuitBoardIn2", false, true);
    clearIntro("UseScene2LiftPoint");
    say("TID_S_04_03_CIRCUIT_MSG");
}

void Stage17::doSuccessInputPasswordUI()
{
    // From here on an arrival at EndDoor ends the stage; before this step it is ignored.
    doneStep("ENTER_CODE");
    setObj("KeyComputer", false, true);
    runTimelineAction("EndDoor");
}
