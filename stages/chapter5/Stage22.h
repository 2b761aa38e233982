#pragma once

#include "stage/Stage.h"

#include <string>
#include <vector>

namespace engine {
class Node;
} // namespace engine

// Stage 22: the prison break, the second stage of chapter 5.
//
// Scene 1: the hero pulls his bed aside and crawls through the hole under
// it to the upper floor (space 13), where a patrol walks to and fro; seen by
// it before the Hulk is free he is caught and the stage is lost. The
// guard's card frees the Hulk; the captain, freed by the ball-and-paddle
// game (S22SaveCaptainUI), gives the switch card. A lift joins the floors.
// Scene 2: the switch card opens the key box: the five cell switches
// appear, which beam the three prisoners from cell to cell
// (Stage22Cells.cpp), and cell 5's card lies in the box; with all three in
// cell 5 the card opens it, and once the door to scene 3 is open too the
// freed prisoners run there. Two lifts. Scene 3: both wall switches pulled
// unlock the crane's controller (S22ControlUI), which takes programs of
// three commands (Stage22Crane.cpp); with the box down at the left the
// hero knocks, the friends take their places, and boarding the box during
// a program that lifts it out wins the stage.
//
// Arrivals are in Stage22Arrivals.cpp, frame events in Stage22Events.cpp,
// the lifts in Stage22Lifts.cpp.
class Stage22 : public Stage {
public:
    // A crane action code, 0 to 16 (Stage22Crane.cpp has their table).
    enum class BoxAction : int {};

    // The commands of the crane's controller.
    static constexpr int COMMAND_UP = 2;
    static constexpr int COMMAND_LEFT = 3;
    static constexpr int COMMAND_DOWN = 4;

    // The box's heights and the crane's positions.
    static constexpr int BOX_OUT = 0;
    static constexpr int BOX_RAISED = 1;
    static constexpr int BOX_DOWN = 2;
    static constexpr int CRANE_UPWARDS = 0;
    static constexpr int CRANE_LEFT = 1;
    static constexpr int CRANE_ADOWN = 2;

    static Stage22* create(const StageCfg& cfg);
    ~Stage22() override;

    // The base's entry, then the three scenes set up, the hero behind the
    // bars of his cell and the opening line.
    void onEnter() override;
    // The base's set-up, then the prisoners' breathing.
    bool init(const StageCfg& cfg) override;

    // A new rescue game over the stage.
    void showSaveCaptainUI();
    // The rescue game won: the captain's cell opens.
    void doCompleteSaveCaptain();
    // A new crane controller over the stage.
    void showSene3ControlUI();
    // The controller closed with its commands: "Control" touchable again,
    // and with `run` the program played on the crane.
    void doContorlBoxAction(const std::vector<int>& commands, bool run);

protected:
    Stage22() = default;

    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    void step(float dt) override;

    // Each sets its scene's fields and objects as on entry.
    void initScene1();
    void initScene2();
    void initScene3();

    // The hero one z-order step behind the named node of his parent.
    void setZarboZorderWithTarget(const std::string& nodeName);
    // The five cell switches' touch and visibility.
    void setScene2SwitchEnabled(bool touchable, bool visible);
    bool isCanPeopAllInCell5() const;

    // ---- The lifts (Stage22Lifts.cpp).

    // A ride starts: with `pressButton` the hero presses the lift's button
    // first and the cabin leaves 0.8333 s later, else at once.
    void doElevatorAction(const std::string& timelineId, float unused, bool pressButton);
    // A ride's end: the lift's two objects and the hero take `space`.
    void elevatorEndAction(int space, int scaleX, int zOrder);
    // The ride that reaching a lift's stop starts; false when `obj` is no
    // lift stop.
    bool arriveAtLiftStop(const SceneObj& obj);
    // The end of a ride; false when `event` ends none.
    bool endLiftRide(const std::string& event);

    // ---- The cells of scene 2 (Stage22Cells.cpp).

    // A switch reached: its two transfers, unless cell 5's card is in hand.
    void doTouchScene2CellSwitch(SceneObj* switchObj, int n);
    // Whoever stands in cell `from` is beamed to cell `to`.
    void doScene2CellTransfer(int from, int to);
    // The beam's particles at the three places of a cell.
    void doCellParticle(const std::string& particleFile, int cell);
    // The freed prisoners leave for scene 3.
    void doPeoplesRunInScene3();

    // ---- The crane (Stage22Crane.cpp).

    // The codes of a program: each command's from the state the ones
    // before it leave; boarding allowed for one that ends out at the
    // upwards or left position without turning toward adown.
    void addBoxActions(const std::vector<int>& commands);
    // The next code after its wait, or the end of the program: the box
    // hovers when raised, and out at the upwards or left position with the
    // hero inside the stage is won.
    void doBoxAction();
    // The crane's end events; false when `event` is none of them.
    bool endBoxAction(const std::string& event);
    // The box stands down at the left position.
    bool isBoxDownAtLeft() const;

    // Spaces of the scene-object table that the stage's rules name.
    static constexpr int SPACE_LIFT1_BELOW = 11;
    static constexpr int SPACE_LIFT1_ABOVE = 12;
    static constexpr int SPACE_UPPER_FLOOR = 13;
    static constexpr int SPACE_CELL = 14;
    static constexpr int SPACE_LEFT_LIFT_BELOW = 21;
    static constexpr int SPACE_LEFT_LIFT_ABOVE = 22;
    static constexpr int SPACE_RIGHT_LIFT_BELOW = 24;
    static constexpr int SPACE_RIGHT_LIFT_ABOVE = 25;

    // The cells (1 to 5) the three prisoners stand in.
    int m_primitiveCell = 2;
    int m_pipeCell = 3;
    int m_cyclopiaCell = 5;
    // The freed prisoners run to scene 3; the door there waits meanwhile.
    bool m_peopleRunning = false;
    // They wait in scene 3: the next entry there shows them.
    bool m_peopleWaitInScene3 = false;
    bool m_leftSwitchOpen = false;
    bool m_rightSwitchOpen = false;
    // The crane: the next code of the program, the box's height and the
    // crane's position (as the end events have left them), the program.
    int m_boxActionIndex = 0;
    int m_boxHeight = BOX_DOWN;
    int m_boxPosition = CRANE_ADOWN;
    std::vector<BoxAction> m_boxActions;
    bool m_boxBusy = false;
    // The running program lets the hero board.
    bool m_boxEntryAllowed = false;
    // The box came down at the left and was not lifted since in
    // mid-program.
    bool m_boxDownAtLeft = false;

private:
    // The patrol of the upper floor sees the hero, runs at him and fights.
    void catchHeroByPatrol(engine::Node* patrol, const engine::Vec2& heroInPatrolSpace);

    // Arrivals with more than one line (Stage22Arrivals.cpp).
    void arriveAtBedPost();
    void arriveAtHole();
    void arriveAtCaptain();
    void arriveAtCell5Reader();
    void arriveAtDoorTo3();
    void pullWallSwitch(const std::string& id);
    void arriveAtControl();
    void arriveAtIronBox();
    void arriveAtBoxStart();
    // With the box down at the left: the friends take their places.
    void knockOnIronBox();
    // A bubble over the object's node, fading out.
    void sayAtObject(const std::string& id, const std::string& textId, bool flipped);
    // What a crane code does once its wait is over.
    void playBoxCode(int code);
};
