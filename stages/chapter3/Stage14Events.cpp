// Stage 14: props picked up and used, the keys held one at a time, and the
// frame events of its timelines and of the hero's animations.

#include "stages/chapter3/Stage14.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

namespace {

constexpr int kSpaceStreet = 10;
constexpr int kSpaceBridge = 12;

// Where an animation that stands in for the hero lets him out again: a
// node of its own file.
constexpr const char* kHeroReturnNode = "ZarbokiInLayer";

// pickKey walks this list, so a key left out of it would not be swapped back when another is
// taken.
const char* const kKeys[] = {"KeyWrong1", "KeyWrong2", "KeyRight"};

} // namespace

// Turns a new prop into the step that records it, and adjusts the objects that depend on it. Props
// not named here need nothing more.
void Stage14::getPropCallback(Prop* prop)
{
    const PropDef& def = prop->def;
    if (def.ID == "Scarf") {
        doneStep("PICK_SCARF");
    } else if (def.ID == "Fruits") {
        doneStep("PICK_FRUIT");
    } else if (def.ID == "Soap") {
        // Lifting the soap takes it off the carrier's path, so his next carry events follow the
        // branches without soap.
        m_isSoapPlaced = false;
        doneStep("PICK_SOAP");
    } else if (def.ID == "RoomCard") {
        doneStep("PICK_ROOM_CARD");
    } else if (def.ID == "Fluorescer") {
        doneStep("PICK_FLUORESCER");
    } else if (def.ID == "Controller") {
        doneStep("PICK_CONTROL");
    } else if (def.ID == "Charger") {
        doneStep("PACKAGE_CHARGER");
    } else if (def.ID == "ControllerCharger") {
        // With the charger in the controller, the belt has done its work: the switch stays in view
        // but takes no more touches, and the other two products leave the bag.
        setObj("SwichIn3", false, true);
        erasePropWithoutAnyEffect("Belt");
        erasePropWithoutAnyEffect("Glass");
        doneStep("PACKAGE_CHARGER_CONTROL");
    } else if (def.ID == "ControllerAfterPower") {
        setObj("Plug", false, true);
        say("TID_S_03_04_POWERCONTROLLER_INTRO");
        doneStep("CHARGE");
    } else if (def.ID == "KeyRight") {
        pickKey("KeyRight");
        doneStep("PICK_KEY");
    } else if (def.ID == "KeyWrong1") {
        pickKey("KeyWrong1");
    } else if (def.ID == "KeyWrong2") {
        pickKey("KeyWrong2");
    } else if (def.ID == "Wheel") {
        doneStep("PICK_WHEEL");
    } else if (def.ID == "ElevatorCard") {
        doneStep("PICK_DOOR_CARD");
    }
}

// Keeps a single key in the hero's hands. Taking KeyRight while holding KeyWrong1 hides KeyRight's
// object, shows both wrong keys at their places and erases KeyWrong1 from the props. The loop
// covers the new key too, so one pass settles all three.
void Stage14::pickKey(const char* name)
{
    for (const char* key : kKeys) {
        // One side is made a std::string so that == compares the text; between two const char* it
        // would compare addresses.
        const bool taken = std::string(key) == name;
        setObj(key, !taken, !taken);
        if (!taken && m_model.getProp(key) != nullptr)
            erasePropWithoutAnyEffect(key);
    }
}

