// Stage 18: touches that send the hero elsewhere, and the arrivals.

#include "stages/chapter4/Stage18.h"

#include "stages/chapter4/S18MonitorFrameUI.h"
#include "stages/chapter4/S18MonitorUI.h"
#include "stages/chapter4/S18NumericalUI.h"
#include "stages/chapter4/S18PuzzleUI.h"
#include "stages/chapter4/S18SCodeInputUI.h"
#include "stages/chapter4/S18WireUI.h"

#include "foundation/BaseUI.h"
#include "foundation/SoundMgr.h"
#include "stage/DialogOpener.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

namespace {

// The hero's touch at the window before he throws the oil down.
constexpr float kThrowOilDelay = 0.8333333f;

// Touches that walk the hero to another object than the one touched.
const struct {
    const char* touched;
    const char* target;
} kRedirects[] = {
    {"VentIn2Left", "toScene1LPoint"},         {"VentIn2Middle", "toScene1CPoint"},
    {"VentIn2Right", "toScene1RPoint"},        {"LiftSwichIn1Left", "UseScene1LLiftPoint"},
    {"LiftSwichIn1Right", "UseScene1RLiftPoint"}, {"LiftSwichIn4", "UseScene4LiftPoint"},
};

} // namespace

// Returns false when redirectTouch has already sent the hero to another object, and true
// otherwise.
bool Stage18::sceneObjTouchBegan(SceneObj* obj)
{
    // Remembers where the hero stood at the touch, since the stairs check that space once he has
    // arrived.
    if (m_actor != nullptr)
        m_touchSpace = m_actor->curSpace;
    // Discount is left out because arriveAtDiscount toggles the hiding itself; clearing the flag
    // here would make him hide again on arrival.
    if (m_heroHidden && obj->obj.ID != "Discount") {
        // Out from behind the counter, and straight to what was touched.
        m_heroHidden = false;
        setHeroZ(Actor::HERO_Z_ORDER);
        return true;
    }
    return !redirectTouch(obj);
}

// Returns true when it has set a path to a substitute target. The robot is redirected only with
// its arm selected and the red wire cut; otherwise the touch counts as an ordinary one.
bool Stage18::redirectTouch(SceneObj* obj)
{
    const std::string& id = obj->obj.ID;
    const char* target = nullptr;
    if (id == "NoArmRobot") {
        if (!m_model.isPropActive("RobotArm") || !m_stepMgr.isDone("CUT_RED_WIRE"))
            return false;
        m_isTouchEnable = false;
        target = "UseRobotArmPoint";
    }
    // The robot's ID is not in the table, so the target chosen above survives this loop.
    for (const auto& redirect : kRedirects)
        if (id == redirect.touched)
            target = redirect.target;
    if (target == nullptr)
        return false;
    searchPath(target);
    // The touched object still gets its own touch reaction, although the path leads to another
    // one.
    obj->touchBegan();
    return true;
}

// Offers the arrival to the lift and to each room in turn. A handler returns true when the ID is
// its own, even if nothing happened, and that ends the search; what remains are the doors of scene
// 1.
void Stage18::checkSceneObj(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    if (arriveAtLift(id) || arriveInDiningRoom(object) || arriveInBedroom(object) || arriveInDrivingRoom(object))
        return;
    if (id == "DoorIn1Left") {
        doneStep("ENTER_DINING_ROOM");
        doOperatDoor("DoorIn1LeftOpen", "DoorIn1LeftNode", "DoorIn1LeftClose", [this] { toScene2(); });
    } else if (id == "DoorIn1Right") {
        doOperatDoor("DoorIn1RightOpen", "DoorIn1RightNode", "DoorIn1RightClose", [this] { toScene3(); });
    } else if (id == "DoorIn1Middle") {
        // The step is done when the middle door has finished opening, which using the DrivingCard
        // starts. Until then the arrival has no effect.
        if (m_stepMgr.isDone("ENTER_DRIVING_ROOM"))
            toScene4();
    }
}

