// Stage 6's guards: the railing that hides the hero from the sentry of
// scene 1, the two sentries, and the patrol on the pagoda. A catch locks the
// stage at once, so it happens once; the hero's fight then ends in
// "FightCallBack", which opens the failure layer.

#include "stages/chapter2/Stage6.h"

#include "foundation/GameNames.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"

namespace {

constexpr float kRailingFade = 0.5f;
constexpr float kChasePace = 0.006f;

} // namespace

void Stage6::updateFence()
{
    if (m_curScene != 1 || m_actor == nullptr)
        return;
    engine::Node* scene1 = getScene(1);
    engine::Node* fence = UIHelper::getChild(scene1, "FenceVisibleNode");
    if (fence == nullptr)
        return;
    const float hero = m_actor->getPositionX();
    const float marker = positionIn(fence, m_actor->getParent()).x;
    if (hero > marker && !m_railingHidden) {
        fadeRailing(true);
        m_railingHidden = true;
    } else if (hero < marker && m_railingHidden) {
        fadeRailing(false);
        m_railingHidden = false;
    }
}

void Stage6::fadeRailing(bool out)
{
    engine::Node* scene1 = getScene(1);
    engine::Node* railing = UIHelper::getChild(scene1, "Railing");
    if (railing == nullptr)
        return;
    railing->stopAllActions();
    if (out)
        railing->runAction(engine::FadeOut::create(kRailingFade));
    else
        railing->runAction(engine::FadeIn::create(kRailingFade));
}

void Stage6::updateSentryInScene1()
{
    if (m_curScene != 1 || m_stepMgr.isDone("DRAG_SENTRY") || m_railingHidden)
        return;
    engine::Node* scene1 = getScene(1);
    // A sentry missing from the scene catches nobody: nobody would come to
    // fight the hero, and the stage would stay locked.
    engine::Node* sentry = UIHelper::getChild(scene1, "Sentry");
    if (sentry == nullptr || !isHeroRightOf(UIHelper::getChild(scene1, "Road_11_14")))
        return;
    startCatch();
    runTimelineAction("Sentry1Run");
    sentryRunsAtHero(sentry, positionIn(sentry, m_actor->getParent()).x > m_actor->getPositionX() ? FACE_LEFT : FACE_RIGHT);
}

void Stage6::updateSentryInScene2()
{
    if (m_curScene != 2 || m_stepMgr.isDone("DRAG_SENTRY"))
        return;
    engine::Node* scene2 = getScene(2);
    engine::Node* sentry = UIHelper::getChild(scene2, "SentryE");
    if (sentry == nullptr || !isHeroRightOf(UIHelper::getChild(scene2, "Road_20_7")))
        return;
    startCatch();
    runTimelineAction("Sentry2Run");
    sentryRunsAtHero(sentry, FACE_LEFT);
}

bool Stage6::isHeroRightOf(engine::Node* marker) const
{
    return marker != nullptr && m_actor != nullptr && m_actor->getPositionX() > positionIn(marker, m_actor->getParent()).x;
}

void Stage6::startCatch()
{
    cleanAI();
    m_isLock = true;
    actorBinding(ANIM_ZARBO_SURPRISED, true);
}

void Stage6::sentryRunsAtHero(engine::Node* sentry, float scaleX)
{
    engine::Node* parent = sentry->getParent();
    if (parent == nullptr || m_actor == nullptr || m_actor->getParent() == nullptr)
        return;
    sentry->setScaleX(scaleX);
    const engine::Vec2 hero = positionIn(m_actor, parent);
    auto arrived = engine::CallFunc::create([this, sentry] {
        sentry->removeFromParentAndCleanup(true);
        actorBinding(ANIM_ZARBO_FIGHT, true);
    });
    if (engine::MoveTo* run = createMoveTo(sentry->getPosition(), hero, kChasePace))
        sentry->runAction(engine::Sequence::create(run, arrived));
    else
        sentry->runAction(arrived);
}

void Stage6::meetPatrol()
{
    if (m_pagodaReached) {
        nextAI();
        return;
    }
    m_pagodaReached = true;
    moveHeroToSpace(PAGODA_SPACE);
    cleanAI();
    engine::Node* layer = m_model.getCsbNode("BPatrolLayer");
    if (m_patrolWalking) {
        // He walks into the hero on the ladder's top.
        engine::Node* walking = m_model.getCsbNode("BPatrolWalking");
        if (layer != nullptr)
            layer->stopAllActions();
        if (walking != nullptr) {
            walking->stopAllActions();
            walking->setVisible(false);
        }
        m_isLock = true;
        actorBinding(ANIM_ZARBO_FIGHT, true);
        return;
    }
    // Between his walks a push knocks him down where he stands, and the
    // panel there takes the hero to him.
    if (engine::Node* leaves = m_model.getCsbNode("LeafOnTree"); leaves != nullptr && layer != nullptr)
        layer->setLocalZOrder(leaves->getLocalZOrder() - 2);
    engine::Node* standing = m_model.getCsbNode("BPatrolBreathing");
    if (standing != nullptr)
        setActorDirection(positionIn(standing, m_actor->getParent()));
    if (standing != nullptr && standing->getScaleX() > 0) {
        runTimelineAction("BDownL");
        setObj("BDownLPanel", true, true);
    } else {
        runTimelineAction("BDownR");
        setObj("BDownRPanel", true, true);
    }
    actorBinding(ANIM_ZARBO_TOUCH, true);
    doneStep("PUSH_SENTRY");
}
