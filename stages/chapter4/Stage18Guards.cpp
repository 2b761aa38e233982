// Stage 18: the guards that watch the hero every frame, and their catch.

#include "stages/chapter4/Stage18.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"

namespace {

// Guards run as fast as the hero walks.
constexpr float kRunPace = 0.006f;
// The scene-4 alien turns to the hero this long before the fight.
constexpr float kAlienFightDelay = 1.0f;

bool inPatrolZone(int space)
{
    return space == 10 || space == 11 || space == 16;
}

} // namespace

void Stage18::updatZarboDead()
{
    if (m_actor == nullptr)
        return;
    switch (m_curScene) {
    case 1:
        if (inPatrolZone(m_actor->curSpace) && !m_stepMgr.isDone("HAND_ARM") && isCanFightZarbo("PatrolAlienInLayer"))
            actorFight("PatrolAlienInLayer", "AlienRun");
        break;
    case 2:
        if (!m_heroHidden && isCanFightZarbo("CookInLayerNode"))
            actorFight("CookInLayerNode", "CookRun");
        break;
    case 4:
        if (!m_stepMgr.isDone("THROW_ZARBO") || m_stepMgr.isDone("THROW_ALIEN"))
            break;
        // Locked at once, so this runs in one frame only.
        m_isTouchEnable = false;
        m_isLock = true;
        if (engine::Node* alien = m_model.getCsbNode("AlienInScene4Node")) {
            alien->stopAllActions();
            alien->setScaleX(-1);
        }
        heroPlays("ZarboSurprised");
        runDelayed(kAlienFightDelay, [this] {
            heroPlays("ZarboFight");
            if (engine::Node* alien = m_model.getCsbNode("AlienInLayer4Node")) {
                alien->stopAllActions();
                alien->setVisible(false);
            }
        });
        break;
    default:
        break;
    }
}

bool Stage18::isCanFightZarbo(const std::string& guardNode) const
{
    engine::Node* guard = m_model.getCsbNode(guardNode);
    if (guard == nullptr || m_actor == nullptr || m_actor->getParent() == nullptr)
        return false;
    const float hx = m_actor->getPositionX();
    const float gx = positionIn(guard, m_actor->getParent()).x;
    // Only a guard at its full size, facing one way or the other, sees.
    const int facing = static_cast<int>(guard->getScaleX());
    return (hx <= gx && facing == 1) || (hx > gx && facing == -1);
}

void Stage18::actorFight(const std::string& guardNode, const std::string& runTimeline)
{
    SoundMgr::getInstance()->playEffect("robot_say.mp3");
    cleanAI();
    m_isTouchEnable = false;
    heroPlays("ZarboSurprised");
    // Locked now, so the watch starts no second catch in the next frame.
    m_isLock = true;
    engine::Node* guard = m_model.getCsbNode(guardNode);
    if (guard == nullptr || guard->getParent() == nullptr || m_actor == nullptr || m_actor->getParent() == nullptr)
        return;
    engine::Node* group = guard->getParent();
    group->stopAllActions();

    const engine::Vec2 hero = positionIn(m_actor, group);
    const float width = m_actor->getContentSize().width;
    // Face to face: the art faces left at scale 1.
    const bool heroOnTheRight = hero.x - guard->getPositionX() > 0;
    m_actor->setScaleX(heroOnTheRight ? 1.0f : -1.0f);
    guard->setScaleX(heroOnTheRight ? -1.0f : 1.0f);
    const engine::Vec2 target(heroOnTheRight ? hero.x - width : hero.x + width, guard->getPositionY());

    runTimelineAction(runTimeline);
    guard->runAction(engine::Sequence::create(createMoveTo(guard->getPosition(), target, kRunPace),
                                              engine::CallFunc::create([this, guard] {
                                                  heroPlays("ZarboFight");
                                                  guard->removeFromParentAndCleanup(true);
                                              })));
}
