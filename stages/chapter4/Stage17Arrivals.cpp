// Stage 17: touches and arrivals, the doors, the lift buttons and the
// scene changes.

#include "stages/chapter4/Stage17.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace {

// Turns touches on scene objects, and the hero's arrival at them, into finished steps, timelines,
// dialogs and scene changes. A touch is looked at first: some are dealt with on the spot, and lift
// buttons are redirected to a point the hero walks to. An arrival is then matched by object id in
// one chain, which hands ids it does not know to a second. Doors and lifts switch touch off and
// leave the rest to a delayed callback or a timeline event. For the scene 2 lifts, m_liftInUse has
// to be set before the ride, because the end of the ride reads it.
constexpr float kDoorSeconds = 1;
// The press of a lift button before the lift starts.
constexpr float kButtonPressSeconds = 0.8333333f;

} // namespace

bool Stage17::sceneObjTouchBegan(SceneObj* obj)
{
    const std::string& id = obj->obj.ID;
    // The plant is left out so that its own arrival branch still sees m_heroHidden as true and can
    // bring the hero out itself.
    if (id != "Botany" && m_heroHidden) {
        // Any other touch brings the hero out of the plant's cover.
        m_heroHidden = false;
        setHeroZ(TOP_Z);
    }
    if (id == "MachineGun") {
        if (!m_model.isPropActive("Bat"))
            return true;
        // Touch stays off during the throw until batSheetAction turns it on again. Marking
        // DESTROY_GUN already here stops upDateActor from firing the gun at the hero while he
        // throws.
        cleanAI();
        m_isTouchEnable = false;
        doneStep("DESTROY_GUN");
        m_model.eraseProp("Bat");
        setHeroScaleX(FACE_RIGHT);
        actorBinding("ZarboShootBat", true);
        return false;
    }
    if (id == "StairsIn2") {
        // Remembers where the hero stood when the stairs were touched; by the time he arrives, his
        // space may have changed. checkScene2Obj reads it.
        if (m_actor != nullptr)
            m_touchSpace = m_actor->curSpace;
        return true;
    }
    // The lift buttons send the hero to the lift's point; the button stays
    // lit until he gets there.
    const char* liftPoint = id == "DepartmentIn3"        ? "UseScene3LiftPoint"
                            : id == "DepartmentIn2Left"  ? "UseScene2LiftPoint"
                            : id == "DepartmentIn2Right" ? "UseScene2RLiftPoint"
                                                         : nullptr;
    if (liftPoint == nullptr)
        return true;
    searchPath(liftPoint);
    obj->touchBegan();
    return false;
}