// Carries out the effect of a used prop and marks the step that arrivals and timeline events test
// later. Most effects are a timeline plus a step.
void Stage14::usePropCallback(Prop* prop)
{
    const PropDef& def = prop->def;
    SoundMgr* sounds = SoundMgr::getInstance();
    if (def.ID == "Fruits") {
        showNode("FruitsInCart", true);
        doneStep("PUT_FRUIT");
    } else if (def.ID == "Soap") {
        showNode("Soap", true);
        // Only sets the trap. Whether the carrier falls or kicks the soap is decided when his next
        // carry event reads this flag.
        m_isSoapPlaced = true;
    } else if (def.ID == "RoomCard") {
        runTimelineAction("DoorDown1Open");
        doneStep("USE_ROOM_CARD");
        clearIntro("DoorDown1");
        setObj("ButtonRight", false, true);
        sounds->playEffect("electric_box_open.mp3");
    } else if (def.ID == "Controller") {
        // The controller passes through several props: using Controller gives ControllerNoPower,
        // using ControllerCharger gives ControllerAfterPower, and using that opens the wooden door
        // upstairs.
        giveProp("ControllerNoPower");
        doneStep("USE_CONTROL");
        runTimelineAction("Door1In3Open");
        runTimelineAction("Door2In3Open");
        runTimelineAction("TelecontrolBox1");
        clearIntro("DoorIn3Floor1Left");
        // The new item's name would stand in the bubble.
        hideDialogue();
        sounds->playEffect("lock_phase_remote.mp3");
    } else if (def.ID == "ControllerCharger") {
        giveProp("ControllerAfterPower");
        sounds->playEffect("electricity_pump.mp3");
    } else if (def.ID == "ControllerAfterPower") {
        runTimelineAction("WoodDoorOpen");
        // The arrival at TP32To33 passes the hero through only while this teleporter is enabled.
        enableTeleporter("TP32To33", true);
        runTimelineAction("TelecontrolBox2");
        doneStep("USE_CONTROL_UPSTAIRS");
        setObj("DoorWood", false, true);
        sounds->playEffect("lock_phase_remote.mp3");
    } else if (def.ID == "KeyRight") {
        // The lock takes two turns.
        runTimelineAction("DoorOutIn3Open");
        doneStep("OPEN_WITH_KEY");
        runTimelineAction("DoorOutIn3Open");
        // pickKey put the wrong keys back at their places when the right one was taken; with the
        // door open they are removed for good.
        setObj("KeyWrong1", false, false);
        setObj("KeyWrong2", false, false);
    } else if (def.ID == "ElevatorCard") {
        runTimelineAction("DoorIn5Floor1To2Open");
        runTimelineAction("DoorIn5Floor2To1Open");
        // Lets the DoorIn5Floor1Left row of the arrivals show the hero in space 54.
        doneStep("USE_DOOR_CARD");
        sounds->playEffect("electric_box_open.mp3");
    } else if (def.ID == "Wheel") {
        runTimelineAction("LadderUp");
        doneStep("INSTALL_WHEEL");
    } else if (def.ID == "Fluorescer") {
        doneStep("USE_FLUORESCER");
    }
}

