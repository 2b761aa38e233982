#pragma once

#include "stage/ElevatorState.h"
#include "stage/Stage.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class CallFunc;
class Node;
} // namespace engine

class S18WireUI;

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
    // A post of the arm (1 to 3) and the other commands of its program;
    // 0 in a program stands for the arm's post when it was written.
    enum NumericalType : int { LEFT = 1, CENTRE = 2, RIGHT = 3, SUCK = 4, BLOW = 5 };
    static constexpr int PROGRAM_SIZE = 5;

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
        // The wire's end to that side, its node turned to match.
        void setLeft(bool toLeft);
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

    // ---- The suction arm (Stage18Arm.cpp).

    // The panel's end: true runs the written program 1 s later, false
    // makes the panel's console usable again.
    void doStartNumericalAction(bool start);
    // The program expanded into single actions.
    void setActionStepsVects();
    // The action of one entry, or null.
    engine::CallFunc* getNumericalAction(int type);
    // The next action, a last blow, or the end of the program.
    void doNumericalAction();
    void doNumericalMove(int from, int to);
    void doZarboStartUp(const std::string& point);
    void doZarboStartDown(const std::string& timeline);
    void doAlineStartDown(const std::string& timeline, bool completes);
    void doZarboEndDown(int space);
    // The panel writes the program here.
    std::array<int, PROGRAM_SIZE>& getProgram() { return m_program; }
    int getProgramLength() const { return m_programLength; }
    void setProgramLength(int length) { m_programLength = length; }
    int getArmPost() const { return m_armPost; }
    const std::vector<int>& getActionSteps() const { return m_actionSteps; }
    bool isHeroOnArm() const { return m_heroOnArm; }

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

    // ---- The turntable (Stage18Transport.cpp).

    // Starts one segment of the turntable's turn.
    void doAction();
    // The end of a segment: the turntable stops if asked to, else goes on.
    void nextTransportAction(TranTurnPost unused);
    // The turntable reaches its next post; the hero gets off after three.
    void doZarboUpTran();
    // Whether the turntable is to change its set at the next segment.
    bool isTrunTransportAction() const;
    // The timeline of the next segment.
    std::string getNextTranAniName() const;
    void setTransportVisible(const std::string& hidden, const std::string& shown);
    // The post, wrapped into 1 to 8.
    void setPost(int post);
    void setPropCardVisible();
    int getTransportPost() const { return m_transportPost; }
    bool isTransportStraight() const { return m_transportStraight; }
    bool isTransportRunning() const { return m_transportRunning; }

    // ---- The wires and the dialogs' results (Stage18Wires.cpp).

    // The first wire of that group, row and side; null when none.
    WireNode* getWireNode(int group, bool up, bool left) const;
    // Swaps two wires of a row and tests the circuit.
    void exchangedWireDir(WireNode* a, WireNode* b);
    // Whether a group's two left ends are wires of one kind.
    bool isSameKind(int group) const;
    void wireGroup1UpClick();
    void wireGroup1BottomClick();
    void wireGroup2UpClick();
    void wireGroup2BottomClick();
    void wireUIClosed();
    S18WireUI* getWireUI() const { return m_wireUI; }
    // The console's lock is solved.
    void puzzleCompleted();
    // The computer's verdict on the code entered.
    void monitorResult(bool right);
    // The end door's code: a destination, or a fresh pad for a short one.
    void scodeInputCompleted(const std::vector<int>& code);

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

private:
    // ---- Set-up (Stage18.cpp).
    void initScene1();
    void initScene2();
    void initScene3();
    void initScene4();
    void initWireNodes();
    void setTranSpaceTouch(bool touchable);

    // ---- Per-frame checks.
    void updatGetZarboUp();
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
    void heroPlays(const std::string& animation);
    // The descendant `child` (any depth) of the scene-file node `parent`.
    engine::Node* childOf(const std::string& parent, const std::string& child) const;
    void highlightOff(const std::string& objectId);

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

    // The arm's actions: a pause plays "BlankTime" beside the hero.
    void pause();
    void suck();
    void blow();

    // The console: starts the turntable, or asks it to stop.
    void doTransportAction();
    void swapWireRow(int group, bool up);

    // Arrivals that do more than one thing (Stage18Arrivals.cpp).
    bool redirectTouch(SceneObj* obj);
    bool arriveAtLift(const std::string& id);
    bool arriveInDiningRoom(SceneObj* object);
    bool arriveInBedroom(SceneObj* object);
    bool arriveInDrivingRoom(SceneObj* object);
    void arriveAtDiscount(SceneObj* object);
    void arriveAtConsoleBoard(SceneObj* object);
    void arriveAtFrontBoard(SceneObj* object);
    // The screwdriver used up once the other board is open, else only put
    // back in the bag.
    void releaseScrewDriver(const std::string& otherBoardStep);
    void arriveAtControllerTurn(SceneObj* object);
    void arriveAtEndDoor();

    // Frame events by scene (Stage18Events.cpp).
    bool liftEvent(const std::string& event);
    bool diningRoomEvent(const std::string& event);
    bool bedroomEvent(const std::string& event);
    bool drivingRoomEvent(const std::string& event);
    void bellRang();
    // One of the sixteen ends of a turntable segment.
    static bool isSegmentEnd(const std::string& event);
    void setChiefVisible(bool straight, bool visible);

    int m_programLength = 0;
    int m_armPost = 1;
    std::array<int, PROGRAM_SIZE> m_program{};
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
    // The wire dialog, a child of the stage; null once the circuit is
    // solved or when it could not be made.
    S18WireUI* m_wireUI = nullptr;
};
