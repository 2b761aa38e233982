#pragma once

#include "stage/Stage.h"

#include <string>

// Stage 23: the building with the cars, the code doors and the patrol, the
// third stage of chapter 5.
//
// Scene 1 (Stage23Building.cpp), a building of four floors joined by stairs
// (spaces 10 to 19, and 121 on the pushed box): the hero pushes the box to
// reach the gun's barrel, charges the gun and the battery on the charger
// board, shoots the first door open, fits the battery and the wheels to the
// car, which breaks the second door, opens the third and the fourth door
// with their codes (S23InputPasswordUI) and lays the stair on the rubbish.
// Scene 2 (Stage23Hulk.cpp, spaces 20 to 22): three talks with the Hulk earn
// a pipe, have him pull the second car out of the way and strike the outlet
// open; the patrol of space 22 fights the hero when it sees him before it
// is knocked out, which is the stage's only failure. Scene 3
// (Stage23Light.cpp, spaces 30 and 31): the portals, the tool, the cup
// filled at the fountain, PullOne's move of the transmitter, the light lit
// with the full cup, which saves the captain, and the exit "End", whose
// "SuccessNode" wins the stage.
class Stage23 : public Stage {
public:
    static constexpr int DOOR_YELLOW = 3;
    static constexpr int DOOR_BLUE = 4;
    // The z-order of the code dialog, over the scenes and the heads-up layer,
    // and of the hero when he must stand in front of everything.
    static constexpr int TOP_Z_ORDER = 2147482647;

    static Stage23* create(const StageCfg& cfg);

    // The base's set-up, then the patrol's walk and PullOne's worry.
    bool init(const StageCfg& cfg) override;
    // The base's entry (scene 1, the opening text, touch on later), then the
    // three scenes set up.
    void onEnter() override;

    // A new code dialog for door 3 or 4, over everything.
    void showInputPasswordUI(int door);
    // The code dialog's report of the right code: door 3 or 4 opens; any
    // other number changes nothing.
    virtual void completeOpenScene1Door(int door);
    // Particles of `file` just behind the scene-file node `nodeName`, moving
    // with their emitter, gone once they have finished.
    void addScene3Particle(const std::string& file, const std::string& nodeName);

protected:
    Stage23() = default;

    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    // The patrol of space 22 (Stage23Hulk.cpp).
    void step(float dt) override;
    // Nothing calls it: a failure reloads the stage.
    void resetSceneCallback() override;

    void initScene1();
    void initScene2();
    void initScene3();

    // Spaces the stage's rules name.
    static constexpr int SPACE_START = 10;
    static constexpr int SPACE_FLOOR2_LEFT = 12;
    static constexpr int SPACE_FLOOR2_MIDDLE = 13;
    static constexpr int SPACE_FLOOR2_RIGHT = 14;
    static constexpr int SPACE_FLOOR4_LEFT = 17;
    static constexpr int SPACE_FLOOR4_RIGHT = 18;
    static constexpr int SPACE_FLOOR4_TOP = 19;
    static constexpr int SPACE_HULK_GROUND = 20;
    static constexpr int SPACE_LEDGE = 21;
    static constexpr int SPACE_PATROL = 22;
    static constexpr int SPACE_BELOW = 30;
    static constexpr int SPACE_ABOVE = 31;

    // The hero's space when a stair, "StairIn2" or "CarIn2" was touched.
    int m_lastTouchSpace = 0;
    // The talks with the Hulk, then with PullOne.
    int m_talkNums = 0;
    // The patrol is knocked out: it watches no more.
    bool m_isPatrolDown = false;
    // The looping electricity sound of the lit light; -1 while none plays.
    int m_electricSoundId = 0;

private:
    // Each scene's rows of the three hooks; true when the id or the event is
    // one of that scene's.
    bool arriveInBuilding(SceneObj* object);
    bool useInBuilding(const std::string& propId);
    bool eventInBuilding(const std::string& event);
    bool arriveInHulkScene(SceneObj* object);
    bool useInHulkScene(const std::string& propId);
    bool eventInHulkScene(const std::string& event);
    bool arriveInPortalScene(SceneObj* object);
    bool useInPortalScene(const std::string& propId);
    bool eventInPortalScene(const std::string& event);
    // Scene 1's arrivals with more than one line (Stage23Building.cpp).
    void arriveAtChargerBoard();
    // The prop `empty` on the board for a while, then `full` in the bar.
    void charge(const std::string& empty, const std::string& nodeName, const std::string& full);
    void arriveAtShootingPoint();
    void arriveAtRightStairOfFloor3();
    void arriveAtCar();
    // A closed door's teleporter: its text, while its flag is off.
    void arriveAtTeleporter(SceneObj* object, const std::string& textId);

    // Scene 2's (Stage23Hulk.cpp).
    void arriveAtCarOfScene2();
    void hulkAnswers();
    // Whether the patrol at `patrol`, facing by `patrolScaleX`, sees the hero
    // at `hero` (both in the patrol's parent's space).
    bool patrolSees(const engine::Vec2& patrol, float patrolScaleX, const engine::Vec2& hero) const;
    // The patrol runs from `from` at the hero at `to` and fights him.
    void patrolCatches(engine::Node* patrol, const engine::Vec2& from, const engine::Vec2& to);

    // Scene 3's (Stage23Light.cpp).
    void arriveAtLight();
    void arriveAtSuccess();
    // Out of a portal at the named node of hall `space`, on to its post.
    void flyIn(int space, const std::string& nodeName, const std::string& postId);

    // The hero talks: one talk more, facing left, "ZarboSpeak" playing.
    void talk();
    bool isTeleporterOn(const std::string& id) const;
    // The hero re-shown in front of everything at the named node.
    void reshowHero(int space, float scaleX, const std::string& nodeName);
};