// Continues the story when an animation reaches a marked frame. Names are compared exactly, so
// they must match the timelines' spelling, as in PutScarfOverCalBack; an unknown event does
// nothing.
void Stage14::timelineEventCallback(const std::string& event)
{
    if (event == "CPullDownOverCallBack") {
        showNode("VehicleSprite", true);
        setObj("Vehicle", true, true);
    } else if (event == "PutScarfOverCalBack") {
        setObj("Scarf", true, true);
    } else if (event == "ScanStartCallBack") {
        // While this is set, arriveAtScanningDoor ignores the hero.
        m_isScanning = true;
    } else if (event == "ScanOverCallBack") {
        m_isScanning = false;
        // Settles only a scan the hero asked for. Without the scarf he is turned away and touch,
        // switched off at the door, returns. With it, actorEnterDoorInS1 takes over and touch is
        // not restored here.
        if (m_isScanRequested) {
            if (m_stepMgr.isDone("WEAR_SCARF"))
                actorEnterDoorInS1();
            else
                m_isTouchEnable = true;
            m_isScanRequested = false;
        }
    } else if (event == "BridgeDownOverCallBack") {
        // Without the cart the lowered bridge changes nothing, and the hero cannot pass. With it,
        // the bridge's space 12 and the street's space 10 are merged.
        if (m_stepMgr.isDone("PUSH_CART")) {
            mergeObj(kSpaceBridge, kSpaceStreet);
            m_isTouchEnable = true;
            doneStep("SECURITY_CHECK");
        }
    } else if (event == "ActionOn2OverCallBack") {
        chgScene(3);
        // Ends the cart-pulling pose from arriveAtVehicle; the Greek skin goes with it below.
        setActorNormalPose("ZarboBreathing");
        if (m_actor != nullptr)
            m_actor->chgSkin(SKIN_ZARBO);
        newActorTimelineNode("ZarboDropInS3");
    } else if (event == "ZarboFallFrom2OverCallBack") {
        showActor(30, kHeroReturnNode);
    } else if (event == "ZarboRunBackOverCallBack") {
        showActor(50, kHeroReturnNode);
    } else if (event == "ZarboSlideToPalaceOverCallBack") {
        showActor(44, kHeroReturnNode);
    } else if (event == "ZarboBeScaredOverCallBack") {
        showActor(60, kHeroReturnNode);
    } else if (event == "ZarboKillAlienOverCallBack") {
        showNode("KingAction3Node", true);
        actorRestoreNormalPose();
        showActor(65, "ZarboInKillAction");
        SoundMgr::getInstance()->playMusic("bgm_concertina.mp3", true);
    } else if (event == "ZarboPushLadderIn4OverCallBack") {
        showActor(42, "ZarboInPushLadder4");
        enableTeleporter("TP42To43", true);
    } else if (event == "AncientCarryFirstOverCallBack") {
        // Soap on the way in makes the carrier fall, which later reveals CardToRoom1 and completes
        // USE_SOAP. Soap placed only for his way back is kicked aside instead and turns up as
        // SoapAfterKick, with no step marked.
        if (m_isSoapPlaced) {
            showNode("Soap", false);
            runTimelineAction("ECarryFall");
            doneStep("USE_SOAP");
        } else {
            runTimelineAction("ECarryIn");
        }
    } else if (event == "AncientCarryBackFirstOverCallBack") {
        if (m_isSoapPlaced) {
            showNode("Soap", false);
            runTimelineAction("ECarryKick");
        } else {
            runTimelineAction("ECarryNoKick");
        }
    } else if (event == "CarryFallOverCallBack") {
        setObj("CardToRoom1", true, true);
    } else if (event == "SoapBeKickOverCallBack") {
        setObj("SoapAfterKick", true, true);
    } else if (event == "ECarryBackAppearCallBack") {
        m_isCarrierAway = false;
    } else if (event == "CarryBackOverCallBack") {
        m_isCarrierAway = true;
    } else if (event == "TransportMoveOverCallBack") {
        // The products are judged by m_droppedItems, saved at the drop, because the boxes have
        // already turned on to their next items.
        conveyerBeltActionEnd();
    } else if (event == "ZarboPushLadderIn5OverCallBack") {
        // The ladder leaves scene 5 for good, so it cannot be pushed twice. The hero is hidden
        // after the scene change while the second half of the push plays; its end event shows him
        // in space 42 and opens TP42To43.
        m_model.removeSceneObj("Ladder");
        chgSceneTo4From5Upstairs();
        runTimelineAction("ZarboPushLadderIn4");
        setHeroVisible(false);
    } else if (event == "SwichIn5UpOverCallBack") {
        enableTeleporter("TP50To52", true);
    } else if (event == "ShootActionOverCallBack") {
        // If LadderButton has not been pressed, the shooting ends without a kill.
        if (m_stepMgr.isDone("PRESS_SWITCH"))
            runTimelineAction("KillAction");
    } else if (event == "KillActionOverCallBack") {
        // Set before the check, so that a hero already waiting on the rope is judged with the
        // alien gone.
        m_isAlienKilled = true;
        checkActorJumpDown();
    } else if (event == "GameOverCallBack") {
        showSuccessedUI();
    } else if (event == "FightCallBack") {
        showFailedUI();
    }
}
