#pragma once

#include "stage/ElevatorState.h"
#include "stage/Stage.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

class S19PCBUI;

// Stage 19: the alien base, five scenes.
//
// Scene 1: a robot behind a door (the shield stops its shot), the door
// card, the octagram lock of the hexagonal safe with the graphite in it,
// the circuit board that powers lift 1. Scene 2: the gravity pad that
// sends the hero up, the folding ladder, the hammer's lock, the charger,
// the flight on the charged hammer, lift 2 and its float, the powered door.
// Scene 3: the potion room (three jars mixed from a four-button panel,
// Stage19Potions.cpp): yellow shrinks the primitive, blue makes him huge
// and knocks switch 3 down, red blows jar 3 and the floor open. Scene 4:
// an alien patrols the walkway and shoots the hero there (checked every
// frame) until the gravitation gun freezes him; lifts 4 and 5, the
// transfer organ and its tubes, the star computer's chips, the cages with
// the iron suits. Scene 5: the flowers, the chomper, lift 6, the chalice
// and the way out.
//
// The set-up runs when the stage enters the running scene, after the
// base's (the base's init is kept). Arrivals and touches are in
// Stage19Arrivals.cpp, the props in Stage19Props.cpp, the frame events in
// Stage19Events.cpp, the dialogs' results in Stage19Results.cpp.
class Stage19 : public Stage {
public:
    // One jar of the potion room.
    struct PotionNode {
        static constexpr const char* LAMP_ON = "s_04_04_03_green.png";
        static constexpr const char* LAMP_OFF = "s_04_04_03_gules.png";
        static constexpr const char* LAMP_REFUSE = "s_04_04_03_refuse.png";

        // Whether the jar takes the mix; its lamp shows it ("light.mp3"
        // when it comes on).
        void setDestOn(bool on);

        // The lamp shows whether the jar takes the mix.
        engine::Sprite* lamp = nullptr;
        // Shown exactly while the jar's tap is shut.
        engine::Node* pipe = nullptr;
        bool isOpen = false;
        bool isDestOn = false;
        // 1 to 3.
        int symbol = 0;
        // "G", "Y", "B" or "R".
        std::string colour;
    };

    // Which scene-4 lift rides (scene4Lift).
    static constexpr int NO_SCENE4_LIFT = 0;
    static constexpr int LEFT_SCENE4_LIFT = 1;
    static constexpr int RIGHT_SCENE4_LIFT = 2;
    // Where an alien stands to be shot (alienStandSide).
    static constexpr int ALIEN_NOT_STANDING = 0;
    static constexpr int ALIEN_STANDS_LEFT = 1;
    static constexpr int ALIEN_STANDS_RIGHT = 2;

    static Stage19* create(const StageCfg& cfg);
    ~Stage19() override;

    // The base's entry, then the stage's set-up.
    void onEnter() override;

    // ---- Dialogs, each added to the stage at the default z-order; nothing
    // is added when its init fails.

    void showHexagonUI();
    // Made once and kept while hidden; every call shows it again.
    void showPCBUI();
    void showHammerMechanismUI();
    // Shows the jar marker, then the panel.
    void showPotionUI();
    void showTransiferOrganUI();
    void showTelescopeUI();
    void showStarComputerUI();
    void showFormulaUI();

    // ---- Doors, lifts and shots (Stage19Arrivals.cpp).

    void enterDonwstairsDoorInS1();
    void enterUptairsDoorInS1();
    void enterDoorInS2();
    void enterDoorInS3();
    // A lift ride: the timeline runs 2/3 s later and hides the hero; its
    // end event calls elevatorEndAction.
    void doElevatorAction(const std::string& timeline);
    // The hero turns the switch once round (1 s, looped "Iron_move.mp3").
    void rollSwitch(SceneObj* obj);
    // The gravitation gun freezes the alien: the timeline plays in the
    // hero's place.
    void doShotAlien(const std::string& timeline);

    // ---- Frame events (Stage19Events.cpp).

    // The end of a ride in the current scene (in scene 4 of the lift that
    // scene4Lift names): the lift's state and space, the hero shown in its
    // cabin, touch on. Nothing in a scene, or with a scene-4 lift, that
    // has no lift to end.
    void elevatorEndAction(ElevatorState state, int space);
    // The scene-4 alien's bullet, level from his gun to the hero's x at
    // 500 units a second; the hero is hit when it stops. Scene 4 only.
    void doShotZarbo();

