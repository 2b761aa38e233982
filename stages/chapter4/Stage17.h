#pragma once

#include "stage/Actor.h"
#include "stage/ElevatorState.h"
#include "stage/Stage.h"

#include <functional>
#include <string>

namespace engine {
class Node;
class Vec2;
} // namespace engine

// Stage 17: the alien base.
//
// Scene 1 (space 10 the floor, 11 the walkway under the ceiling): the
// octopus in its jar behind an electric door lock (S17OpenDoorUI), the gun,
// and the vent that the gun and the octopus combined pull the hero up to;
// the bat lies on the walkway and its door leads to scene 3. Scene 3 (30 the
// lower floor, 31 the upper floor, 32 and 33 the lift's lower and upper
// stops): the machine gun sweeps the lower floor and shoots the hero on
// sight unless he hides behind the plant or has thrown the bat at it; the
// alien robot guards the upper floor while the computer switch below powers
// it (both dangers are checked every frame, Stage17Dangers.cpp); an
// elevator joins the floors and the lift climbs to the door of scene 2.
// Scene 2 (20 the hall, 21 and 22 the left lift's stops, 23 the corridor
// before the cell, 24 the cell, 25 and 26 the right lift's stops): the left
// lift's circuit (S17Scene2LiftUI), the cell switch and the prisoners'
// escape, the wall light, the paper in the cell (S17PaperUI), and up the
// right lift the key computer's symbol password (S17InputPasswordUI) before
// the end door, which ends the stage.
class Stage17 : public Stage {
public:
    // The z-order of the hero in front of every scene piece, and of the
    // thrown bat and the escaping prisoners.
    static constexpr int TOP_Z = Actor::HERO_Z_ORDER;
    // The gun's barrel is drawn this far round from its panel's rotation.
    static constexpr float GUN_AIM_OFFSET = 20;
    static constexpr float BULLET_DELAY = 1;
    static constexpr float BULLET_SPEED = 800;
    static constexpr float BAT_SPEED = 700;
    // Seconds a unit of the robot's run.
    static constexpr float ROBOT_PACE = 0.006f;

    static Stage17* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;

    // The rotation in degrees that turns a node drawn pointing toward
    // negative x to point from `from` to `to`.
    static float getPointRotation(const engine::Vec2& from, const engine::Vec2& to);

    // ---- Dialog results.

    // The door lock opened: the jar opens and smokes.
    void doSucceesOpenDoorUI();
    // The left lift's circuit repaired.
    void doSuccessScene2LiftUI();
    // The end door's symbols entered.
    void doSuccessInputPasswordUI();

    // ---- Openers of the puzzle dialogs, over the stage at the default
    // z-order; nothing when a dialog cannot be made.

    void showOpenDoorUI();
    void showScene2LiftUI();
    void showInputPasswordUI();
    void showPaperUI();

protected:
    Stage17() = default;

    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    void step(float dt) override;
    // One second after the ending dialogue: the success layer.
    void completedDialogueCallback() override;
    // Back to the start values; nothing calls it.
    void resetSceneCallback() override;

private:
    // ---- Set-up (Stage17.cpp).
    void initScene1();
    void initScene2();
    void initScene3();

    // ---- The dangers and the bat (Stage17Dangers.cpp).

    // Every frame: the gun's shot on the lower floor of scene 3, the robot's
    // attack on its upper floor.
    void upDateActor();
    // Whether the gun's barrel points at the hero.
    bool isCanSheetZarbo();
    // The gun fires: the hero is shot and the stage fails.
    void fireMachineGun();
    // An enemy node runs at the hero; the fight ends the stage.
    void actorFight(const std::string& nodeName, const std::string& timeline, bool fightPose);
    // The thrown bat flies at the gun and breaks it.
    void batSheetAction();

    // ---- Doors, lifts and scene changes (Stage17Arrivals.cpp).

    // The hero passes a door: it opens, closes behind him, then `then` runs.
    void doOperatDoor(const std::string& openTimeline, const std::string& doorNode,
                      const std::string& closeTimeline, std::function<void()> then);
    // A lift button pressed: the lift timeline starts after the press.
    void doElevatorAction(const std::string& liftTimeline);
    void setAobotLight(bool on);
    void toScene1();
    void toScene2();
    void toScene3();
    // The arrivals of scene 2 (Stage17Arrivals.cpp).
    void checkScene2Obj(SceneObj* obj);
    // The arrival at a lift point of scene 2 or 3.
    void arriveAtLiftPoint(const std::string& id);

    // ---- Events (Stage17Events.cpp).

    // A lift came to `stop`: its point and button move to `space` and the
    // hero stands in it.
    void elevatorEndAction(ElevatorState stop, int space, int unused);
    // The end of a protest loop of the pipe or the scarf prisoner: once the
    // jail is off he escapes, once.
    void prisonerProtestOver(bool& escaped, const std::string& escapeTimeline, const std::string& nodeName);
    // The right lift of scene 2 came down: empty the first time.
    void rightLiftDown();

    // The z-order one below that of the named node; the hero's own when the
    // node is missing.
    int zBelow(const std::string& nodeName) const;

    bool m_heroHidden = false;
    ElevatorState m_scene3LiftState = ElevatorStop3;
    // The scene-2 lift called last: 0 none, 1 left, 2 right.
    int m_liftInUse = 0;
    ElevatorState m_leftLiftState = ElevatorStop3;
    ElevatorState m_rightLiftState = ElevatorStop1;
    bool m_robotOn = true;
    int m_escapedCount = 0;
    // Each prisoner escapes once, whatever protest ends still come.
    bool m_pipeEscaped = false;
    bool m_scarfEscaped = false;
    // The hero's space when "StairsIn2" was touched last.
    int m_touchSpace = 0;
    bool m_wallDark = false;
};
