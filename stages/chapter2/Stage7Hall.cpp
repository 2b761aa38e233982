// Stage 7, scene 2: the hall of the balance. Its arrivals, what the mask
// shows there, the painting, the stairs, the switch, the bridge and the
// joss door.

#include "stages/chapter2/Stage7.h"

#include "stages/chapter2/Stage7Puzzle.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/DialogOpener.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace {

// In front of everything in its scene.
constexpr int kFrontZ = 2147482647;
// The hero stands on the bridge this long before he drops through it.
constexpr float kFallDelay = 0.5f;
constexpr const char* kFallNode = "zarbo_down_2_2";

// The nodes only the mask shows: the ghosts walking and going down.
constexpr const char* kMaskedGhostNodes[] = {
    "layer_ghost_a_walk", "layer_ghost_b_walk", "layer_ghost_c_walk", "layer_ghost_d_walk", "layer_ghost_e_walk",
    "layer_goods_a_down", "layer_goods_b_down", "layer_goods_c_down", "layer_goods_d_down", "layer_goods_e_down",
};

} // namespace

bool Stage7::arriveInHall(SceneObj* obj)
{
    const std::string& id = obj->obj.ID;
    if (id == "ToScene1Door") {
        walkIntoDoor(DOOR_BACK_TO_HOUSE);
    } else if (id == "Painting") {
        if (!m_stepMgr.isDone("PUZZLE"))
            showPuzzleUI();
    } else if (id == "Ladder") {
        if (m_ladderSpace == SPACE_LADDER_FLOOR || m_ladderSpace == SPACE_LADDER_FOOT)
            gotoSceneObj("TP21To22");
    } else if (id == "TP22To23") {
        // The way up shows only through the mask.
        if (m_maskAtTouch) {
            doneStep("UPSTAIRSANDMASK");
            sendHeroUpOrDown("TP22To23", "PathForTP22To23_1", SPACE_GALLERY);
        }
    } else if (id == "TP23To22") {
        if (m_maskAtTouch)
            sendHeroUpOrDown("TP23To22", "PathForTP23To22_1", SPACE_LANDING);
    } else if (id == "PathForTP22To23_1") {
        m_isTouchEnable = true;
        enableTeleporter("TP22To23", false);
    } else if (id == "PathForTP23To22_1") {
        m_isTouchEnable = true;
        enableTeleporter("TP23To22", false);
    } else if (id == "Swich") {
        if (m_stepMgr.isDone("UPSTAIRSANDMASK")) {
            actorBinding(ANIM_ZARBO_TOUCH, true);
            setObj("Swich", false, true);
            doneStep("START_UP");
            runTimelineAction("Swich");
            runTimelineAction("PendulumDown");
        }
    } else if (id == "JossDoor") {
        if (m_stepMgr.isDone("DIAMONDTOBALANCE")) {
            SoundMgr::getInstance()->playEffect("in_diamond_door.mp3");
            setObj("JossDoor", false, true);
            doneStep("IN_CONFFIN");
            setHeroVisible(false);
            m_isTouchEnable = false;
            runTimelineAction("JossDoorClose");
        }
    } else if (id == "PathForTP20To21_1") {
        // Behind the stairs the ghosts go down.
        putHeroBelow("GoodsADown");
    } else if (id == "PathForTP21To20_1") {
        setHeroZ(kFrontZ);
    } else {
        return false;
    }
    return true;
}

bool Stage7::hallTimelineEvent(const std::string& event)
{
    if (event == "BridgeOpenEndCallBack") {
        // Once good A lies on the balance the bridge stays as it is; and
        // it cannot close under a falling hero.
        if (!m_stepMgr.isDone("DIAMONDTOBALANCE") && !m_isLock) {
            runTimelineAction("BridgeClose");
            m_bridgeOpen = false;
        }
    } else if (event == "StairUpOpenEndCallBacke") {
        enableTeleporter("TP21To22", true);
    } else if (event == "ZarboDownBirdgeEndCallBack") {
        showFailedUI();
    } else {
        return false;
    }
    return true;
}

void Stage7::showPuzzleUI()
{
    openDialog<Stage7Puzzle>(this, DIALOG_Z_DEFAULT, this, m_maskAtTouch);
}

void Stage7::doCompletedPuzzle(bool withMask)
{
    if (!withMask) {
        say("TID_S_02_02_PUZZLE_MSG");
        return;
    }
    setObjIntro("TP21To22", "");
    doneStep("PUZZLE");
    runTimelineAction("LadderOpen");
    actorRestoreNormalPose();
    showNode("Painting", false);
}

void Stage7::updateScene2Visible()
{
    updateScene2PeopleVisible();
    const bool puzzleDone = m_stepMgr.isDone("PUZZLE");
    if (m_wearMask) {
        showNode("MaskLayer_2", true);
        if (isHeroInSpace(SPACE_LANDING) || isHeroInSpace(SPACE_GALLERY))
            showNode("RoadSee", true);
        if (!puzzleDone)
            showNode("Painting", false);
    } else {
        showNode("MaskLayer_2", false);
        showNode("RoadSee", false);
        if (!puzzleDone)
            showNode("Painting", true);
    }
}

void Stage7::updateScene2PeopleVisible()
{
    engine::Node* hall = m_model.getScene(2);
    if (hall == nullptr)
        return;
    for (const char* name : kMaskedGhostNodes)
        if (engine::Node* ghost = UIHelper::getChild(hall, name))
            ghost->setVisible(m_wearMask);
}

void Stage7::updateBridge()
{
    if (!m_bridgeOpen) {
        enableTeleporter("TP20To24", true);
        enableTeleporter("TP25To24", true);
    } else if (isHeroInSpace(SPACE_BRIDGE)) {
        fallFromBridge();
    } else {
        enableTeleporter("TP20To24", false);
        enableTeleporter("TP25To24", false);
    }
}

void Stage7::fallFromBridge()
{
    m_isLock = true;
    m_isTouchEnable = false;
    // He stands on the bridge: it is the space he leaves.
    moveHeroToSpace(0);
    runDelayed(kFallDelay, [this] {
        if (m_actor == nullptr || m_actor->getParent() == nullptr)
            return;
        newActorTimelineNode("ZarboDownBridge");
        if (engine::Node* fall = UIHelper::getChild(m_actor->getParent(), kFallNode)) {
            fall->setScaleX(m_actor->getScaleX());
            fall->setPosition(m_actor->getPosition());
        }
    });
}

void Stage7::sendHeroUpOrDown(const std::string& teleporter, const std::string& path, int space)
{
    m_isTouchEnable = false;
    enableTeleporter(teleporter, true);
    gotoSceneObj(path);
    moveHeroToSpace(space);
}