    // ---- The shot check, every frame in spaces 42 and 43 until the alien
    // is frozen: he shoots when he faces the hero or stands within 100.
    void updateZarboBeShot();

    // ---- The dialogs' results (Stage19Results.cpp).

    void hexagonCompleted();
    // The board stays on screen, dead, for a second with the stage's touch
    // off; then lift 1 gets its power and the board goes.
    void pcbCompleted();
    void hammerMechanismCompleted();
    void starComputerCompleted();
    void doSuccessTransiferOrganUI();

    // ---- The potion panel's buttons (Stage19Potions.cpp).

    // The marker goes one jar to the right (1, 2, 3, 1) or left.
    void potionUIRightClick();
    void potionUILeftClick();
    // The selected jar's symbol turns on (1, 2, 3, 1) with its timeline.
    void potionUISymbolClick();
    // The open taps pour; the mix colours the big jar and every jar that
    // takes it; yellow in jar 1, blue in jar 2 and red in jar 3 move the
    // story on. Always true: the panel closes on it.
    bool potionUIOkClick();

    engine::Node* getPotionMarker() const { return m_potionMarker; }

protected:
    Stage19() = default;

    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    void step(float dt) override;

private:
    // ---- Set-up.
    void setUpScenes();
    void initPotionNode();

    // ---- Objects in hand; each does nothing for a missing one.
    // Shown but no longer touchable.
    void revealObj(SceneObj* obj);
    // Neither touchable nor shown.
    void retireObj(SceneObj* obj);

    // ---- Arrivals by scene (Stage19Arrivals.cpp); each is true when it
    // knows the object.
    bool arriveInScene1(SceneObj* object);
    bool arriveInScene2(SceneObj* object);
    bool arriveInScene3(SceneObj* object);
    bool arriveInScene4(SceneObj* object);
    bool arriveInScene5(SceneObj* object);
    void rideScene4Lift(int lift, ElevatorState state, const char* up, const char* down);
    void rideAlienLift3();
    void arriveAtChargePoint(SceneObj* object);
    void pressRedButton(SceneObj* object);
    void shootFlower();
    void killChomper();
    // Runs the door's opening, then its steps at 0.8, 2 and 2.8 s.
    void enterDoor(const char* opening, const char* door, const std::function<void()>& atTwo,
                   const std::function<void()>& atTwoPointEight);

    // ---- The potion jars (Stage19Potions.cpp).
    PotionNode* jar(int number) const;
    // 1 to 3 for the three jars, 0 for none.
    int jarNumber(const PotionNode* node) const;
    void selectJar(PotionNode* node);
    std::string mixColour() const;
    void pour();
    void colourBigJar(const std::string& mix);
    // The bubbles over the big jar for 3 s from now, with their looped sound.
    void startBubbles();
    void colourJar(int number, const std::string& mix);

    // ---- Frame events by concern (Stage19Events.cpp); each is true when
    // it knows the event.
    bool onAlienEvent(const std::string& event);
    bool onHallEvent(const std::string& event);
    bool onPotionRoomEvent(const std::string& event);
    bool onFlightEvent(const std::string& event);
    bool onLiftEvent(const std::string& event);
    bool onLiftEnd(const std::string& event);

    int m_touchSpace = 0;
    int m_inflationCount = 0;
    // Kept while the stage holds it as a child; the stage's reference
    // counting owns it.
    S19PCBUI* m_pcbUI = nullptr;
    engine::Node* m_potionMarker = nullptr;
    std::unique_ptr<PotionNode> m_potionNode1;
    std::unique_ptr<PotionNode> m_potionNode2;
    std::unique_ptr<PotionNode> m_potionNode3;
    PotionNode* m_curPotionNode = nullptr;
    std::string m_bigJarColour;
    ElevatorState m_lift1State = ElevatorStop3;
    ElevatorState m_lift2State = ElevatorStop1;
    ElevatorState m_lift5State = ElevatorStop3;
    ElevatorState m_lift4State = ElevatorStop3;
    ElevatorState m_lift6State = ElevatorStop3;
    int m_scene4Lift = NO_SCENE4_LIFT;
    int m_alienStandSide = ALIEN_NOT_STANDING;
    int m_liftLoopSoundId = -1;
    // The big jar's bubbling, looped while its particles show.
    int m_bubbleSoundId = -1;
};
