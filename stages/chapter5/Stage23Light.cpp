// Stage 23, scene 3: the portals, PullOne, the light and the way out. The
// rows of the arrival, use-prop and frame-event hooks, by id in the order
// the ids are compared, and the end of the stage.

#include "stages/chapter5/Stage23.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/GameScene.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

namespace {

// Time between the explosion at the lids and the start of the captain's timeline.
constexpr float kCaptainDelaySeconds = 1.0f;
constexpr const char* kElectricSound = "electricityair_spawn.mp3";
constexpr const char* kBoom = "stage_05_03_boom.plist";
constexpr const char* kSmoke = "stage_05_03_smoke.plist";

} // namespace

bool Stage23::arriveInPortalScene(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    if (id == "PortalDown") {
        searchPath("TP30To31");
    } else if (id == "PortalUp") {
        searchPath("TP31To30");
    } else if (id == "TP30To31PT" || id == "TP31To30PT") {
        // The hero vanishes for the flight. The fly-out and fly-in events in eventInPortalScene()
        // carry it on, and flyIn() shows him again.
        m_isTouchEnable = false;
        runTimelineAction(id == "TP30To31PT" ? "ZarboOutDown" : "ZarboOutUp");
        setHeroVisible(false);
    } else if (id == "SpeakWithPullOnePost") {
        // PullOne stays visible but cannot be touched again. The talk raises the same count as the
        // Hulk's talks, so after three of those it is number 4 and its end starts PullIn3.
        setObj("PullOne", false, true);
        talk();
    } else if (id == "Light") {
        arriveAtLight();
    } else if (id == "End") {
        // The way out does nothing until CaptainSaveOverCallBack has marked this step.
        if (m_stepMgr.isDone("USE_FULLCUP_PROP")) {
            m_isTouchEnable = false;
            searchPath("SuccessNode");
        }
    } else if (id == "SuccessNode") {
        arriveAtSuccess();
    } else {
        return false;
    }
    return true;
}

void Stage23::arriveAtLight()
{
    // All three are needed: PullOne's move finished, the circuit board opened with the tool, and
    // the full cup at hand. Otherwise the arrival has no effect.
    if (!m_stepMgr.isDone("MOVE_TRANSMITTER") || !m_stepMgr.isDone("OPEN_CIRCUITBOARD") ||
        !m_model.isPropActive("CupIn3Full"))
        return;
    // The sound loops, so its id is kept for arriveAtSuccess() to stop it.
    m_electricSoundId = SoundMgr::getInstance()->playEffect(kElectricSound, true);
    clearIntro("Light");
    // With the cup gone, a second arrival fails the check above and cannot start another loop and
    // another explosion.
    m_model.eraseProp("CupIn3Full");
    addScene3Particle(kBoom, "lidIn3");
    addScene3Particle(kSmoke, "lidIn3");
    addScene3Particle(kBoom, "lidIn3Right");
    addScene3Particle(kSmoke, "lidIn3Right");
    runDelayed(kCaptainDelaySeconds, [this] { runTimelineAction("CaptainSaveing"); });
}

void Stage23::arriveAtSuccess()
{
    doneStep("SUCCESS");
    pauseNode(getCurScene());
    // Pausing the scene's node does not end a sound, so the loop is stopped by its id.
    SoundMgr::getInstance()->stopEffect(m_electricSoundId, "");
    showSuccessedUI();
}

bool Stage23::useInPortalScene(const std::string& propId)
{
    if (propId == "CupIn3") {
        doneStep("GET_FULLCUP_PROP");
        giveProp("CupIn3Full");
        setObjIntro("Geyser", "TID_S_05_03_FOUNTAIN_MSG");
    } else if (propId == "OpenerTool") {
        doneStep("OPEN_CIRCUITBOARD");
        setObjIntro("Light", "TID_S_05_03_LIGHT_MSG");
        setObj("lidIn3", false, false);
    } else {
        return false;
    }
    return true;
}

bool Stage23::eventInPortalScene(const std::string& event)
{
    // Both flight events are shared by the two portals, and the hero's space tells them apart. The
    // same space then says where he reappears; without a hero it is 0.
    const int space = m_actor != nullptr ? m_actor->curSpace : 0;
    if (event == "ZarboFlyOutOverCallBack") {
        if (space == SPACE_BELOW)
            runTimelineAction("ZarboOutIn");
        else if (space == SPACE_ABOVE)
            runTimelineAction("ZarboInUp");
    } else if (event == "ZarboFlyInOverCallBack") {
        if (space == SPACE_BELOW) {
            flyIn(space, "DownInNode", "Space30DownPost");
        } else if (space == SPACE_ABOVE) {
            doneStep("GOTO_UPSTAIRS");
            flyIn(space, "UpInNode", "Space31DownPost");
        }
    } else if (event == "PullIn3OverCallBack") {
        doneStep("MOVE_TRANSMITTER");
    } else if (event == "CaptainSaveOverCallBack") {
        doneStep("USE_FULLCUP_PROP");
        clearIntro("End");
    } else {
        return false;
    }
    return true;
}

// Shows the hero at the node first and then walks him to the post, since the path needs him back
// in that space.
void Stage23::flyIn(int space, const std::string& nodeName, const std::string& postId)
{
    reshowHero(space, FACE_LEFT, nodeName);
    searchPath(postId);
}
