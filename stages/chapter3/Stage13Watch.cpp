// Stage 13: who sees the hero, every frame, and the chase that follows.

#include "stages/chapter3/Stage13.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"

#include <limits>

namespace {

// Chasers run as fast as the hero walks.
constexpr float kChasePace = 0.006f;
// The dog barks first; the woman it calls comes this much later.
constexpr float kBarkAnswerDelay = 0.5f;

} // namespace

void Stage13::step(float /*dt*/)
{
    updatActor();
}

void Stage13::readMarkers()
{
    m_lFightPoint1X = markerX(m_model.getCsbNode("LFightPoint1"));
    m_lFightPoint2X = markerX(m_model.getCsbNode("LFightPoint2"));
    m_useMeatPointX = markerX(m_model.getCsbNode("UseMeatPoint"));
    m_fightPoint2X = markerX(m_model.getCsbNode("FightPoint2"));
}

float Stage13::markerX(const engine::Node* marker)
{
    return marker != nullptr ? marker->getPositionX() : std::numeric_limits<float>::quiet_NaN();
}

void Stage13::updatActor()
{
    if (m_curScene != 1) {
        Scene2Fight();
        return;
    }
    if (!isHeroInSpace(SPACE_DOWNSTAIRS))
        return;
    if (!m_stepMgr.isDone("USE_MEAT")) {
        if (m_peopleState == PEOPLE_WALK_BACK)
            actorFight("WomanWalkNode", "WalkWomanRun", true);
        else
            secene1Fight();
    } else if (!m_stepMgr.isDone("CHANGE_CLOTHE") && heroX() < m_lFightPoint2X) {
        actorFight("ButcherBreatheNode1", "BreathButcherRun", true);
    }
}

void Stage13::secene1Fight()
{
    if (m_butcherAbusing) {
        scoldersFight();
    } else if (heroX() > m_useMeatPointX) {
        // Past the dog: it barks, and calls the woman.
        SoundMgr::getInstance()->playEffect("dog_wang.mp3");
        cleanAI();
        m_isLock = true;
        runTimelineAction("DogBark");
        runDelayed(kBarkAnswerDelay, [this] { womanAnswersBark(); });
    } else if (heroX() < m_lFightPoint1X && m_peopleState == WOMAN_COOKING) {
        actorFight("WomanCookingNode", "CookingWomanRun", true);
    }
}

void Stage13::womanAnswersBark()
{
    switch (m_peopleState) {
    case BELL_RUNG:
        actorFight("WomanWalkNode", "WalkWomanRun", true);
        break;
    case BUTCHER_SCOLDS:
        scoldersFight();
        break;
    case WOMAN_AT_DOOR:
        actorFight("WomanTouchNode", "OpenDoorWomanRun", true);
        break;
    default:
        actorFight("WomanCookingNode", "CookingWomanRun", true);
        break;
    }
}

void Stage13::scoldersFight()
{
    actorFight("ButcherAbuseNode", "ButcherRun", false);
    actorFight("WomanNodNode", "ApologizeWomanRun", true);
}

void Stage13::Scene2Fight()
{
    // Written so that a missing marker (NaN) passes as not reached.
    const bool pastMarker = heroX() >= m_fightPoint2X;
    if (m_stepMgr.isDone("USE_CANDY") || !pastMarker)
        return;
    cleanAI();
    m_isTouchEnable = false;
    runTimelineAction("BoyScared");
    m_isLock = true;
}

void Stage13::actorFight(const std::string& chaserNode, const std::string& runTimeline, bool surprised)
{
    // Locked first, so the watch starts no second chase in the next frame.
    cleanAI();
    m_isTouchEnable = false;
    m_isLock = true;
    engine::Node* chaser = m_model.getCsbNode(chaserNode);
    if (chaser == nullptr || chaser->getParent() == nullptr || m_actor == nullptr || m_actor->getParent() == nullptr)
        return;
    // The chaser's group stops whatever it was doing.
    chaser->getParent()->stopAllActions();
    if (surprised)
        actorBinding(POSE_SURPRISED, true);

    const engine::Vec2 from = chaser->getPosition();
    const engine::Vec2 target =
        chaser->getParent()->convertToNodeSpace(m_actor->getParent()->convertToWorldSpace(m_actor->getPosition()));
    // Face to face: the art faces left at scale 1.
    const bool heroOnTheRight = target.x - from.x > 0;
    m_actor->setScaleX(heroOnTheRight ? 1.0f : -1.0f);
    chaser->setScaleX(heroOnTheRight ? -1.0f : 1.0f);

    runTimelineAction(runTimeline);
    // The run may have put a fresh node in the chaser's place.
    chaser = m_model.getCsbNode(chaserNode);
    if (chaser == nullptr)
        return;
    chaser->runAction(engine::Sequence::create(createMoveTo(from, target, kChasePace),
                                               engine::CallFunc::create([this, chaser, surprised] {
                                                   chaser->removeFromParentAndCleanup(true);
                                                   if (surprised)
                                                       actorBinding(POSE_FIGHT, true);
                                               })));
}

void Stage13::doPeoplesBack()
{
    m_peopleState = PEOPLE_WALK_BACK;
    m_butcherAbusing = false;
    runTimelineAction("ButcherBack");
    runTimelineAction("WomanBack");
}