void Stage17::checkSceneObj(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    if (id == "ElectricIn1") {
        actorBinding("ZarboTouch", true);
        showOpenDoorUI();
    } else if (id == "TP10To11" || id == "TP11To10") {
        say("TID_S_01_01_TELEPORT_INTRO_1");
    } else if (id == "VentLeft") {
        // Without the combined prop the vent does nothing. With it the hero is sent on to
        // ZarboUpStartPoint, whose branch uses up the prop, and touch stays off until
        // ZarboUpEndCallBack.
        if (!m_model.isPropActive("GunAndOctopus"))
            return;
        m_isTouchEnable = false;
        gotoSceneObj("ZarboUpStartPoint");
    } else if (id == "ZarboUpStartPoint") {
        doneStep("SHOOT_PIPE");
        m_model.eraseProp("GunAndOctopus");
        m_isTouchEnable = false;
        if (m_actor != nullptr)
            newTimelineNode(m_actor->getParent(), TOP_Z, "ZarboUp");
        setHeroVisible(false);
    } else if (id == "DoorIn1Right") {
        // The callback runs two seconds later, after the door has opened and begun to close.
        // doOperatDoor leaves touch off, so the callback has to restore it.
        doOperatDoor("DoorIn1RightOpen", "DoorIn1RightNode", "DoorIn1RighClose", [this] {
            toScene3();
            m_isTouchEnable = true;
        });
    } else if (id == "DoorIn3Right") {
        m_heroHidden = false;
        doOperatDoor("DoorIn3RightOpen", "DoorIn3RightNode", "DoorIn3RightClose", [this] {
            toScene1();
            m_isTouchEnable = true;
        });
    } else if (id == "Botany") {
        // The plant is a toggle: one arrival hides the hero below it, the next brings him back to
        // the top. While the flag is set, upDateActor does not fire the gun.
        if (m_heroHidden) {
            setHeroZ(TOP_Z);
            m_heroHidden = false;
        } else {
            m_heroHidden = true;
            putHeroBelow(object->obj.node);
            SoundMgr::getInstance()->playEffect("zarboki_hide.mp3");
        }
    } else if (id == "DoorIn3Floor1To2" || id == "DoorIn3Floor2To1") {
        const bool up = id == "DoorIn3Floor1To2";
        if (up)
            doneStep("TAKE_ELEVATOR");
        // Touch comes back with ZarboFrom1To2OverCallBack or ZarboFrom2To1OverCallBack, which also
        // show the hero on the other floor.
        m_isTouchEnable = false;
        setHeroScaleX(FACE_LEFT);
        runTimelineAction(up ? "ElevatorIn3Up" : "ElevatorIn3Down");
    } else if (id == "ComputerSwich") {
        actorBinding("ZarboTouch", true);
        // The switch is blocked while the robot changes state; AlienRobotOffEndCallBack and
        // AlienRobotOnEndCallBack release it.
        setObj(id, false, true);
        // Tested before the flag flips, so true means this use turns the robot off. Starting from
        // true, the step is marked, the flag becomes false, ComputerControlOff runs and the lights
        // go out.
        if (m_robotOn)
            doneStep("TURN_OFF_CHARGER");
        m_robotOn = !m_robotOn;
        runTimelineAction(m_robotOn ? "ComputerControlOn" : "ComputerControlOff");
        setAobotLight(m_robotOn);
    } else if (id == "DoorIn3To2") {
        doneStep("TURN_OFF_CHARGER");
        doOperatDoor("DoorIn3To2Open", "DoorIn3To2Node", "DoorIn3To2Close", [this] {
            toScene2();
            m_isTouchEnable = true;
        });
    } else if (id == "UseScene3LiftPoint" || id == "UseScene2LiftPoint" || id == "UseScene2RLiftPoint") {
        arriveAtLiftPoint(id);
    } else {
        checkScene2Obj(object);
    }
}

void Stage17::checkScene2Obj(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    if (id == "CircuitBoardIn2") {
        if (m_stepMgr.isDone("SOLVE_LIFT"))
            return;
        actorBinding("ZarboTouch", true);
        showScene2LiftUI();
    } else if (id == "CellSwich") {
        say("TID_S_04_03_PIRATE_MSG");
        setObj(id, false, true);
        actorBinding("ZarboTouch", true);
        runTimelineAction("CellDoorOpen");
        // The way back to space 22 is closed here and opened again by AlienDownCallBack.
        enableTeleporter("TP23To22", false);
        SoundMgr::getInstance()->playEffect("button_press.mp3");
    } else if (id == "LightSwich") {
        // Blocked until the wall's fade ends, when WallDarkInEndCallBack or WallDarkOutEndCallBack
        // makes it usable again.
        setObj(id, false, true);
        actorBinding("ZarboTouch", true);
        doneStep("TURN_OFF_LIGHT");
        m_wallDark = !m_wallDark;
        runTimelineAction(m_wallDark ? "WallDarkIn" : "WallDarkOut");
    } else if (id == "Clothes") {
        doneStep("GET_PAPER");
        actorBinding("ZarboTouch", true);
        showPaperUI();
    } else if (id == "KeyComputer") {
        actorBinding("ZarboTouch", true);
        showInputPasswordUI();
    } else if (id == "EndDoor") {
        if (!m_stepMgr.isDone("ENTER_CODE"))
            return;
        m_isTouchEnable = false;
        setHeroVisible(false);
        showCompletedDialogue();
    } else if (id == "StairsIn2") {
        // The stairs lead on only if the hero was in space 23 when he touched them; from any other
        // space he just stops there.
        if (m_touchSpace == 23)
            gotoSceneObj("TP23To24");
    }
}

