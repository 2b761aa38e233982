#pragma once

#include "stage/DialogOpener.h"
#include "stage/ElevatorState.h"
#include "stage/RetainedPtr.h"
#include "stage/Stage.h"

#include "engine/nodes/ParticleSystem.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace engine {
class Node;
struct Color3B;
} // namespace engine

// Stage 9: the sun and moon temple, the fourth stage of chapter 2.
//
// Scene 1 (the clearing): the hero lies hidden under "ReversZarboBody" and
// is woken by taps in the windows his struggle leaves; the glass set into
// the stone and turned to 10 degrees, once the tree is pushed over, sends
// the sun's beam to the cobweb, whose fire opens the way on. Scenes 2 to 4
// are three rooms built alike, each with a clock point, a sun door, a moon
// door and a middle door; the key wakes the clock of scene 3, and the clock
// dialog opens the moon door (in scene 4) and the sun door (in scene 2).
// Scene 5 (behind the sun doors): the orrery, whose five missing planets
// come from the box (the tile board), the fire basket and the floors; the
// ninth light opens the moon wall (Stage9Orrery.cpp). Scene 6 (behind the
// moon doors): the balanced lifts, the organ and its balls, and the light
// button that opens the middle doors (Stage9Lifts.cpp). A middle door, once
// open, ends the stage. Nothing kills the hero.
//
// Arrivals, props and frame events dispatch by id in Stage9Hooks.cpp;
// scene 1 and the moves between scenes are in Stage9Scene1.cpp.
class Stage9 : public Stage {
public:
    // The five movable planets, in the order a put tests them.
    enum Planet { JUPITER = 0, SATURN, VENUS, EARTH, MARS, PLANET_COUNT };
    // The orbit number of a free orbit (2 to 6).
    using PlanetPropInstallAt = int;
    static constexpr int FIRST_FREE_ORBIT = 2;
    static constexpr int LAST_FREE_ORBIT = 6;
    static constexpr int ORBIT_COUNT = 8;

    static Stage9* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;
    // The base's entry, then the hero out of sight in space 100 while the
    // wake-up timeline plays him.
    void onEnter() override;

    // Whether the node's rotation stands at `angle` within `tolerance`
    // degrees, both taken as whole degrees modulo 360.
    static bool isRotateByAngle(engine::Node* node, float angle, int tolerance);

    // The clock: which doors it opened (0 to 4); the clock dialog reads it
    // and stores its result here before calling doClockSuccessCallBack.
    int getClockState() const { return m_clockState; }
    void setClockState(int state) { m_clockState = state; }
    // Opens the clock dialog unless one is open or both doors are.
    void doOpenClockUI();
    // The door the new clock setting opens, seen from the stage.
    void doClockSuccessCallBack();

    // The tile board of the box and its result.
    void show2048UI();
    void doSuccess2048CallBack(bool won);

    // The moon dialog's success: the first ball rolls 1 s later.
    void doMoonUISuccess();

    // A planet stands on free orbit k (2 to 6); false for any other k.
    bool isOrbitTaken(int orbit) const;
    // The orrery's lights after planet n (1 to 8) turned or left.
    void doPlanetLight(int planet);
    // True once every planet is right: the orrery closes for good.
    bool checkPlanetAllRihgt();

protected:
    Stage9() = default;

    void step(float dt) override;
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    // Nothing calls it: the stage cannot fail and a restart reloads it.
    void resetSceneCallback() override;

    // Spaces of the scene-object table that the rules name.
    static constexpr int SPACE_HIDDEN = 100;
    static constexpr int SPACE_CLEARING = 10;
    static constexpr int SPACE_LEDGE = 12;
    static constexpr int SPACE_ORRERY = 50;
    static constexpr int SPACE_TOP_FLOOR = 52;
    static constexpr int SPACE_LIFT_HALL = 60;
    // In front of everything of its scene.
    static constexpr int HERO_FRONT_Z = 2147482647;

    // ---- Set-up (Stage9.cpp).
    void initScene1();
    void initScene5();
    void initScene6();

    // ---- Scene 1 and the moves between scenes (Stage9Scene1.cpp).
    // A tap on the sleeping hero.
    void doReverseZarbo();
    // The wake-up game's frame events; true when `event` was one.
    bool wakeUpEvent(const std::string& event);
    // The glass turned by `degrees`; the beam lights at 10 degrees.
    void doStoneGlassRotate(float degrees);
    // The glass stands at 10 degrees and the tree is down: the beam.
    void lightWhenGlassRight(float rotation);
    void doLightIn();
    void addFireParticle();
    // The tree pushed over ("ZarboLeafDownEndCallBack").
    void doLeafDownEnd();
    // The end of the sideways walk in scene 1: through a hole.
    void doActorOutDoor();
    void toScene1(int from);
    void toScene2();
    void toScene3();
    void toScene4();
    // Scene 2, 3 or 4 on show, the slab of each door whose step is done
    // (first) hidden (second).
    void enterRoom(int scene, std::initializer_list<std::pair<const char*, const char*>> openDoors);
    void doSuccess();

