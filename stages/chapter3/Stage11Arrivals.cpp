// Stage 11: what a touch starts and what the hero's arrival at an object
// does.

#include "stages/chapter3/Stage11.h"

#include "stages/chapter3/S11CircuitUI.h"

#include "foundation/SoundMgr.h"
#include "foundation/TextMgr.h"
#include "stage/Actor.h"
#include "stage/DialogOpener.h"
#include "stage/SceneObj.h"

namespace {

// The space at the ladder's foot: only from there does a touch on the
// ladder climb it.
constexpr int kSpaceLadderFoot = 20;
constexpr int kSpaceLadderTop = 25;
// Runs the excavating machine makes before the rubble is gone.
constexpr int kMachineRuns = 3;

} // namespace

bool Stage11::sceneObjTouchBegan(SceneObj* obj)
{
    // Noted at the touch because the walk may change the hero's space before arriveAtLadder reads
    // it.
    if (obj->obj.ID == "LadderPush" && m_actor != nullptr)
        m_ladderTouchSpace = m_actor->curSpace;
    return true;
}

void Stage11::checkSceneObj(SceneObj* object)
{
    // A chain of tests on the object's ID; an ID not listed here does nothing on arrival.
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "ElevatorDown") {
        arriveAtElevatorDown();
    } else if (obj.ID == "ElevatorUp") {
        zarboTakeLift("ZarboDownToFloor1", 1);
    } else if (obj.ID == "DoorToSecond") {
        // Once the gate is open the lift down is refused with a message instead of a ride.
        if (m_stepMgr.isDone("OPEN_1ST_GATE"))
            say("TID_S_03_01_DOORTO2_MSG");
        else
            zarboTakeLift("ElevatorScene1DownTo2", 1);
    } else if (obj.ID == "DoorToFirst") {
        zarboTakeLift("ElevatorScene2UpTo1", 2);
        // The ride up is played either way, but it counts as the return only when the generator is
        // running.
        if (m_stepMgr.isDone("START_POWER_GENERATOR"))
            doneStep("BACK_SCENCE1");
    } else if (obj.ID == "LadderPush") {
        arriveAtLadder();
    } else if (obj.ID == "StartPushLadder") {
        // Touch stays off through the push; ladderPushEnd turns it on again.
        m_isTouchEnable = false;
        doLadderPush();
    } else if (obj.ID == "WireBroken") {
        arriveAtWire();
    } else if (obj.ID == "TP20To25") {
        // With no ladder standing the hero gets a line of text and stays in his space.
        if (!m_stepMgr.isDone("PUSH_LADDER")) {
            say("TID_S_04_04_WIRE_INTRO");
        } else if (m_actor != nullptr) {
            moveHeroToSpace(kSpaceLadderTop);
        }
    } else if (obj.ID == "TP25To20") {
        // Takes off the glove skin that arriveAtWire puts on.
        if (m_actor != nullptr)
            m_actor->chgSkin("Zarbo");
    } else if (obj.ID == "DoorDownButton") {
        arriveAtDoorDownButton();
    } else if (obj.ID == "ToolboxClose") {
        arriveAtToolbox();
    } else if (obj.ID == "DoorTool") {
        // Until the flag is set, arriving at the box has no effect.
        if (m_isCircuitReady)
            openDialog<S11CircuitUI>(this, DIALOG_Z_DEFAULT, this);
    } else if (obj.ID == "TP11To12") {
        // The way opens with the machine's last run in arriveAtMachineSwitch; before that the hero
        // remarks on the roadblock.
        if (!obj.isTPEnable)
            showDialogue(TextMgr::VALUE("TID_S_03_01_ROADBLOCK_INTRO"), true);
    } else if (obj.ID == "MachineSwich") {
        arriveAtMachineSwitch();
    } else if (obj.ID == "EndSwich") {
        // Without the generator the switch is dead: no step, no animation.
        if (m_stepMgr.isDone("START_POWER_GENERATOR")) {
            doneStep("OPEN_1ST_GATE");
            // Stops further taps, so the gate is opened once.
            setObj("EndSwich", false, true);
            actorBinding("ZarboRotation", true);
            runTimelineAction("EndDoorOpen");
        }
    } else if (obj.ID == "EyeGlass") {
        // The mask can be had only after the gate is open; an earlier arrival changes nothing.
        if (m_stepMgr.isDone("OPEN_1ST_GATE")) {
            setObj("EyeGlass", false, false);
            if (m_actor != nullptr)
                m_actor->chgSkin("Swim");
            doneStep("PUT_ON_DIVING_SUIT");
            // The hero swims on by himself and his arrival there wins the stage; with touch off
            // the player cannot send him elsewhere.
            gotoSceneObj("SuccessPoint");
            m_isTouchEnable = false;
        }
    } else if (obj.ID == "TP20To21") {
        if (!obj.isTPEnable)
            say("TID_S_03_01_DOORDOWN_INTRO");
    } else if (obj.ID == "SuccessPoint") {
        showSuccessedUI();
    }
}