// Handles two kinds of arrival: the Use points ride the lift with the hero inside, while the call
// buttons fetch an empty lift. ElevatorStop1 is the upper stop and ElevatorStop3 the lower one.
// Either way the teleporter at the stop being left is closed first, and liftEvent opens the one at
// the other stop when the ride ends.
bool Stage18::arriveAtLift(const std::string& id)
{
    if (id == "UseScene1LLiftPoint") {
        highlightOff("LiftSwichIn1Left");
        m_liftInUse = 1;
        // With the left lift at ElevatorStop1, TP13To12 closes and the lift goes down; the end
        // event then opens TP10To11 and brings the hero out in space 11.
        const bool up = m_leftLiftState == ElevatorStop1;
        enableTeleporter(up ? "TP13To12" : "TP10To11", false);
        doElevatorAction(up ? "LiftIn1LeftDown" : "LiftIn1LeftUp");
    } else if (id == "UseScene1RLiftPoint") {
        highlightOff("LiftSwichIn1Right");
        m_liftInUse = 2;
        const bool up = m_rightLiftState == ElevatorStop1;
        enableTeleporter(up ? "TP14To15" : "TP10To16", false);
        doElevatorAction(up ? "LiftIn1RighDown" : "LiftIn1RightUp");
    } else if (id == "LiftIn1LeftUp" || id == "LiftIn1LeftDown" || id == "LiftIn1RightUp" || id == "LiftIn1RightDown") {
        const bool left = id == "LiftIn1LeftUp" || id == "LiftIn1LeftDown";
        const bool callsUp = id == "LiftIn1LeftUp" || id == "LiftIn1RightUp";
        // A button calls its lift only from the other stop.
        const ElevatorState state = left ? m_leftLiftState : m_rightLiftState;
        // An up button needs the lift at ElevatorStop3 and a down button needs it at
        // ElevatorStop1. In any other state the hero only speaks, and neither m_liftInUse nor a
        // teleporter is touched.
        if (state != (callsUp ? ElevatorStop3 : ElevatorStop1)) {
            say("TID_S_04_03_LIFT_MSG");
            return true;
        }
        m_liftInUse = left ? 1 : 2;
        if (id == "LiftIn1LeftUp")
            doLiftButton(id, "TP10To11", "LiftIn1LefEmptytUp");
        else if (id == "LiftIn1LeftDown")
            doLiftButton(id, "TP13To12", "LiftIn1LefEmptytDown");
        else if (id == "LiftIn1RightUp")
            doLiftButton(id, "TP10To16", "LiftIn1EmptyRightUp");
        else
            doLiftButton(id, "TP14To15", "LiftIn1EmptyRighDown");
    } else if (id == "UseScene4LiftPoint") {
        highlightOff("LiftSwichIn4");
        // The scene 4 lift follows the same scheme but leaves m_liftInUse alone.
        const bool up = m_scene4LiftState == ElevatorStop1;
        enableTeleporter(up ? "TP42To43" : "TP50To44", false);
        doElevatorAction(up ? "LiftIn4Down" : "LiftIn4Up");
    } else if (id == "LiftIn4Up") {
        if (m_scene4LiftState == ElevatorStop3)
            doLiftButton(id, "TP50To44", "LiftIn4EmptyUp");
        else
            say("TID_S_04_03_LIFT_MSG");
    } else if (id == "LiftIn4Down") {
        if (m_scene4LiftState == ElevatorStop1)
            doLiftButton(id, "TP42To43", "LiftIn4EmptyDown");
        else
            say("TID_S_04_03_LIFT_MSG");
    } else {
        // Not a lift, so checkSceneObj goes on to the rooms.
        return false;
    }
    return true;
}

