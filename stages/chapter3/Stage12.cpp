// Stage 12: set-up, the per-frame watches of the jellyfish and the shark,
// and the small helpers the hooks share.

#include "stages/chapter3/Stage12.h"

#include "stage/Actor.h"
#include "stage/SceneObj.h"

namespace {

// The jellyfish hides from a hero nearer than this and comes out again only
// once he is farther than the second: the gap keeps it from flickering.
constexpr float kJellyHideDistance = 100;
constexpr float kJellyComeOutDistance = 120;
constexpr int kJellyScene = 3;
constexpr int kSharkSpace = 22;

} // namespace

Stage12* Stage12::create(const StageCfg& cfg)
{
    return createStage(new Stage12(), cfg);
}

bool Stage12::init(const StageCfg& cfg)
{
    if (!Stage::init(cfg))
        return false;
    m_isJellyOut = true;
    m_jellyFishNode = m_model.getCsbNode("JellyFishNode");
    setShrimpTouchEnabled(false, true);
    setObj("CatchBottle", false, false);
    setObj("Rock2", false, true);
    setObj("S2Window_1", false, true);
    if (m_actor != nullptr)
        m_actor->chgSkin("SwimBroken");
    setActorNormalPose("ZarboSwimStand");
    return true;
}

void Stage12::onEnter()
{
    Stage::onEnter();
    if (m_actor == nullptr)
        return;
    for (engine::Node* front :
         {m_model.getCsbNode("Anchor"), m_model.getCsbNode("Scene1Core"), m_model.getCsbNode("KelpNode")})
        if (front != nullptr)
            front->setLocalZOrder(m_actor->getLocalZOrder() + 1);
}

void Stage12::step(float /*dt*/)
{
    updateJellyFish();
    updateShark();
}

void Stage12::setShrimpTouchEnabled(bool touch, bool visible)
{
    setObj("Shrimp1", touch, visible);
    setObj("Shrimp2", touch, visible);
    setObj("Shrimp3", touch, visible);
}

void Stage12::updateJellyFish()
{
    if (m_curScene != kJellyScene || m_stepMgr.isDone("PLACE_BAIT"))
        return;
    if (m_jellyFishNode == nullptr || m_actor == nullptr)
        return;
    const float distance = m_jellyFishNode->getPosition().distance(m_actor->getPosition());
    if (distance < kJellyHideDistance) {
        if (m_isJellyOut) {
            runTimelineAction("JellyfishHide");
            // Still on show: only its touch goes.
            if (SceneObj* jelly = m_model.getSceneObj("Jelly"))
                jelly->touchable = false;
        }
        m_isJellyOut = false;
    } else if (distance > kJellyComeOutDistance) {
        if (!m_isJellyOut) {
            runTimelineAction("JellyfishComeOut");
            setObj("Jelly", true, true);
        }
        m_isJellyOut = true;
    }
}

void Stage12::updateShark()
{
    if (!isHeroInSpace(kSharkSpace) || m_stepMgr.isDone("USE_INKFISH"))
        return;
    const engine::Node* attackPoint = m_model.getCsbNode("SharkEatPT");
    // Exactly at the point he is still safe.
    if (attackPoint == nullptr || !(m_actor->getPositionX() > attackPoint->getPositionX()))
        return;
    cleanAI();
    m_isLock = true;
    showNode("SharkSwimNode", false);
    newActorTimelineNode("ZarboEatByShark");
}

void Stage12::fadeHighlight(SceneObj* object)
{
    if (object != nullptr)
        object->touchEnd();
}
