#pragma once

#include "stage/Stage.h"

#include <string>

// Stage 11: the flooded works.
//
// Scene 1 is a shaft of two floors joined by a lift: the lower floor (space
// 10) with the tools, the glass case of gloves and battery, the water tank
// with the diving mask and the lift down to scene 2; the upper floor (space
// 11) with the excavating machine before a heap of rubble, and behind it
// (space 12) the switch of the gate. The lift up has no power until the
// generator of scene 2 runs. Scene 2 lies below: the hero comes out of the
// lift in space 20, digs a hole for the ladder, which then leads up to the
// platform of space 25, mends the broken wire that powers the button of the
// lower door, and behind it finds the generator and the electric box, whose
// circuit dialog (S11CircuitUI) opens the upper door to the gasoline.
//
// With the generator running the hero rides up, clears the rubble with the
// machine, opens the gate, which floods the lower floor, rides down into the
// water, puts the diving suit on and swims to "SuccessPoint", which wins the
// stage. Touching the broken wire without the gloves kills him: the only
// failure.
class Stage11 : public Stage {
public:
    static Stage11* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;
    // The base's entry, then the hero just behind scene 1's light.
    void onEnter() override;

    // The circuit dialog's result, once, when its pieces are in order: the
    // box is open and the upper door opens.
    void doSuccessCircuit();

protected:
    Stage11() = default;

    // Stage11Arrivals.cpp.
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;

    // Stage11Events.cpp.
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;

    // The stage has no logic of its own per frame.
    void step(float dt) override;

private:
    // The counters as a new stage has them; the glass's contents, the water
    // and the diving mask on show but untouchable.
    void initScene1();
    // The hero one z-order step behind the light node of `scene`; unchanged
    // when the scene has none.
    void setActorZorder(int scene);
    // A lift ride starts: the hero hidden, touch off, and the ride played
    // just behind the front piece of `scene`.
    void zarboTakeLift(const std::string& timelineId, int scene);
    // A lift ride ends: the hero at the node of the object `objectId`, in
    // `space`, on show, touch on.
    void zarboOutLift(int space, const std::string& objectId);
    // Cuts the view from scene `from` to scene `to`; the hero and the scene
    // numbers stay.
    void S11ChgScene(int from, int to);
    // The hero pushes the ladder: right once the hole is dug, else it falls
    // back.
    void doLadderPush();
    // The push is over; `pushedRight` leaves the ladder standing and the way
    // up open. The first argument is not read.
    void ladderPushEnd(const std::string& unused, bool pushedRight);
    // The generator is fuelled: it starts, and the view cuts to the lift
    // door of scene 1 opening.
    void doUseGasoline();
    // The hero swims in the flooded lower floor.
    void doFloat();
    // Every object of the lower floor becomes one reached swimming (space 13).
    void doFloatType();

    // Arrivals of the lifts, the ladder, the wire and the machine
    // (Stage11Arrivals.cpp).
    void arriveAtElevatorDown();
    void arriveAtLadder();
    void arriveAtWire();
    void arriveAtDoorDownButton();
    void arriveAtToolbox();
    void arriveAtMachineSwitch();

    // How many of the shovel and the hammer were picked up.
    int m_digToolCount = 0;
    // How many of the gloves and the battery were picked up.
    int m_glassPropCount = 0;
    // The hero's space when "LadderPush" was touched.
    int m_ladderTouchSpace = 10;
    // Runs of the excavating machine so far (0 to 3).
    int m_machinePressCount = 0;
    bool m_isToolboxEmpty = false;
    // The electric box's door is open: its arrival opens the circuit dialog.
    bool m_isCircuitReady = false;
    // The first water loop, stopped once the lower floor is full.
    int m_waterLoopId = 0;
};
