#pragma once

#include "stage/RetainedPtr.h"
#include "stage/Stage.h"

#include "engine/nodes/ParticleSystem.h"

#include <string>

namespace engine {
class Node;
} // namespace engine

// Stage 6: the guarded village.
//
// Scene 1 (the village edge): the hero starts hidden in the leaves of a
// tree (space 10) above the ground (space 11). Two carriers keep bringing a
// box to the foot of the tree and carrying it over the fence; a touch on the
// box from the tree drops him into it, and they carry him past the sentry,
// who catches anyone walking up to the fence while its railing shows. From
// there the ladder (space 12) leads up to the pagoda (space 13), where a
// patrol walks to and fro: met between his walks he is knocked down and
// dragged into the grass, and the hero wears his clothes, which neither
// sentry sees through (Stage6Guards.cpp). The hero frees the chicken from its
// cage and knocks at the hut, whose woman runs after it, and takes the
// carrot from behind her curtain. Scene 2 (the square): the meat and the
// flower in the food pan poison the guard at the gate to scene 3
// (Stage6FoodPan.cpp), where the rabbit waits up the stairs; the rabbit in
// the wheel, running after the carrot, blows the poison to the guard at the
// village door, which then lets the hero out and wins the stage.
//
// Lost when a sentry catches the hero or the patrol finds him on the pagoda:
// the fight animation's "FightCallBack" opens the failure layer.
class Stage6 : public Stage {
public:
    // Spaces of the scene-object table that the stage tests or sets.
    static constexpr int TREE_SPACE = 10;
    // The ground below the leaves, on both sides of the fence.
    static constexpr int GROUND_SPACE = 11;
    static constexpr int LADDER_SPACE = 12;
    static constexpr int PAGODA_SPACE = 13;
    static constexpr int STAIRS_FOOT_SPACE = 30;

    static Stage6* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;

protected:
    Stage6() = default;

    void step(float dt) override;
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    // The hero fades out; its "ZarboFadeOverCallBack" opens the success
    // layer.
    void completedDialogueCallback() override;

    // Guards (Stage6Guards.cpp), called by step in this order.

    // In scene 1 the railing fades out while the hero is right of the fence
    // marker and back in when he is left of it.
    void updateFence();
    // The sentry of scene 1 catches the hero right of "Road_11_14" while the
    // railing shows, until the patrol is dragged away.
    void updateSentryInScene1();
    // The sentry of scene 2 catches him right of "Road_20_7", until then.
    void updateSentryInScene2();

    // Both foods are in the pan: the guard at the gate to scene 3 has eaten.
    bool isScene3EnterEnable() const;

    // The food pan (Stage6FoodPan.cpp).

    // The first food: the pan smells sweet.
    void showScents();
    // The second food: the pan smells of poison and the guard eats.
    void chgToPoison();
    // The rabbit's wheel blows the scent to the door guard, who eats later.
    void poisonWind();
    // The scent emitter at the pan from the particle file `file`, in place of
    // the one before.
    void createSmellPaticle(const std::string& file);

    // The hero's space at the last touch on "Ladder" or "Stairs".
    int m_touchSpace = 0;
    // The railing is faded out: the sentry of scene 1 cannot see the hero.
    bool m_railingHidden = false;
    // Between the patrol's "BPatrolStarCallBack" and "BPatrolOverCallBack".
    bool m_patrolWalking = false;
    // The hero has come up to the pagoda once.
    bool m_pagodaReached = false;
    // The scent emitter at the food pan; null until the first food.
    RetainedPtr<engine::ParticleSystem> m_scentParticle;

private:
    // Arrival at "TP12To13": the first time, the patrol is met.
    void meetPatrol();
    // A sentry has seen the hero: the walk stops, the stage locks and the
    // hero is surprised.
    void startCatch();
    // The sentry, turned to `scaleX`, runs at the hero and fights him.
    void sentryRunsAtHero(engine::Node* sentry, float scaleX);
    // The hero stands right of the marker node.
    bool isHeroRightOf(engine::Node* marker) const;
    // The railing of scene 1 fades out or back in.
    void fadeRailing(bool out);
    // The carriers' and the tree's frame events; true when `event` was one.
    bool carryTimelineEvent(const std::string& event);

    // The hero at the node's place (taken into his parent) and, when
    // `takeZ`, at its z-order; nothing without a node.
    void putHeroAt(engine::Node* node, bool takeZ);
};