void Stage11::arriveAtElevatorDown()
{
    const bool gateOpen = m_stepMgr.isDone("OPEN_1ST_GATE");
    // There are three cases: no power and a closed gate do nothing at all, power with the gate
    // closed gives the ride up, and an open gate gives only the message.
    if (m_stepMgr.isDone("START_POWER_GENERATOR") && !gateOpen) {
        zarboTakeLift("ZarboUpToFloor2", 1);
        doneStep("TAKE_ELEVATOR");
    } else if (gateOpen) {
        say("TID_S_03_01_DOORTO2_MSG");
    }
}

void Stage11::arriveAtLadder()
{
    if (m_stepMgr.isDone("PUSH_LADDER")) {
        // Climbing is offered only to a hero who stood at its foot when the
        // touch began; from anywhere else he only walks to it.
        if (m_ladderTouchSpace == kSpaceLadderFoot)
            gotoSceneObj("TP20To25");
        return;
    }
    m_isTouchEnable = false;
    // Taps on the ladder are stopped before the hero walks to the pushing spot; his arrival at
    // "StartPushLadder" then starts the push in checkSceneObj.
    setObj("LadderPush", false, true);
    gotoSceneObj("StartPushLadder");
}

void Stage11::arriveAtWire()
{
    if (!m_stepMgr.isDone("PUSH_LADDER"))
        return;
    // Without the gloves nothing about the wire is changed: it stays broken and the step stays
    // open.
    if (!m_model.isPropActive("Gloves")) {
        // The wiring animation's first touch of the wire electrocutes him.
        actorBinding("ZarboWiring", true);
        return;
    }
    SoundMgr::getInstance()->playEffect("electricity_ok.mp3");
    setObj("WireBroken", false, false);
    removeCsbNode("ElectricNode");
    showNode("WireOk", true);
    // The gloves are used up here, which is fine because the wire was made untouchable above and
    // will not ask for them again.
    m_model.eraseProp("Gloves");
    // This step is what arriveAtDoorDownButton looks for before it opens the lower door.
    doneStep("CONNECT_WIRE");
    clearIntro("DoorDownButton");
    if (m_actor != nullptr)
        m_actor->chgSkin("Glove");
    actorBinding("ZarboWiring", true);
}

void Stage11::arriveAtDoorDownButton()
{
    // The hero presses the button in both cases; without the mended wire there is just a click,
    // and the button stays touchable for another try.
    actorBinding("ZarboTouch", true);
    if (!m_stepMgr.isDone("CONNECT_WIRE")) {
        SoundMgr::getInstance()->playEffect("switch_sound.mp3");
        return;
    }
    SoundMgr::getInstance()->playEffect("switch_on.mp3");
    setObj("DoorDownButton", false, true);
    runTimelineAction("DoorDownOpen");
    setObj("DoorDown", false, true);
}

void Stage11::arriveAtToolbox()
{
    // An emptied box ignores further arrivals, so it is not opened a second time.
    if (m_isToolboxEmpty)
        return;
    actorBinding("ZarboTouch", true);
    SoundMgr::getInstance()->playEffect("tool_stamp_box_open.mp3");
    // The next arrival here hands the stick over.
    m_propMgr.setFrom("Stick", "ToolboxClose");
    // Hidden, yet still touchable: the open box shows in its place.
    if (SceneObj* box = m_model.getSceneObj("ToolboxClose"))
        showNode(box->obj.node, false);
    showNode("ToolboxOpen", true);
}

void Stage11::arriveAtMachineSwitch()
{
    // Needs the battery, and refuses a fourth run.
    if (!m_stepMgr.isDone("INSERT_BATTERY") || m_machinePressCount >= kMachineRuns)
        return;
    setHeroScaleX(-1);
    SoundMgr::getInstance()->playEffect("digging_work.mp3");
    actorBinding("ZarboTouch", true);
    // Off from the moment a run starts, so that a second tap cannot count another run during it.
    setObj("MachineSwich", false, true);
    ++m_machinePressCount;
    runTimelineAction("ExcavatingMachinery");
    // The count was raised above, so this is true on the third run itself; the first two runs only
    // play the machine and leave the way shut.
    if (m_machinePressCount == kMachineRuns) {
        doneStep("CLEAN_UP_BRICK");
        enableTeleporter("TP11To12", true);
        setObj("MachineSwich", false, true);
    }
}
