#pragma once

#include "stage/ElevatorState.h"
#include "stage/Stage.h"

#include <string>

namespace engine {
class FiniteTimeAction;
class Node;
} // namespace engine

// Stage 15: the sunken castle, the last stage of chapter 3 and the largest
// of the game.
//
// Scene 1, the flooded first room: the hero swims until the beam device's
// mirror puzzle drains it; then the desk, the safe, the wall, the ladder, the
// king's painting and the stone desk lead on to the hub. Scene 2, the hub:
// doors to the rooms 3 to 7, the keyhole of door 4, the hook's rail and the
// final door with four locks, one won in each of the rooms 3 to 6
// (Stage15Stairs.cpp, Stage15Botany.cpp, Stage15Foundry.cpp,
// Stage15Plate.cpp). Scene 7, behind the final door, ends the stage (the
// ending text, then the success layer); the stage has no failure.
//
// Each room's arrivals and frame events are in its own file (Stage15Hall.cpp
// for scenes 1 and 2, Stage15LastRoom.cpp for scene 7), the scene moves and
// machines in Stage15Machines.cpp, props in Stage15Props.cpp, the dialogs'
// openers and results in Stage15Dialogs.cpp. The dialogs read and write the
// public fields below.
class Stage15 : public Stage {
public:
    // Where the botany lamp stands on its rail in scene 4.
    enum BotanyLampPost : int {
        LAMP_AT_START = 0,
        LAMP_AT_VINE = 1,
        LAMP_AT_NOTHING = 2,
        LAMP_AT_FLOWER = 3,
    };

    static Stage15* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;
    // The base's entry, then the touch off until the crystal comes 2 s later.
    void onEnter() override;

    // ---- Reported by the dialogs.

    // The keyhole dialog after every release: the plate of door 4's
    // keyhole shows whether its three locks stand right.
    void setIsKeyHoleRight(bool right);
    void doSuccessReflectUI();
    void doSuceessKingUI();
    void doScucessScence3DoorUI();
    void doSucessElectricBoxUI();
    void doSuccessGearBox();
    void doSuccessCodeMachine();
    void doSuccessTelescopeUI();
    void doSuccessCalculatorUI();
    void doSuccessWireMachineUI();
    void doSuccessNumbersRoundUI();
    void doSuccessMoseComputerUI();
    void doSuccessThreeArrowUI();

    // ---- The dialogs' openers: "ui_open.mp3", then the dialog over the
    // stage at the default z-order (nothing when it cannot be set up).

    void showReflectionUI();
    void showKingPaintUI();
    void showStoneDeskUI();
    void showScence3DoorSwitchUI();
    void showElectricBoxUI();
    void showGearBoxUI();
    void showKeyHoleUI();
    void showMicroscopeUI();
    void showCodeMachineUI();
    void showMouldUI();
    void showStarLocationUI();
    void showTelescopeUI();
    void showCalculatorUI();
    void showWireMachineUI();
    void showNumbersRoundUI();
    void showMoseComputerUI();
    void showThreeArrowUI();

    // ---- Scene moves: the scene, then the hero just behind a piece of it.

    void chgToScene1();
    void chgToScene2();
    void chgToScene4();
    void chgToScene6();
    void chgToScene7();
    // Shows layer `to` in place of layer `from`; the hero and the scene
    // numbers stay (the hub is shown while a lock of its final door opens).
    void S15ChgScene(int from, int to);
    // Every object of `space` is walked to with `ani`, and those of type
    // `fromType` become `toType`.
    void chgSpaceType(int space, const std::string& fromType, const std::string& toType, const std::string& ani);

    // ---- Mechanisms.

    // The blinking light of scene 3: the one darkLightIndex names, or none.
    void refreshScene3Light();
    // A lift ride: the button, the hero in the lift, the ride's timeline.
    void doElevatorAction(const std::string& timeline);
    // The hero pushes the botany lamp one post away from him.
    void doPushBotanyLamp();
    void ActorAndBotanyDoMove(BotanyLampPost post);
    // The hero turns `obj` twice round in 2 s, then `followUp` (may be null).
    void doActorRotatAction(SceneObj* obj, engine::FiniteTimeAction* followUp);
    // The hero boards the flying iron plate of scene 6, or leaves it, into
    // `space`.
    void actorUpIronPlate(int space);
    void actorDownIronPlate(int space);

    // ---- State the dialogs and the rooms share; zero until init sets the
    // stage up.