// Handles arrivals in scene 2. Most cases only start a timeline, and the matching event in
// diningRoomEvent finishes the work, such as enabling an object again or placing the hero.
bool Stage18::arriveInDiningRoom(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    if (id == "DoorIn2") {
        doOperatDoor("DoorIn2Open", "DoorIn2Node", "DoorIn2Close", [this] {
            // The point is set before the scene changes.
            setScene1To2Point(5);
            toScene1();
        });
    } else if (id == "OilInLayerWindow") {
        // Until the oil has been picked up the window does nothing, but the arrival still counts
        // as handled.
        if (!m_oilPicked)
            return true;
        m_isTouchEnable = false;
        heroPlays("ZarboTouch");
        // Clearing the flag makes the next bell take the path for an empty window in bellRang.
        m_oilOnWindow = false;
        setObj(id, false, false);
        runDelayed(kThrowOilDelay, [this] { heroPlays("ZarboThrowOil"); });
    } else if (id == "Bell") {
        // The bell is disabled while the cook answers; CookPutOkCallBack or DoubtEndCallBack
        // enables it again.
        setObj(id, false, true);
        heroPlays("ZarboTouch");
        runTimelineAction("BellAction");
    } else if (id == "Discount") {
        arriveAtDiscount(object);
    } else if (id == "KitchenDoor") {
        // PRESS_BELL is done only after the cook's surprise has ended, so ringing alone does not
        // open this door to the hero.
        if (!m_stepMgr.isDone("PRESS_BELL")) {
            showDialogue(BaseUI::localString("TID_S_04_03_COOKDOOR_MSG"), true);
            return true;
        }
        // Touches come back in KitchenDoorOpenOverCallBack, once the rooms have been hidden.
        m_isTouchEnable = false;
        setObj(id, false, true);
        object->obj.Intro.clear();
        heroPlays("ZarboTouch");
        runTimelineAction("KitchenDoorOpen");
    } else if (id == "KitchenDoorZarbo") {
        runTimelineAction("KitchenDoorClose");
        // The rooms show again as the door starts to close; the door itself becomes usable only
        // when it has closed.
        setScene2RoomsVisible(true);
    } else if (id == "StairsIn2" || id == "StairsIn2Up") {
        // Only a touch made while the hero stood in space 20 takes him up the stairs.
        if (m_touchSpace == 20)
            gotoSceneObj("TP20To21");
    } else if (id == "toScene1LPoint" || id == "toScene1CPoint" || id == "toScene1RPoint") {
        const bool middle = id == "toScene1CPoint";
        highlightOff(id == "toScene1LPoint" ? "VentIn2Left" : middle ? "VentIn2Middle" : "VentIn2Right");
        if (middle)
            doneStep("ENTER_PIPE");
        setHeroScaleX(id == "toScene1LPoint" ? 1 : -1);
        // The left, middle and right vents pass 2, 4 and 3, so the numbers do not follow the order
        // from left to right.
        inhalationScene2To1(id == "toScene1LPoint" ? 2 : middle ? 4 : 3);
    } else if (id == "TP21To22") {
        newActorTimelineNode("LeftToRight");
    } else if (id == "TP22To21") {
        newActorTimelineNode("RightToLeft");
    } else {
        return false;
    }
    return true;
}

// Toggles the hiding place: the first arrival puts the hero below the counter's node, the next one
// restores his normal order.
void Stage18::arriveAtDiscount(SceneObj* object)
{
    if (m_heroHidden) {
        m_heroHidden = false;
        setHeroZ(Actor::HERO_Z_ORDER);
        return;
    }
    m_heroHidden = true;
    SoundMgr::getInstance()->playEffect("zarboki_hide.mp3");
    putHeroBelow(object->obj.node);
}

