#pragma once

#include "stage/ElevatorState.h"
#include "stage/Stage.h"

#include <string>

namespace engine {
class Node;
} // namespace engine

class S20PipeUI;

// Stage 20: the aliens' landing field and their spaceship, six scenes.
//
// Scene 1: a patrolling alien over a trapdoor (dropped through it, or he
// shoots the hero at the top of the first ladder), the ladders, the hook on
// its rail across the gap, the ship's computer that lands the ship, its
// card door. Scene 2: the alien on his lift (he shoots the hero unless he
// hides), the crawl passage under his watch (he charges the hero there),
// the TV, the tuning machine, the time machine, the keyboard, the wardrobe.
// Scenes 3 to 6: the ship's decks with their lifts, the one-stroke boards,
// the printer, the piano, the engine room, the steam pipes and the route.
//
// The set-up runs when the stage enters the running scene, after the
// base's (the base's init is kept). Arrivals and touches are in
// Stage20Arrivals.cpp, the props in Stage20Props.cpp, the frame events in
// Stage20Events.cpp, the dialogs' results in Stage20Results.cpp.
class Stage20 : public Stage {
public:
    // No planet chosen on the star chart; the one the route needs.
    static constexpr int NO_PLANET = 1000;
    static constexpr int RIGHT_PLANET = 0;
    // No steam loop playing.
    static constexpr unsigned int NO_SOUND = static_cast<unsigned int>(-1);

    static Stage20* create(const StageCfg& cfg);
    ~Stage20() override;

    // The base's entry, then the stage's set-up.
    void onEnter() override;

    // ---- The steam and the aliens (Stage20.cpp).

    // The steam's loop plays exactly while its particles show in scene 6.
    void updateSteamLoopSound();
    // Drops the scene-1 alien through the trapdoor while he stands over it;
    // true when he fell.
    bool checkAlienFall();
    // The scene-1 alien turns and shoots, unless he has fallen.
    void checkAlienShootInS1();
    // The scene-2 alien turns and shoots, unless the hero hides in space 24.
    void checkAlienShootInS2();
    // The bullet from the alien's gun to the hero at 1000 units a second;
    // the failure 1 s after the hit.
    void alienShootInS1();
    void alienShootInS2();
    // The scene-2 alien runs at the hero; the fight ends the stage.
    void alienFightInS2();

    // ---- Lifts and dialogs (Stage20Arrivals.cpp, Stage20.cpp).

    // A lift ride: the timeline runs 5/6 s later and hides the hero; its end
    // event calls elevatorEndAction.
    void doElevatorAction(const std::string& timeline);
    // The end of a ride in the current scene: the lift's state and space,
    // the hero shown in its cabin below the railing, touch on. Nothing in a
    // scene without a lift.
    void elevatorEndAction(ElevatorState state, int space, int scaleX);

    // Each added to the stage at the default z-order; nothing is added when
    // its init fails.
    void showComputerUI();
    void showPaperUI();
    void showKeyboardUI();
    void showCoordinateUI();
    void showClockUI();
    void showMazeUI(bool first);
    // Made once and kept while hidden; every call shows it again.
    void showPipeUI();
    void showPrinterUI();
    void showPianoUI();
    void showNavigationUI();
    void showElementUI();
    void showThreePuzzleUI(int variant);

    // ---- The dialogs' results (Stage20Results.cpp).

    void coordinateCompleted();
    void computerCompleted();
    void keyboardCompleted();
    void clockCompleted();
    void pianoCompleted();
    // A failure plays "error.mp3" and opens the same board again.
    void threePuzzleCompleted(int variant, bool solved);
    // A failure opens the maze again at once.
    void mazeCompleted(bool solved);
    // The steam in scene 6 follows pipe 3 until the broken pipe is welded.
    void pipe3StateChged(bool steamOn);
    // The printer's pages, 1 to 4 round.
    void printerLeftClick();
    void printerRightClick();
    // Prints with the camera in the printer; else says it lacks one.
    void printerOKClick();
    // Slides page `from` out and page `to` in, towards the left or right.
    void movePlanet(int from, int to, bool left);

    // ---- What the dialogs read and write.

    int getWrenchCount() const { return m_wrenchCount; }
    void setAllPipesOn(bool on) { m_allPipesOn = on; }
    int getSelectPlanetNums() const { return m_selectPlanetNums; }
    // The star chart's choice: the route is set, right for planet 0 alone.
    void setSelectPlanetNums(int planet);

protected:
    Stage20() = default;

    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    // Stage 20 has no per-frame logic of its own.
    void step(float dt) override;

private:
    // ---- Set-up.
    void setUpScenes();

    // ---- The hero and the aliens.
    // Stops the hero and has him stare: the start of an alien's attack.
    void freezeHero(const std::string& animation);
    // The alien node turns to the hero and stops his patrol.
    engine::Node* haltAlien(const std::string& name);
    void alienShoot(const std::string& alienName);

    // ---- Arrivals by concern (Stage20Arrivals.cpp); each is true when it
    // knows the object.
    bool arriveOnTheField(SceneObj* object);
    bool arriveInTheBase(SceneObj* object);
    bool arriveInTheShip(SceneObj* object);
    bool arriveAtALift(SceneObj* object);
    void arriveAtJumpPoint(float scaleX);
    void crawlPassage(const std::string& id);
    void arriveAtBatteryDock(SceneObj* object, const std::string& fillNode, bool hideBubble);
    void startShip();

    // ---- Frame events by concern (Stage20Events.cpp); each is true when
    // it knows the event.
    bool onFieldEvent(const std::string& event);
    bool onHookEvent(const std::string& event);
    bool onLiftEvent(const std::string& event);
    bool onShipEvent(const std::string& event);
    void openHoldWindow(int space);
    void closeHoldWindow(const std::string& ride);

    // ---- Props (Stage20Props.cpp).
    void useWrench();

    int m_touchSpace = 0;
    bool m_alienOverTrap = false;
    bool m_hookHoldOpen = false;
    bool m_hookJumpCommitted = false;
    bool m_hookMoving = false;
    int m_wrenchCount = 0;
    bool m_allPipesOn = true;
    bool m_clockDone = false;
    int m_printerPage = 1;
    int m_selectPlanetNums = NO_PLANET;
    unsigned int m_steamSoundId = NO_SOUND;
    // Kept while the stage holds it as a child; the stage's reference
    // counting owns it.
    S20PipeUI* m_pipeUI = nullptr;
    ElevatorState m_spaceshipLift1State = ElevatorStop1;
    ElevatorState m_alienLiftState = ElevatorStop3;
};
