#pragma once

#include "stage/Stage.h"

#include <string>

// Stage 24: the city, the lab and the vault, the fourth stage of chapter 5.
//
// Scene 1 (the street, space 10): the car washer, the car and the guard,
// who catches the hero right of the car until he wears the robot disguise.
// Scene 2 (the shopping hall): trades with the child, the cloth man and the
// hat robot on two floors joined by a lift (spaces 20 and 21, the ride in
// m_liftIn2State), the wardrobe that dresses the hero as a robot. Scene 3
// (the lab): the light trap on the lower floor (space 30), the walking
// robot stopped with the handset, pushed into the lift (stops 31 and 32)
// and sent out under the wall gun of the upper floor (space 33); the disc
// tower opens the door to scene 4. Scene 4 (the vault): the boxes, the
// electrified table shot down from its stand (space 40), a lift (stops 41
// and 42) and the gate, which ends the stage.
//
// The touch hook, the per-frame watch and the deaths are in
// Stage24Watch.cpp, the lifts and the robot in Stage24Lifts.cpp, the other
// arrivals in Stage24Arrivals.cpp, the prop hooks and the frame events in
// Stage24Events.cpp.
class Stage24 : public Stage {
public:
    static Stage24* create(const StageCfg& cfg);

    // The base's set-up, then the idle timelines of the car washer, the
    // drone and the lab's robot.
    bool init(const StageCfg& cfg) override;
    // The base's entry (scene 1, the opening text, touch on later), then
    // scenes 2 to 4 set up.
    void onEnter() override;

    // The Space of the lift robot's object "RobotIn3LiftPanel" (31, 32 or
    // 33 once the robot is in play); -1 without that object.
    int getScene3LiftRobotSpace() const;
    void setScene3LiftRobotSpace(int space);

    // Turns the hero toward the named scene-file node; with `flip` the node
    // turns toward the hero as well.
    void setSpeakDirection(const std::string& nodeName, bool flip);

    // A lift ride of scene 3 or 4: the press (when `press`), the hero facing
    // by `scaleX`, touch off, and 0.8333333 s later (at once without the
    // press) the ride's timeline with the hero hidden.
    void doElevatorAction(const std::string& timelineId, float scaleX, bool press);
    // A ride's end: the lift's objects at stop `space` and the hero shown
    // there, at `z` facing by `scaleX`, touch on.
    void elevatorEndAction(int space, int scaleX, int z);

    // The dialogs, each new at every opening. The password picture marks
    // its step first.
    void doOpenScene4DoorGameUI();
    void doScene4Floor1LeftGame();
    void showTipsUI();
    void showScene4PasswordUI();
    void doInputPasswordUI();

    // The disc tower is solved: its door opens.
    void doCompleteOpenScene4DoorUI();
    // The falling-symbol game is won: its box opens.
    void doCompleteFloor1LeftGame();
    // The symbol code is right: the clue steps, and the key comes out.
    void doSuccessInputPassword();

protected:
    Stage24() = default;

    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    void step(float dt) override;
    // Nothing calls it: a failure reloads the stage.
    void resetSceneCallback() override;

    // Each resets its scene's fields and objects.
    void initScene2();
    void initScene3();
    void initScene4();

    // Spaces of the scene-object table that the stage's rules name.
    static constexpr int SPACE_STREET = 10;
    static constexpr int SPACE_HALL_LOWER = 20;
    static constexpr int SPACE_HALL_UPPER = 21;
    static constexpr int SPACE_LAB_LOWER = 30;
    static constexpr int SPACE_LAB_LIFT_LOWER = 31;
    static constexpr int SPACE_LAB_LIFT_UPPER = 32;
    static constexpr int SPACE_LAB_UPPER = 33;
    static constexpr int SPACE_SHOOTING_STAND = 40;
    static constexpr int SPACE_VAULT_LIFT_LOWER = 41;
    static constexpr int SPACE_VAULT_LIFT_UPPER = 42;

    // The ride of the scene-2 lift in progress.
    enum LiftIn2Ride { NO_RIDE = 0, RIDE_UP = 1, RIDE_DOWN = 2 };

    int m_liftIn2State = NO_RIDE;
    // The skeleton cloth or the hat waits in the wardrobe for it to close.
    bool m_skeletonClothPending = false;
    bool m_hatPending = false;
    // The handset called the walking robot: it stops at the end of its walk.
    bool m_robotStopPending = false;
    bool m_hasHandset = false;
    bool m_hasOpenBoxCard = false;
    // The light trap or the wall gun of scene 3 went off.
    bool m_scene3Triggered = false;
    bool m_hasGun = false;
    bool m_hasCd = false;
    // The upper left box of scene 4 opened: its code lock can be used. No
    // set-up resets it; the stage is built afresh on every load.
    bool m_floor2LeftBoxOpen = false;
    bool m_floor1LeftGameDone = false;
    // The audio id of "electricity.mp3" in scene 4, -1 when none.
    int m_electricitySoundId = -1;

private:
    // ---- Stage24Watch.cpp: the touch hook's cases, the watch, the deaths.

    // The walking robot of scene 3 touched: the handset call, the push or
    // the walk to it; the touch hook's result.
    bool touchRobotIn3Panel();
    void catchByGuard();
    void fireWallGun();
    void springLightTrap();
    void arriveAtMiddleTable();
    // The hero's x against the x of the named node, both as they report them
    // (each in its own parent's space); false without the node.
    bool heroRightOf(const std::string& nodeName) const;
    bool heroLeftOf(const std::string& nodeName) const;

    // ---- Stage24Lifts.cpp: the arrivals and frame events of the lifts and
    // the robot; each returns whether it knew the name.

    bool arriveAtLiftOrRobot(const std::string& id);
    bool liftOrRobotEvent(const std::string& event);
    void arriveAtDoorIn2Floor(int ride, const std::string& timelineId);
    void liftIn2Event(const std::string& event);
    void arriveAtScene3Lift();
    void arriveAtScene4Lift();
    void arriveAtZarboPushRobotNode();
    void arriveAtTouchLift3RobotPost();
    void robotWalkOver();
    void robotPushed();
    void robotDestroyed();

    // ---- Stage24Arrivals.cpp: the other arrivals.

    void arriveInScene3Or4(const std::string& id);
    // Without what he wants: the hero turns to the person and says the line.
    void refuse(const std::string& textId);
    void arriveAtGiveBreadPost();
    void arriveAtGiveTicketPost();
    void arriveAtWashCarGiveZarboPost();
    void arriveAtCabinet();
    void arriveAtGiveHatCardPost();
    void raiseMiddleTable();
    void shootMiddleTable();
    void leaveThroughTheGate();

    // ---- Stage24Events.cpp: the frame events of the trades and of scenes 3
    // and 4; the first returns whether it knew the name.

    bool tradeEvent(const std::string& event);
    // The cloth or the hat waiting in the wardrobe put on.
    void dressInTheWardrobe();
    void scene3Or4Event(const std::string& event);

    // ---- Shared helpers.

    bool isDone(const std::string& stepName) { return m_stepMgr.isDone(stepName); }
};