// Handles arrivals in scene 3: the consoles, the transport and the robot's room. An ID it does not
// know returns false and goes on to the driving room.
bool Stage18::arriveInBedroom(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    if (id == "DoorIn3") {
        doOperatDoor("DoorIn3Open", "DoorIn3Node", "DoorIn3Close", [this] { toScene1(); });
    } else if (id == "Pliers") {
        heroPlays("ZarboTouch");
        // The pliers are given in BoxOpenOverCallBack, not at the touch.
        runTimelineAction("BoxOpen");
    } else if (id == "ConsoleUiBoard") {
        arriveAtConsoleBoard(object);
    } else if (id == "ConsoleDoor") {
        // The door reacts only after the puzzle is solved; before that the arrival is handled
        // without any effect.
        if (m_stepMgr.isDone("SOLVE_PUZZLE")) {
            heroPlays("ZarboTouch");
            doTransportAction();
        }
    } else if (id == "UpUIFrontBoard") {
        arriveAtFrontBoard(object);
    } else if (id == "UpUIBoard") {
        if (m_wireUI != nullptr)
            m_wireUI->showAction();
    } else if (id == "PathForTP30To31" || id == "PathForTP33To32") {
        doUpTransport();
    } else if (id == "TP33To32") {
        // Only the closed teleporter needs an answer here. arriveAtControllerTurn opens it once
        // the chief has been sent to the centre.
        if (!object->obj.isTPEnable)
            say("TID_S_04_03_UPSTAIRS_MSG");
    } else if (id == "TP31To30" || id == "TP32To33") {
        // The hero changes parent before he is sent on. If Space_30 is missing, a null parent is
        // passed.
        engine::Node* space30 = m_model.getCsbNode("Space_30");
        chgZarboParent(space30 != nullptr ? space30->getParent() : nullptr, "Scene3Railing");
        gotoSceneObj(id == "TP31To30" ? "PathForTP31To30" : "PathForTP32To33");
        m_rideSteps = 8;
    } else if (id == "ControllerTurn") {
        arriveAtControllerTurn(object);
    } else {
        return false;
    }
    return true;
}

// One screwdriver opens both boards: whichever board comes second uses it
// up; the first only puts it back in the bag.
void Stage18::arriveAtConsoleBoard(SceneObj* object)
{
    // Once the plate is open, the same object opens the puzzle instead and needs no screwdriver.
    if (m_stepMgr.isDone("OPEN_PLATE")) {
        openDialog<S18PuzzleUI>(this, DIALOG_Z_DEFAULT, this);
        return;
    }
    if (!m_model.isPropActive("ScrewDriver"))
        return;
    hideDialogue();
    SoundMgr::getInstance()->playEffect("open_lock.mp3");
    // The step passed is the other board's, not this one's. If the front board came first,
    // OPEN_SAFE_BOX is done and the screwdriver is used up here.
    releaseScrewDriver("OPEN_SAFE_BOX");
    heroPlays("ZarboTouch");
    object->obj.Intro.clear();
    setObj(object->obj.ID, true, false);
    doneStep("OPEN_PLATE");
}

// Without the screwdriver selected nothing happens. With it, the front board is swapped for
// UpUIBoard, whose arrival shows the wires.
void Stage18::arriveAtFrontBoard(SceneObj* object)
{
    if (!m_model.isPropActive("ScrewDriver"))
        return;
    setObj(object->obj.ID, false, false);
    setObj("UpUIBoard", true, true);
    SoundMgr::getInstance()->playEffect("open_lock.mp3");
    doneStep("OPEN_SAFE_BOX");
    releaseScrewDriver("OPEN_PLATE");
    showNode("UpUIFrontBoard", false);
}

// Uses the screwdriver up if the other board is already open, and otherwise only deselects it so
// that it stays available for that board.
void Stage18::releaseScrewDriver(const std::string& otherBoardStep)
{
    if (m_stepMgr.isDone(otherBoardStep))
        useProp("ScrewDriver", true);
    else if (Prop* screwDriver = m_model.getProp("ScrewDriver"))
        screwDriver->setSelected(false);
}

