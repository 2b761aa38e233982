#pragma once

#include "stage/ElevatorState.h"
#include "stage/Stage.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
} // namespace engine

// Stage 18: aboard the aliens' ship.
//
// Scene 1 is a hall on two floors. The hero starts on the left gallery
// (space 13) by the door to the dining room (DoorIn1Left); the right
// gallery (14) holds the door to the bedroom (DoorIn1Right). Two lifts join
// the galleries to the lower floor (10): the left cabin stands in space 12
// at the top and 11 at the bottom, the right one in 15 and 16. A patrolling
// alien walks the lower floor and catches a hero it faces there (spaces 10,
// 11, 16) until the armless robot has its arm back. The lower floor holds
// the door of the driving room (DoorIn1Middle).
//
// Scene 2 is the dining room (floor 20), with the kitchen behind its door
// (23, shown in place of the room while the hero is inside), stairs up to a
// ledge (21), a jump across to the upper ledge (22) with the mouse hole,
// and three vents that suck the hero back into scene 1. The cook comes out
// when the bell rings and catches a hero he faces who does not hide behind
// the counter ("Discount").
//
// Scene 3 is the bedroom with the transport turntable, its console and the
// wiring panel; scene 4 the driving room with its lift, the suction arm,
// the computer, the flying robot and the end door, whose code sends the
// hero to a scene or ends the stage.
class Stage18 : public Stage {
public:
    // A post of the turntable, 1 to 8.
    enum TranTurnPost : int { POST_1 = 1, POST_8 = 8 };

    // One wire of the wiring panel: its group (1 or 2), its kind (1 or 2),
    // whether it is of the upper pair and its left end, and its widget in
    // the wire dialog (null without a dialog).
    struct WireNode {
        int group = 0;
        int kind = 0;
        bool up = false;
        bool left = false;
        engine::Node* node = nullptr;
    };

    static Stage18* create(const StageCfg& cfg);
    ~Stage18() override;

    bool init(const StageCfg& cfg) override;
    // The base's entry, then the wire records.
    void onEnter() override;

    // ---- Scene changes (Stage18Scenes.cpp).

    // Scene n with the hero one z-order step behind that scene's railing.
    void toScene1();
    void toScene2();
    void toScene3();
    void toScene4();
    // Shows scene `to` in place of scene `from` for a moment; the hero and
    // the scene numbers stay.
    void S18ChgScene(int from, int to);
    // The start point "SP_1_<n>" receives the hero at the next change to
    // scene 1; the other three are no start points any more.
    void setScene1To2Point(int n);
    // The end of a delivery: the hero comes out in the chosen scene (or
    // where he stands), or the stage is won.
    void doScene4ToOther();

    // ---- The guards (Stage18Guards.cpp).

    // Whether the guard of that scene-file node faces the hero.
    bool isCanFightZarbo(const std::string& guardNode) const;
    // The guard runs at the hero and catches him; the stage locks.
    void actorFight(const std::string& guardNode, const std::string& runTimeline);

    // For the tests and the dialogs.
    int getDeliveryTarget() const { return m_deliveryTarget; }
    void setDeliveryTarget(int target) { m_deliveryTarget = target; }
    bool isHeroHidden() const { return m_heroHidden; }
    const std::vector<WireNode*>& getWireNodes() const { return m_wireNodes; }
    ElevatorState getLeftLiftState() const { return m_leftLiftState; }
    ElevatorState getRightLiftState() const { return m_rightLiftState; }
    int getLiftInUse() const { return m_liftInUse; }
    // The end of a lift ride with the hero inside (Stage18Lifts.cpp);
    // public for the tests of the ride that has no lift in use.
    void elevatorEndAction(ElevatorState state, int space, int unused);
    unsigned int getRobotMoveSoundId() const { return m_robotMoveSoundId; }

    // The scene-file node of the turntable in its straight or turning set.
    engine::Node* getTransprotNode(bool straight) const;

    // Destination of a delivery when none was chosen.
    static constexpr int NO_DELIVERY = 100;
    // The destination that ends the stage.
    static constexpr int DELIVERY_END = 5;

protected:
    Stage18() = default;

    // Stage18Arrivals.cpp.
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;

    // Stage18Events.cpp.
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;

