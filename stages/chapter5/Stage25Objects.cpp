// Stage 25: the objects of the puzzle chain. In scene 2 the space suit and
// the cutting desk; in the colour rooms of scene 3 the picture puzzle's
// counter, the electric posts of the violet room, the two energy counters
// of the red room with their switches and glass cabinets, the guard robot
// and the synthesizing platform of the green room, and the fire used
// there, which kills the hero before the robot has traded.

#include "stages/chapter5/Stage25.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/SceneObj.h"

#include <vector>

namespace {

// A counter's switch and its glass cabinet.
const struct GlassCabinet {
    const char* swich;
    // The counter's red socket, where the energy bar comes out again.
    const char* socket;
    const char* timeline;
    // What the open cabinet lets the hero take.
    const char* inside;
    std::vector<const char*> steps;
} kCabinets[] = {
    {"DownSwich", "EnergyInRedDown", "DownDisappear", "Fire", {"OPEN_DOWN_GLASSCABINET"}},
    {"LeftSwich", "EnergyInRedLeft", "LeftDisappear", "Prop1", {"GET_ENERGYBAR_PROP_AGAIN", "OPEN_LEFT_GLASSCABINET"}},
};

} // namespace

bool Stage25::arriveAtChainObject(const SceneObj& object)
{
    const std::string& id = object.obj.ID;
    if (id == "SpaceCloth") {
        doneStep("WEAR_SPACESUIT");
        m_isTouchEnable = false;
        // Behind the door while it closes on him.
        putHeroBelow("ClothDoorNode");
        runTimelineAction("ClothDoorClose");
        chgActionZarboSkin("Scene1LiftZraboNode", "Space");
        chgActionZarboSkin("Scene2LiftZraboNode", "Space");
    } else if (id == "Cutting") {
        bool crystalSelected = false;
        for (const char* crystal : UNCUT_CRYSTALS)
            crystalSelected = crystalSelected || m_model.isPropActive(crystal);
        if (!m_stepMgr.isDone("USE_DRILL")) {
            say("TID_S_05_05_DRILLDESK_MSG");
        } else if (crystalSelected) {
            m_isTouchEnable = false;
            actorBinding(ANIM_ZARBO_TOUCH, true);
            runTimelineAction("CuttingRun");
        } else {
            say("TID_S_05_05_DRILLDESKALL_MSG");
        }
    } else if (id == "PuzCounter") {
        showScene3PuzzleUI();
    } else if (id == "LeftElectrifyZarboNode" || id == "RightElectrifyZarboNode") {
        if (!m_model.isPropActive("NoEnergyBar")) {
            say("TID_S_05_05_VIOLETELECTRICITY_MSG");
            return true;
        }
        SoundMgr::getInstance()->playEffect("elevator_tube.mp3");
        // Toward the field between the posts.
        setHeroScaleX(id == "RightElectrifyZarboNode" ? FACE_LEFT : FACE_RIGHT);
        setObj("LeftElectrify", false, true);
        setObj("RightElectrify", false, true);
        actorBinding(ANIM_SPACE_TOUCH, true);
        m_model.eraseProp("NoEnergyBar");
        runTimelineAction("ElectricUp");
    } else if (id == "CounterDown") {
        powerCounter("CounterDown", "EnergyInRedDown", m_counterDownPowered);
    } else if (id == "CounterLeft") {
        powerCounter("CounterLeft", "EnergyInRedLeft", m_counterLeftPowered);
    } else if (id == "DownSwich") {
        openGlassCabinet(id, m_counterDownPowered, m_counterLeftPowered);
    } else if (id == "LeftSwich") {
        openGlassCabinet(id, m_counterLeftPowered, m_counterDownPowered);
    } else if (id == "GuardRobotZarboPost") {
        if (m_model.isPropActive("Controller")) {
            m_model.eraseProp("Controller");
            setHeroScaleX(FACE_RIGHT);
            runTimelineAction("RobotInGreenGive");
        } else {
            say(m_stepMgr.isDone("GET_PROP4") ? "TID_S_05_05_ROBOT_MSG2" : "TID_S_05_05_ROBOT_MSG1");
        }
    } else if (id == "SynthesizingPlatform") {
        if (m_synthesisPropCount == 4) {
            SoundMgr::getInstance()->playEffect("magic_alert.mp3");
            doneStep("GET_ENDPROP");
            setObj("SynthesizingPlatform", false, true);
            runTimelineAction("Synthesis");
        } else {
            say("TID_S_05_05_DESK_MSG1");
        }
    } else if (id == "SceneBeShootZarbo") {
        useFireAtPlatform();
    } else {
        return false;
    }
    return true;
}

void Stage25::powerCounter(const std::string& counter, const std::string& socket, bool& powered)
{
    if (!m_model.isPropActive("EnergyBar")) {
        say("TID_S_05_05_BORD_MSG");
        return;
    }
    SoundMgr::getInstance()->playEffect("electricity_ok.mp3");
    powered = true;
    setObj(counter, false, true);
    m_model.eraseProp("EnergyBar");
    setObj(socket, true, true);
}

void Stage25::openGlassCabinet(const std::string& swich, bool powered, bool otherPowered)
{
    const GlassCabinet* cabinet = nullptr;
    for (const GlassCabinet& each : kCabinets)
        if (swich == each.swich)
            cabinet = &each;
    if (cabinet == nullptr)
        return;
    if (!powered) {
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        say("TID_S_05_05_DOOR_MSG1");
        return;
    }
    SoundMgr::getInstance()->playEffect("tap_icon.mp3");
    SoundMgr::getInstance()->playEffect("torus_frame_retract_lid_open.mp3");
    for (const char* step : cabinet->steps)
        doneStep(step);
    setObj(cabinet->swich, false, true);
    actorBinding(ANIM_SPACE_TOUCH, true);
    runTimelineAction(cabinet->timeline);
    setObj(cabinet->inside, true, true);
    // With both counters powered the bar stays in this one; otherwise it
    // comes out again at this counter's socket for the other counter.
    if (otherPowered)
        setObj(cabinet->socket, false, true);
    else
        m_propMgr.setFrom("EnergyBar", cabinet->socket);
}

void Stage25::useFireAtPlatform()
{
    setHeroScaleX(FACE_RIGHT);
    if (!m_model.isPropActive("Fire"))
        return;
    actorBinding(ANIM_SPACE_TOUCH, true);
    m_model.eraseProp("Fire");
    if (m_stepMgr.isDone("GET_PROP4")) {
        runTimelineAction("FireUp");
        return;
    }
    m_isTouchEnable = false;
    m_isLock = true;
    runTimelineAction("RobotInGreenKill");
    setHeroVisible(false);
}
