#pragma once

#include "stage/Stage.h"

#include <string>

namespace engine {
class Node;
} // namespace engine

// Stage 2: the pirates' ship moored at the quay.
//
// Scene 1: the hero climbs out of the water onto the quay, where the
// captain stands guard while the pirates Pipe and Cyclopia take turns
// carrying loads past him (Scarf sleeps); whoever faces the hero on the
// quay, outside the barrel "BarrelEscapeDown", catches him. The hull door
// "DoorOutside" leads into scene 2, the hold: the hero takes the candle,
// sets the hay on fire and climbs the ladder "StairsUp" onto the deck,
// where the pirates, seeing the smoke, run off into the hull. On deck he
// lets down the sails ("Switch"), raises the anchor ("AnchorSwitch") and
// jumps off the springboard onto the quay; the captain curses from the
// ship as it sails away, and the stage is won 2 s later.
//
// A catch ends in a fight; every "FightCallBack" of the hero's fight opens
// the failure layer 1 s later (the layer itself opens once). The guards
// live in Stage2Pirates.cpp.
class Stage2 : public Stage {
public:
    static Stage2* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;
    // The base's entry, then the opening bubble is hidden at 5 s unless a
    // touch came first.
    void onEnter() override;

protected:
    Stage2() = default;

    void step(float dt) override;
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    // Nothing calls it: a failure always reloads the stage.
    void resetSceneCallback() override;

    // The ship's pieces in z steps, the hero behind the water, the fields
    // at their start and, before the fire, the first carry.
    void initScene1();
    // The hold's own timeline (the candle, the captain coming down).
    void initScene2();
    // Back on deck after the fire: the hero aboard the ship, the smoke.
    void doInitializeSpace2();

    // The guards (Stage2Pirates.cpp).

    // Per frame: the captain and the patrol watch the quay.
    void updateForCaptain();
    void updateForPatrol();
    // A catch by the captain or the patrol of scene 1 when facing the hero
    // (always when forced, which is how each joins the other's fight).
    void scene1CaptainFight(bool forced);
    void secene1PatrolFight(bool forced);
    // The captain runs at the hero; mode 1 on the quay, 3 in the hold.
    void doCaptainFight(engine::Node* guard, int mode);
    // The patrol ("Pipe" or "Cyclopia") runs at the hero.
    void doPatrolFight(const std::string& name, const std::string& runTimeline);
    // The hero and the guard face each other.
    void doFightScaleX(engine::Node* guard);
    // A pirate runs level to the target's x and vanishes.
    void pirateGoToObj(engine::Node* pirate, engine::Node* target);
    // The pirates on the quay see the smoke.
    void doPirateSurprise();

    // Whether the hero is hidden in the barrel of that scene-file node: his
    // z-order one below the barrel's.
    bool isActorHiddenInObj(const std::string& barrelName) const;
    // The hero moved into `parent` at z-order `z`, in the default pose and
    // visible.
    void chgActorParent(engine::Node* parent, int z);
    // The node's x in the hero's parent's space minus the hero's x.
    float getSubNodeWithActorX(engine::Node* node) const;

    // Set at the arrival at "JumpBoardPoint".
    bool m_springboardUsed = false;
    // Set by every touch on a scene object.
    bool m_touchedOnce = false;
    // A guard's fight has begun: its watch stops, and the other's fight
    // that joins it skips the hero's surprise.
    bool m_captainFighting = false;
    bool m_patrolFighting = false;
    // The pirate on patrol: Pipe, or Cyclopia.
    bool m_patrolIsPipe = true;
    // The hero's space when "StairsDown" was last touched.
    int m_touchSpace = 0;

private:
    // The jump from the springboard, its landing and the ship sailing off.
    void springboardJump();
    void landOnQuay();
    void sailAway();
    // The node of that name anywhere under the stage.
    engine::Node* findUnderStage(const std::string& name);
    // The parent of the named node plays the scene file once.
    void playOnParentOf(const std::string& name, const std::string& file);
    // A frame event of the guards; false when it is none of theirs.
    bool handlePirateEvent(const std::string& event);
};