    void step(float dt) override;
    // The stage never shows its ending dialogue.
    void completedDialogueCallback() override;

private:
    // ---- Set-up (Stage18.cpp).
    void initScene1();
    void initScene2();
    void initScene3();
    void initScene4();
    void initWireNodes();
    void setTranSpaceTouch(bool touchable);

    // ---- Per-frame checks.
    void updatZarboDead();
    void updatMose();
    void updatRobotToCenter();

    // ---- Shared small operations (Stage18Scenes.cpp).
    // The hero re-parented under `node`, behind the named railing (or at
    // the top z-order for an empty name).
    void chgZarboParent(engine::Node* node, const std::string& railing);
    void setScene2RoomsVisible(bool shown);
    void inhalationScene2To1(int vent);
    // The local z-order of the named scene-file node minus 1; the hero's
    // standard z-order when the node is missing.
    int zBehind(const std::string& nodeName) const;
    void setHeroZ(int z);
    void setHeroScaleX(float scaleX);
    void setHeroVisible(bool visible);
    void heroPlays(const std::string& animation);
    void heroSays(const std::string& textId);
    void setNodeVisible(const std::string& nodeName, bool visible);
    // The descendant `child` (any depth) of the scene-file node `parent`.
    engine::Node* childOf(const std::string& parent, const std::string& child) const;
    void highlightOff(const std::string& objectId);
    void enableTeleporter(const std::string& objectId, bool enabled);
    void setObjSpace(const std::string& objectId, int space);
    void clearIntro(const std::string& objectId);
    // Runs `then` after `seconds` on the stage.
    void after(float seconds, const std::function<void()>& then);

    // ---- Lifts and doors (Stage18Lifts.cpp).
    void doElevatorAction(const std::string& liftTimeline);
    void doLiftButton(const std::string& button, const std::string& teleporter, const std::string& emptyLift);
    void doOperatDoor(const std::string& openTimeline, const std::string& doorNode, const std::string& closeTimeline,
                      const std::function<void()>& action);
    void doEmptyLiftEnd(const std::string& liftSwitch, int space, const std::string& lift,
                        const std::string& teleporter);
    SceneObj* getUseLiftPointObj() const;
    // The hero boards the turntable's cabin at the platform he stands on.
    void doUpTransport();

    // Arrivals that do more than one thing (Stage18Arrivals.cpp).
    bool redirectTouch(SceneObj* obj);
    bool arriveAtLift(const std::string& id);
    bool arriveInDiningRoom(SceneObj* object);
    bool arriveInBedroom(SceneObj* object);
    bool arriveInDrivingRoom(SceneObj* object);
    void arriveAtDiscount(SceneObj* object);
    void arriveAtControllerTurn(SceneObj* object);
    void arriveAtEndDoor();

    // Frame events by scene (Stage18Events.cpp).
    bool liftEvent(const std::string& event);
    bool diningRoomEvent(const std::string& event);
    bool bedroomEvent(const std::string& event);
    bool drivingRoomEvent(const std::string& event);
    void bellRang();
    void setChiefVisible(bool straight, bool visible);
    void giveProp(const std::string& propId);

    int m_programLength = 0;
    int m_armPost = 1;
    std::array<int, 5> m_program{};
    ElevatorState m_leftLiftState = ElevatorStop1;
    ElevatorState m_rightLiftState = ElevatorStop1;
    int m_liftInUse = 0;
    bool m_heroHidden = false;
    bool m_oilPicked = false;
    bool m_oilOnWindow = true;
    bool m_mouseComing = false;
    bool m_mouseOut = false;
    bool m_mouseDead = false;
    int m_touchSpace = 0;
    bool m_transportStopRequested = false;
    bool m_transportRunning = false;
    bool m_transportStraight = true;
    int m_transportPost = POST_1;
    int m_rideSteps = 8;
    bool m_alienAngrySounds = false;
    ElevatorState m_scene4LiftState = ElevatorStop1;
    bool m_heroOnArm = false;
    bool m_alienOnArm = false;
    int m_actionStepIndex = 0;
    std::vector<int> m_actionSteps;
    bool m_inhaling = false;
    bool m_flyRobotArrived = false;
    bool m_flyRobotCalled = false;
    int m_deliveryTarget = NO_DELIVERY;
    bool m_endDoorOpened = false;
    bool m_inhaleWaiting = false;
    bool m_resumeAfterBlank = true;
    unsigned int m_robotMoveSoundId = 0;
    // Owned: deleted with the stage.
    std::vector<WireNode*> m_wireNodes;
};