    // ---- The clock doors, the box, the fire basket and the orrery
    // (Stage9Orrery.cpp).
    // Arrivals and events of the orrery's room; true when handled.
    bool orreryArrival(const std::string& id);
    bool orreryEvent(const std::string& event);
    void planetPickedUp(const std::string& propId);
    void doStonePropUse();
    bool doInstallProp(const std::string& planetObject, PlanetPropInstallAt orbit, const std::string& circleObject);
    void getInstallProp(Planet planet);
    void setPropNotInstall(int orbit);
    void updatePlanetObj();
    // Planet n (1 to 8) stands on its own orbit at its target angle.
    bool isPlanetAngleRight(int planet) const;
    bool isPlanetAllAngleRight() const;
    void doSunDoorOpenEnd();
    void doMoonDoorOpenEnd();

    // ---- Scene 6: the lifts, the organ and the balls (Stage9Lifts.cpp).
    // Arrivals and events of the lift hall; true when handled.
    bool liftArrival(SceneObj* object);
    bool liftEvent(const std::string& event);
    // In a cabin touch is off while it travels and while the hero leaves it.
    void updateLiftTouch();
    // The hero presses a button.
    void pressButton();
    // One command to a lift: its chain, then one stop toward `target`.
    void doElevatorAction(ElevatorState current, ElevatorState target, bool left);
    // New targets from the ball counts, then a command to each lift.
    void doElevatorChgPost();
    // The command of a rebalancing: a travelling lift only plays its chain.
    void commandLift(bool left);
    void setTeleproterEnable(bool on, bool entries, bool exits);
    // Only a lift at rest at stop 1 or 3 can be boarded or left.
    void setScene6Teleporter();
    void zraboToElevator(bool left, int space);
    // The hero into `parent` (the hall for none) at `position`, in `space`.
    void chgZarboParent(engine::Node* parent, int space, int z, const engine::Vec2& position);
    // `active` touchable and lit, `inactive` dark; the switch set to the left
    // when `toLeft`.
    void setOrganTouch(SceneObj* active, SceneObj* inactive, bool toLeft);
    void doOrganEnd();
    void setNodeColor(const std::string& name, const engine::Color3B& color);
    void newBallTimeLine(const std::string& timeline, bool unused);
    void doBallRunEndActions(bool last, bool left, int ball);
    void doNextAction(bool boom);
    void doRunBallTimeLine(bool unused);
    void doBoomBallTimeLine();
    void setElevatorBallVisible(bool left, int ball, bool visible);
    // Scene `in` on show in place of `out`; the hero and the scene numbers stay.
    void S9chgScene(int out, int in);

    bool m_orbitTaken[LAST_FREE_ORBIT - FIRST_FREE_ORBIT + 1] = {};
    // 0 gave up, 1 little, 2 middle, 3 big.
    int m_wakeLevel = 0;
    // Wake-up rounds played without a tap.
    int m_wakeMisses = 0;
    int m_clockState = 0;
    // Where "Scene1ToNext" leads: 1 or 3 scene 3, 2 scene 2, 4 scene 4.
    int m_returnScene = 0;
    // The hero's space at the last touch on a staircase.
    int m_touchSpace = 0;
    // First pick-ups of Jupiter and Saturn.
    int m_twoBallPicks = 0;
    // Orrery lights lit in a row from planet 1.
    int m_litCount = 0;
    // 0 never held, 1 held, 2 on a wrong orbit, 3 on its right orbit.
    int m_planetState[PLANET_COUNT] = {};
    int m_planetOrbit[PLANET_COUNT] = {};
    ElevatorState m_leftStop = ElevatorStop2;
    ElevatorState m_rightStop = ElevatorStop2;
    // 0 (no stop) until the first rebalancing.
    ElevatorState m_leftTarget = static_cast<ElevatorState>(0);
    ElevatorState m_rightTarget = static_cast<ElevatorState>(0);
    bool m_organAtLeft = false;
    bool m_organToLeft = false;
    int m_leftBalls = 0;
    int m_rightBalls = 0;
    bool m_leftMoving = false;
    bool m_rightMoving = false;
    // The hero has reached a lift's exit teleporter, not yet its path point.
    bool m_leavingLift = false;
    // The fire burning the cobweb, until its "FireEndCallBack".
    RetainedPtr<engine::ParticleSystem> m_cobwebFire;
    // The fire in the basket, for the second before Mars shows.
    RetainedPtr<engine::ParticleSystem> m_basketFire;

    // ---- Helpers (Stage9.cpp).
    // A node of that name (a dialog the stage named) lies anywhere below it.
    bool isDialogOpen(const std::string& name);
    // A new dialog of class T over the stage at the default z-order, named
    // `name` unless empty; none when its init fails.
    template <typename T>
    void openDialog(const std::string& name)
    {
        T* dialog = ::openDialog<T>(this, DIALOG_Z_DEFAULT, this);
        if (dialog != nullptr && !name.empty())
            dialog->setName(name);
    }
    // Takes the particle system off the screen and lets it go.
    static void removeParticle(RetainedPtr<engine::ParticleSystem>& particle);
    bool isStepDone(const std::string& name) const { return m_stepMgr.isDone(name); }
};
