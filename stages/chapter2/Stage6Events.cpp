// Stage 6's frame events: the carriers' cycle and the hero's ride over the
// fence, his jumps in and out of the tree, the patrol's walks and his drag
// into the grass, the knock at the hut and the ends of the stage.

#include "stages/chapter2/Stage6.h"

#include "foundation/GameNames.h"
#include "stage/Actor.h"

void Stage6::timelineEventCallback(const std::string& event)
{
    if (carryTimelineEvent(event))
        return;
    if (event == "BPatrolStarCallBack") {
        m_patrolWalking = true;
    } else if (event == "BPatrolOverCallBack") {
        m_patrolWalking = false;
    } else if (event == "ZarboPullBToGrassCallBack") {
        engine::Node* patrol = m_model.getCsbNode("BPatrolLayer");
        engine::Node* grass = m_model.getCsbNode("HideGrassNode");
        if (patrol != nullptr && grass != nullptr)
            patrol->setLocalZOrder(grass->getLocalZOrder() - 1);
    } else if (event == "ZarboPullBOverCallBack") {
        // The patrol lies hidden in the grass; the hero wears his clothes.
        runTimelineAction("HideGrass");
        if (m_actor != nullptr)
            m_actor->chgSkin(SKIN_PRIMITIVE);
        setHeroVisible(true);
        removeCsbNode("BPatrolLayer");
        putHeroAt(m_model.getCsbNode("HideGrass"), false);
        say("TID_S_02_01_CHANGCLOTHES_INTRO");
    } else if (event == "ZarboKnockSoundCallBack") {
        m_isTouchEnable = false;
        gotoSceneObj("KnockPT_1");
    } else if (event == "WomanCatchChickenRunCallBack") {
        runTimelineAction("ChickenRun");
    } else if (event == "FightCallBack") {
        showFailedUI();
    } else if (event == "ZarboFadeOverCallBack") {
        showSuccessedUI();
    }
}

bool Stage6::carryTimelineEvent(const std::string& event)
{
    if (event == "ZarboCarryFirstDownPointCallBack") {
        // The box stands under the tree: a hero who asked for it jumps in.
        if (m_stepMgr.isDone("CLICK_BOX")) {
            setHeroVisible(false);
            newActorTimelineNode("ZarboJumpTree");
            m_model.removeSceneObj("ZarboHideBox");
        } else {
            setObj("ZarboHideBox", false, true);
        }
    } else if (event == "CECarryOverCallBack") {
        if (!m_stepMgr.isDone("CLICK_BOX")) {
            setObj("ZarboHideBox", true, true);
            runTimelineAction("CarryFirst");
        }
    } else if (event == "ZarboCarryFristOverCallBack") {
        if (m_stepMgr.isDone("CLICK_BOX"))
            runTimelineAction("CarryZarbo");
        else
            runTimelineAction("Carry");
    } else if (event == "ZarboCarryOverRailingCallBack") {
        fadeRailing(true);
    } else if (event == "ZarboCarryOverCallBack") {
        m_railingHidden = true;
        setHeroVisible(true);
        moveHeroToSpace(GROUND_SPACE);
        putHeroAt(m_model.getCsbNode("ZarboInBox"), true);
    } else if (event == "ZarboUpToTreeOverCallBack") {
        if (m_actor != nullptr)
            showActor(TREE_SPACE, m_actor->getLocalZOrder(), FACE_LEFT, "LeafOnTree");
        cleanAI();
        actorRestoreNormalPose();
    } else if (event == "ZarboDownFromTreeOverCallBack") {
        if (m_actor != nullptr)
            showActor(GROUND_SPACE, m_actor->getLocalZOrder(), FACE_LEFT, "Road_11_8");
        nextAI();
    } else {
        return false;
    }
    return true;
}
