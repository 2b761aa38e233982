// Stage 15: the openers of its puzzle dialogs and what each dialog's
// solution does in the stage.

#include "stages/chapter3/Stage15.h"

#include "stages/chapter3/S15CalculatorUI.h"
#include "stages/chapter3/S15CodeMachineUI.h"
#include "stages/chapter3/S15ElectircBoxUI.h"
#include "stages/chapter3/S15GearBoxUI.h"
#include "stages/chapter3/S15KeyHoleUI.h"
#include "stages/chapter3/S15KingPaintUI.h"
#include "stages/chapter3/S15MicroscopeUI.h"
#include "stages/chapter3/S15MirrorReflectionUI.h"
#include "stages/chapter3/S15MoseComputerUI.h"
#include "stages/chapter3/S15MouldUI.h"
#include "stages/chapter3/S15NumbersRoundUI.h"
#include "stages/chapter3/S15Scene3DoorUI.h"
#include "stages/chapter3/S15StarLocationUI.h"
#include "stages/chapter3/S15StoneDeskUI.h"
#include "stages/chapter3/S15TelescopeUI.h"
#include "stages/chapter3/S15ThreeArrowUI.h"
#include "stages/chapter3/S15WireMachineUI.h"

#include "foundation/SoundMgr.h"
#include "stage/DialogOpener.h"
#include "stage/Prop.h"

#include <utility>

namespace {

// "ui_open.mp3", then a new dialog at the default z-order. The stage is not
// paused beneath it; the dialog removes itself.
template <class Dialog, class... Args>
void openWithSound(Stage15* stage, Args&&... args)
{
    // Played before the dialog is created, so the sound does not depend on whether the dialog
    // opens.
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    openDialog<Dialog>(stage, DIALOG_Z_DEFAULT, std::forward<Args>(args)...);
}

} // namespace

// The first `this` is the stage the dialog opens over; what follows is handed on to the dialog
// itself, here the stage again, to report back to.
void Stage15::showReflectionUI() { openWithSound<S15MirrorReflectionUI>(this, this); }
void Stage15::showKingPaintUI() { openWithSound<S15KingPaintUI>(this, this); }
void Stage15::showStoneDeskUI() { openWithSound<S15StoneDeskUI>(this, this); }
void Stage15::showScence3DoorSwitchUI() { openWithSound<S15Scene3DoorUI>(this, this); }
void Stage15::showElectricBoxUI() { openWithSound<S15ElectircBoxUI>(this, this); }
void Stage15::showGearBoxUI() { openWithSound<S15GearBoxUI>(this, this); }
void Stage15::showKeyHoleUI() { openWithSound<S15KeyHoleUI>(this, this); }
// The flag tells the dialog whether the ladybug has been put in, which the arrival at "Microscope"
// does.
void Stage15::showMicroscopeUI() { openWithSound<S15MicroscopeUI>(this, this, isLadybugInMicroscope); }
void Stage15::showCodeMachineUI() { openWithSound<S15CodeMachineUI>(this, this); }
void Stage15::showMouldUI() { openWithSound<S15MouldUI>(this, this); }
// This dialog is given no stage to report to, and no success method here belongs to it.
void Stage15::showStarLocationUI() { openWithSound<S15StarLocationUI>(this); }
void Stage15::showTelescopeUI() { openWithSound<S15TelescopeUI>(this, this); }
void Stage15::showCalculatorUI() { openWithSound<S15CalculatorUI>(this, this); }
void Stage15::showWireMachineUI() { openWithSound<S15WireMachineUI>(this, this); }
void Stage15::showNumbersRoundUI() { openWithSound<S15NumbersRoundUI>(this, this); }
void Stage15::showMoseComputerUI() { openWithSound<S15MoseComputerUI>(this, this); }
void Stage15::showThreeArrowUI() { openWithSound<S15ThreeArrowUI>(this, this); }