    bool isCrystalInserted = false;
    bool isGlassInserted = false;
    bool isCrownPlaced = false;
    bool isSceptrePlaced = false;
    bool isCrystalPlaced = false;
    int wallHitCount = 0;
    // The hero's space when a climbing object was touched.
    int touchStartSpace = 0;
    bool isSafeboxDoorDown = false;
    // Which of the lights "DarkLight1" to 3 blinks; 0 for none.
    int darkLightIndex = 0;
    // The ladder and the two stone stairs of scene 3 are out.
    bool stairOpen[3] = {false, false, false};
    bool isToolboxOpen = false;
    bool isKeyHoleRight = false;
    // The keyhole's three locks, in degrees; the telescope's rings start at
    // the first two.
    float keyHoleAngles[3] = {0, 0, 0};
    ElevatorState lift4State{};
    // 0 resting low (it can be caught), 1 flying, 2 resting high.
    int ladybugState = 0;
    BotanyLampPost botanyLampPost = LAMP_AT_START;
    int waterDropCount = 0;
    ElevatorState lift5State{};
    bool isMouldOut = false;
    bool isMaterialFull = false;
    // 1 navy sword, 2 katana, 3 big sword, 0 none.
    int mouldShape = 0;
    int mouldPanelPos[3] = {0, 0, 0};
    // The looping effect the stage plays (treadmill engine, sliding hook).
    int loopSoundId = 0;
    bool isPressureSwitchArmed = false;
    ElevatorState lift7State{};
    bool isLadybugInMicroscope = false;

protected:
    Stage15() = default;

    void step(float dt) override;
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    void completedDialogueCallback() override;

    void initScene1();
    void initScene2();
    void initScene3();
    void initScene4();
    void initScene5();
    void initScene6();

    // The ladybug of scene 4 flies up while the hero is left of its mark
    // and comes down when he is back at or right of it.
    void updateLadyBug();
    // A piece put on the stone desk; the third opens door 2.
    void doUseStoneDeskProp();

    // Arrivals by room; each is true when it knew the object.
    bool firstRoomArrival(SceneObj* object);
    bool hubArrival(SceneObj* object);
    // The keyhole of door 4: the key with the locks right opens the door.
    void arriveAtKeyhole();
    // The hook on the hub's rail carries the hero across the pit.
    void slideOnTheHook(const std::string& timeline);

    bool stairsRoomArrival(SceneObj* object);
    // The first visit opens the toolbox, the second takes out the gears.
    void arriveAtToolbox(SceneObj* toolbox);
    bool botanyRoomArrival(SceneObj* object);
    // The botany room's kettle, sunflower and oil machine.
    bool waterAndOilArrival(SceneObj* object);
    void catchLadybug();
    bool foundryArrival(SceneObj* object);
    // The foundry's lift runs once it has had the oil.
    void arriveAtFoundryLift(SceneObj* stick);
    void pickSword(const std::string& id);
    // The treadmill counts once the rod is pulled and a navy sword or a
    // katana was cast.
    void markTreadmillUsed();
    // A casting's end: the sword of the mould's shape when the furnace is
    // full, else the treadmill free again; the furnace empty either way.
    void doKnifeAction();
    // Scene 6: the plate and the crank, then the rest of the room.
    bool plateArrival(SceneObj* object);
    bool plateRoomArrival(SceneObj* object);
    // A hero on the plate while it flies is in no space a walk starts from.
    void parkHeroOnPlate();
    // The plate arrived at the floor (61) or the ledge (65): its ways there
    // open, and a carried hero stands in that space.
    void setPlateAt(int space);
    // The plate leaves 61 or 65: its ways there shut, and a hero on it rides.
    void setPlateLeaving(int space);
    // The one-shot puff of "crane.plist" at `pointNode`, just behind `zNode`.
    void addParticle(const std::string& pointNode, const std::string& zNode);
    // Scene 7: the organs, the vine and the lift, then the tank and the door.
    bool lastRoomArrival(SceneObj* object);
    bool tankAndDoorArrival(SceneObj* object);
    void climbTheVine(const std::string& timeline);

    // Frame events by area; each is true when it knew the event.
    bool firstRoomEvent(const std::string& event);
    bool hubEvent(const std::string& event);
    bool stairsEvent(const std::string& event);
    bool liftEvent(const std::string& event);
    bool botanyEvent(const std::string& event);
    bool foundryEvent(const std::string& event);
    bool plateEvent(const std::string& event);
    bool lastRoomEvent(const std::string& event);

    // ---- The stairs of scene 3: stair 1 the ladder, 2 and 3 the stone stairs.

    // A pull moves the two stairs the lit light names.
    void doStairsState();
    // The stair toward its other position (`name` and "In" or "Out"); the
    // wedged ladder stays.
    void doStairsAction(int stair, const std::string& name);
    // A stair's move has ended: its teleporters and touch as `enable` says.
    void setStairTeleportEnable(int stair, bool enable);
    bool isAllStairsOpen() const;
    void endOfStairMove(int stair, bool out);

    // A lift's ride has ended in the scene on show: the lift stands at
    // `state` and the hero in it, in `space`; elsewhere only the touch comes
    // back.
    void elevatorEndAction(ElevatorState state, int space, int unused);

    // The hero into `parent` at `z` and in `space`, at the height of the
    // node of the object `level` when one is named; touch off.
    void moveHeroInto(engine::Node* parent, int z, int space, const std::string& level);

    // ---- Small effects the rooms share; a missing object or node is
    // passed over.

    void setObjVisible(const std::string& id, bool visible);
    bool isTeleportOn(const std::string& id) const;
    // The z-order of the named node (the hero's own when it is missing).
    int zOrderOf(const std::string& nodeName) const;
    bool isStepDone(const std::string& name) const;

    // The z-order that puts the hero in front of everything in his scene.
    static constexpr int TOP_Z = 2147482647;
};