// Tests the wiring and the transport's post. Success needs an upper and a lower wire of different
// kinds on the left of group 2, and the transport at post 2.
void Stage18::arriveAtControllerTurn(SceneObj* object)
{
    setObj(object->obj.ID, false, true);
    heroPlays("ZarboTouch");
    // After the chief has been sent, the lever only plays the hero's touch.
    if (m_stepMgr.isDone("SEND_TO_CENTER"))
        return;
    SoundMgr::getInstance()->playEffect("button_press.mp3");
    const WireNode* upper = nullptr;
    const WireNode* lower = nullptr;
    // Takes the first upper and the first lower wire that match; further ones are ignored.
    for (const WireNode* wire : m_wireNodes) {
        if (wire->group != 2 || !wire->left)
            continue;
        if (wire->up && upper == nullptr)
            upper = wire;
        else if (!wire->up && lower == nullptr)
            lower = wire;
    }
    // A missing wire counts as wrong wiring. Kinds 1 and 2 pass, while 1 and 1 fail.
    const bool wiredApart = upper != nullptr && lower != nullptr && upper->kind != lower->kind;
    if (wiredApart && m_transportPost == 2) {
        doneStep("SEND_TO_CENTER");
        enableTeleporter("TP33To32", true);
        runTimelineAction("ChiefRightMove");
        return;
    }
    // The message tells the two failures apart: with the right wires at post 3 the hero says
    // STUCK2, with the wrong wires at any post he says STUCK.
    say(wiredApart ? "TID_S_04_03_STUCK2_MSG" : "TID_S_04_03_STUCK_MSG");
    runTimelineAction("ChiefWrongMove");
}

bool Stage18::arriveInDrivingRoom(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    if (id == "StairsIn4") {
        // As with the stairs of scene 2, the space at the time of the touch decides, here 41.
        if (m_touchSpace == 41)
            gotoSceneObj("TP41To40");
    } else if (id == "NumericalControl") {
        heroPlays("ZarboTouch");
        // The control stays off until doStartNumericalAction gets false or the program has run
        // out.
        setObj(id, false, true);
        // Empties the old program before the dialog opens, so entries from the last run do not
        // carry over.
        m_programLength = 0;
        m_program.fill(0);
        openDialog<S18NumericalUI>(this, DIALOG_Z_DEFAULT, this);
    } else if (id == "NumericalLPoint" || id == "NumericalCPoint" || id == "NumericalRPoint") {
        // doZarboStartUp sends the hero to these points. The end of the timeline played here
        // raises ZarboUpOverCallBack, which starts the program's next step.
        newActorTimelineNode(id == "NumericalLPoint"   ? "ZarboInLayer4UpLeft"
                             : id == "NumericalCPoint" ? "ZarboInLayer4UpMiddle"
                                                       : "ZarboInLayer4UpRight");
    } else if (id == "TP45To51") {
        // Without the flying robot in place, the jump is quietly ignored.
        if (!m_flyRobotArrived)
            return true;
        runTimelineAction("ZarboJumpIn4");
        // The hero's own node is hidden during the jump; ZarboJumpIn4OverCallBack brings him back
        // in space 47.
        setHeroVisible(false);
    } else if (id == "ComputerIn4") {
        openDialog<S18MonitorUI>(this, DIALOG_Z_DEFAULT, this);
    } else if (id == "TouchScreen") {
        openDialog<S18MonitorFrameUI>(this, DIALOG_Z_DEFAULT, this);
    } else if (id == "EndUi") {
        openDialog<S18SCodeInputUI>(this, DIALOG_Z_DEFAULT, this);
    } else if (id == "EndDoor") {
        arriveAtEndDoor();
    } else if (id == "DoorIn4Up") {
        toScene1();
    } else {
        return false;
    }
    return true;
}

// Without a delivery target the hero only comments on the door. With one, an open door sends him
// off at once, while a closed door opens first and EndDoorOpenOverCallBack then sends him off.
void Stage18::arriveAtEndDoor()
{
    if (m_deliveryTarget == NO_DELIVERY)
        say(m_endDoorOpened ? "TID_S_03_04_DELIVERY_MSG" : "TID_S_04_03_ENDDOOR_INTRO");
    else if (m_endDoorOpened)
        heroPlays("ZarboDeliveryDisappear");
    else
        runTimelineAction("EndDoorOpen");
}