// Sends the hero to "FloatToWalkPoint", where his arrival shuts off the touch, while the door
// opens and the water runs out. ChgToWalkCallBack later turns space 10 into a walked one and gives
// the touch back.
void Stage15::doSuccessReflectUI()
{
    gotoSceneObj("FloatToWalkPoint");
    SoundMgr::getInstance()->playMusic("water_loop.mp3", true);
    doneStep("BEAM_CRYSTAL");
    setObj("Reflection", false, true);
    setObj("Door_1", false, true);
    // This crystal goes onto the stone desk, whatever its row says.
    giveProp("Crystal");
    // Looked up after giveProp, because the target is set on the prop the hero now holds.
    if (Prop* crystal = m_model.getProp("Crystal"))
        crystal->def.Target = "StoneDesk";
    runTimelineAction("Door1Open");
    runTimelineAction("Scene1WaterOut");
    say("TID_S_03_05_GEMSTONE_MSG");
}

// The painting goes off so the puzzle cannot be opened again. The sceptre is made available by
// RodWindowOpenEndCallBack, not here.
void Stage15::doSuceessKingUI()
{
    setObj("KingPainting", false, true);
    doneStep("ADJUST_PAINTING");
    runTimelineAction("RodWindowOpen");
}

// Only starts the animation: the step that lets the hero through, SOLVE_DOOR3_ORGAN, is set by
// Door3OpenEndCallBack.
void Stage15::doScucessScence3DoorUI()
{
    setObj("Scence3DoorSwitch", false, true);
    runTimelineAction("Door3Open");
}

void Stage15::doSucessElectricBoxUI()
{
    doneStep("TURN_ON_BOX");
    setObj("ElectricBox", false, true);
    clearIntro("StairButton");
    // Set before the refresh, which reads it to choose the blinking light; 1 stands for
    // "DarkLight1".
    darkLightIndex = 1;
    refreshScene3Light();
}

void Stage15::doSuccessGearBox()
{
    doneStep("GEAR_RIGHT");
    setObj("GearBox", false, true);
    // Off until the first lock of the final door has opened in the hub.
    m_isTouchEnable = false;
    // The hub layer must be on show before the lock's timeline starts, or its opening would not be
    // seen. The hero himself stays in scene 3.
    S15ChgScene(3, 2);
    runTimelineAction("Door7Lock1Open");
    runTimelineAction("StoneStairs3Out");
    runTimelineAction("CompleteGearBox");
}

void Stage15::doSuccessCodeMachine()
{
    // The code panel opens without asking for the net or the ladybug, so a player may enter the
    // code early. The steps that lead to it are therefore closed together with it.
    for (const char* step : {"PICK_NET", "CATCH_LADYBUG", "INVESTIGATE_LADYBUG", "INPUT_CODE"})
        doneStep(step);
    runTimelineAction("HookWindowOpen");
}

void Stage15::doSuccessTelescopeUI()
{
    // An open teleporter means the door is already up, so solving the telescope again does not
    // replay it.
    if (!isTeleportOn("TP63To60"))
        runTimelineAction("TelescopeDoorUp");
}

void Stage15::doSuccessCalculatorUI()
{
    doneStep("ENTER_CODE");
    runTimelineAction("Key4PictureMove");
}

void Stage15::doSuccessWireMachineUI()
{
    // This organ and the numbers organ each run their own stairs timeline, and neither method asks
    // for the other's step.
    doneStep("SOLVE_WIRE_ORGAN");
    runTimelineAction("Stairs7Out1");
    setObj("WireOrgan", false, true);
}

void Stage15::doSuccessNumbersRoundUI()
{
    doneStep("SOLVE_NUMBERS_ORGAN");
    runTimelineAction("Stairs7Out2");
}

void Stage15::doSuccessMoseComputerUI()
{
    doneStep("ENTER_MOSE");
    runTimelineAction("Lift15Up7_1");
}

void Stage15::doSuccessThreeArrowUI()
{
    // The step is recorded at once, while both water timelines are still to play.
    doneStep("SOLVE_THREE_ARROW");
    runTimelineAction("WaterOutAnimation");
    runTimelineAction("WaterOut151");
}