// Releases the lit button, then picks the ride from the lift's last stop: ElevatorStop1 means
// down, any other state means up.
void Stage17::arriveAtLiftPoint(const std::string& id)
{
    if (id == "UseScene3LiftPoint") {
        if (SceneObj* button = m_model.getSceneObj("DepartmentIn3"))
            button->touchEnd();
        if (m_scene3LiftState == ElevatorStop1) {
            doElevatorAction("LiftIn3Down");
        } else {
            doneStep("TAKE_LIFT");
            doElevatorAction("LiftIn3Up");
        }
    } else if (id == "UseScene2LiftPoint") {
        if (SceneObj* button = m_model.getSceneObj("DepartmentIn2Left"))
            button->touchEnd();
        // The button is released before this test, so it does not stay lit when the left lift is
        // still without its solved circuit.
        if (!m_stepMgr.isDone("SOLVE_LIFT"))
            return;
        m_liftInUse = 1;
        doElevatorAction(m_leftLiftState == ElevatorStop1 ? "LiftIn2LeftDown" : "LiftIn2LeftUp");
    } else {
        if (SceneObj* button = m_model.getSceneObj("DepartmentIn2Right"))
            button->touchEnd();
        // 1 stands for the left lift and 2 for the right; elevatorEndAction uses the number to
        // update the matching state and objects.
        m_liftInUse = 2;
        if (m_rightLiftState == ElevatorStop1) {
            doElevatorAction("LiftIn2RighDown");
        } else {
            doneStep("TAKE_RIGHT_LIFT");
            doElevatorAction("LiftIn2RightUp");
        }
    }
}

// Opens the door at once, puts the hero behind it and starts closing after one second, and calls
// `then` after two. The strings are copied into the lambda because it runs long after this call
// has returned.
void Stage17::doOperatDoor(const std::string& openTimeline, const std::string& doorNode,
                           const std::string& closeTimeline, std::function<void()> then)
{
    moveHeroToSpace(0);
    m_isTouchEnable = false;
    runTimelineAction(openTimeline);
    runAction(engine::Sequence::create(engine::DelayTime::create(kDoorSeconds),
                                       engine::CallFunc::create([this, doorNode, closeTimeline] {
                                           setHeroZ(zBelow(doorNode));
                                           runTimelineAction(closeTimeline);
                                       }),
                                       engine::DelayTime::create(kDoorSeconds), engine::CallFunc::create(then)));
}

// The press comes first and the lift's timeline 0.83 seconds later. Touch goes off at once, so no
// second press can start another ride in between.
void Stage17::doElevatorAction(const std::string& liftTimeline)
{
    SoundMgr::getInstance()->playEffect("button_press.mp3");
    setHeroScaleX(FACE_LEFT);
    m_isTouchEnable = false;
    actorBinding("ZarboTouch", true);
    runDelayed(kButtonPressSeconds, [this, liftTimeline] { runTimelineAction(liftTimeline); });
}

void Stage17::setAobotLight(bool on)
{
    for (const char* name : {"RobotLightOut", "RobotLightIn"}) {
        engine::Node* light = m_model.getCsbNode(name);
        if (light == nullptr)
            continue;
        light->setVisible(on);
        // Stops the blinking started by an earlier call, so it does not run on while the lights
        // are hidden.
        if (!on)
            light->stopAllActions();
    }
    if (on) {
        runTimelineAction("RobotOutLight");
        runTimelineAction("RobotInLight");
    }
}

void Stage17::toScene1()
{
    chgScene(1);
    setHeroZ(TOP_Z);
}

void Stage17::toScene2()
{
    chgScene(2);
    doneStep("TO_SCENE2");
    setHeroZ(zBelow("Enclosure"));
}

void Stage17::toScene3()
{
    if (!m_stepMgr.isDone("TO_SCENE3"))
        doneStep("TO_SCENE3");
    chgScene(3);
    setHeroZ(zBelow("Guardrail"));
    // The gun is set turning at each entry until it is destroyed.
    if (!m_stepMgr.isDone("DESTROY_GUN"))
        runTimelineAction("MachineGunRotat");
}
