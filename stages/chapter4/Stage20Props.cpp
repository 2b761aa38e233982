// Stage 20: props picked up and used.

#include "stages/chapter4/Stage20.h"

#include "foundation/SoundMgr.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

namespace {

// Props whose arrival marks their step.
const struct {
    const char* prop;
    const char* step;
} kPickSteps[] = {
    {"Key", "PICK_CARD_KEY"},
    {"SpaceShipCard", "PICK_CARD"},
    {"Camera", "PICK_CAMERA"},
    {"SpaceshipCaseKey", "PICK_CASE_KEY"},
    {"WrenchInS4", "PICK_S4_WRENCH"},
    {"WrenchInS5", "PICK_S5_WRENCH"},
    {"WrenchInS6", "PICK_S6_WRENCH"},
    {"CameraLens", "PICK_LENS"},
    {"WholeCamera", "PACKAGE_CAMERA_LENS"},
    {"Screwdriver_20", "PICK_SCREWDRIVER"},
    {"S5Battery", "PICK_S5_BATTERY"},
    {"S6Battery", "PICK_S6_BATTERY"},
    {"CameraWithPhoto", "TAKE_PHOTO"},
    {"Crystal", "PICK_CRYSTAL"},
    {"WeildingGun", "PICK_WELDER"},
};

constexpr int kWrenchesNeeded = 3;

} // namespace

// Marks the step of the first matching row. Props without a row, such as Gun, Selfie or Sheet,
// pass without one.
void Stage20::getPropCallback(Prop* prop)
{
    for (const auto& pick : kPickSteps)
        if (prop->def.ID == pick.prop) {
            doneStep(pick.step);
            return;
        }
}

// Each used prop changes the scene and usually marks a step that other code waits for. Those steps
// link the puzzles, so renaming one means changing each isDone test for it too.
void Stage20::usePropCallback(Prop* prop)
{
    const std::string& id = prop->def.ID;
    if (id == "Gun") {
        setObj("TimeLid", false, true);
        // The shot ends with the TimeLidFallCallBack event, which shows the hero again.
        newActorTimelineNode("ZarboShootLid");
    } else if (id == "Selfie") {
        for (const char* obj : {"AlienClothes1", "AlienClothes2", "AlienKey"})
            setObj(obj, true, true);
        setObj("WardrobeDoor", false, true);
        runTimelineAction("WardrobeDoorOpen");
        doneStep("USE_PHOTO");
    } else if (id == "Key") {
        setObj("SpaceShipCard", true, true);
        setObj("Cabinet", false, true);
        runTimelineAction("CardWindowOpen");
        doneStep("USE_CARD_KEY");
    } else if (id == "SpaceShipCard") {
        runTimelineAction("SpaceShipOpen");
        // The step that lets the hero through SpaceShipDoorInS1.
        doneStep("USE_CARD");
        clearIntro("SpaceShipDoorInS1");
    } else if (id == "Crystal") {
        showNode("CrystalInHole", true);
        runTimelineAction("EngineDoorOpen");
        setObj("EngineDoor", false, true);
        setObj("CrystalHole", false, true);
        // Opens the way to scene 6 together with the door, so the crystal won at the piano is
        // needed to get there.
        setObj("SignToScene6", true, true);
        mergeObj(31, 30);
        doneStep("INSTALL_CRYSTAL");
        SoundMgr::getInstance()->playEffect("diamond_door_open.mp3");
    } else if (id == "SpaceshipCaseKey") {
        runTimelineAction("SpaceshipCaseOpen");
        setObj("Spaceshipcase1", false, true);
        setObj("Screwdriver_20", true, true);
        doneStep("USE_CASE_KEY");
    } else if (id == "Screwdriver_20") {
        setObj("DrivingDoorLid", false, false);
        // Removing the lid bares the button, and pressing that opens the driving door.
        setObj("DrivingDoorButton", true, true);
        doneStep("USE_SCREWDRIVER");
    } else if (id == "WholeCamera") {
        // The camera is exchanged for one with a photo, and that prop has its own row, TAKE_PHOTO,
        // in kPickSteps.
        giveProp("CameraWithPhoto");
        setObj("AlienBook", false, true);
        SoundMgr::getInstance()->playEffect("camera_shoot.mp3");
    } else if (id == "CameraWithPhoto") {
        showNode("CameraInPrinter", true);
        // printerOKClick refuses to print until this step is marked.
        doneStep("PUT_CAMERA");
    } else if (id == "WeildingGun") {
        // From here on pipe3StateChged no longer switches the steam or the teleporter, and the
        // engine switch has one of its two conditions.
        doneStep("FIX_PIPE");
        mergeObj(62, 61);
        setHeroScaleX(1);
        if (SceneObj* pipe = m_model.getSceneObj("BrokenPipe"))
            pipe->touchEnd();
    } else if (id == "S6Battery" || id == "S5Battery") {
        const bool fromScene6 = id == "S6Battery";
        // The battery's own step is marked before the other's is tested, so the door opens with
        // the second battery whichever comes first. S6Battery first marks 1 and finds 2 missing;
        // S5Battery then marks 2 and finds 1 done.
        doneStep(fromScene6 ? "INSTALL_BATTERY_1" : "INSTALL_BATTERY_2");
        if (m_stepMgr.isDone(fromScene6 ? "INSTALL_BATTERY_2" : "INSTALL_BATTERY_1"))
            runTimelineAction("WrenchDoorOpen");
        SoundMgr::getInstance()->playEffect("light.mp3");
    } else if (id == "Sheet") {
        doneStep("PUT_MUSIC");
        clearIntro("Piano");
    } else if (id == "WrenchInS4" || id == "WrenchInS5" || id == "WrenchInS6") {
        useWrench();
    }
}

// The three wrenches count alike, in any order. The equality test marks the step once, on the
// change from 2 to 3, and SteamPipe opens its dialog from that count on.
void Stage20::useWrench()
{
    if (++m_wrenchCount == kWrenchesNeeded)
        doneStep("USE_WRENCH");
}
