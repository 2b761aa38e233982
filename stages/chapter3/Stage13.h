#pragma once

#include "stage/Stage.h"

#include <cstdint>
#include <string>

// Stage 13: the butcher's house.
//
// Scene 1 is the shop. Downstairs (space 10) the butcher stands at his
// counter by the hanging meat, his wife cooks at the stove and a dog guards
// the back door; upstairs (space 11), behind a curtain, lie a rod and a
// rubber duck. Whoever of them sees the hero downstairs at the wrong moment
// runs at him: the cooking woman when he passes the stove, the woman the dog
// calls when he passes the dog, anyone while the butcher scolds her or while
// the two walk back, and once the dog has its meat the butcher when he comes
// near the counter, unless he is disguised. The duck thrown at the butcher
// squeaks like the door bell: the woman goes to the door, the butcher follows
// to scold her, and the meat can be fished from upstairs for the dog.
//
// Scene 2 is the back house: a man asleep, a boy reading by his dog, a
// parrot, a statue, a cabinet and a shelf, the flip book (S13BookUI) that
// tells the code of the safe (S13SafetyBoxUI), and behind a locked door the
// wardrobe with a costume. The hero lures the boy away with three candies
// thrown from the shelf, glues the parrot's beak with glued rice, opens the
// safe for the key, and takes the costume; then he walks out of the shop's
// front door ("ToEnd"), which wins the stage. A chase that reaches him, or
// the man woken by the parrot, loses it.
class Stage13 : public Stage {
public:
    // The door the hero is walking through.
    enum class NextInDoor : int32_t { DOOR_DOWN = 0, DOOR_UP = 1 };
    // The prop use that waits for the hero at its standing point.
    enum class UseSpecialProp : int32_t {
        NONE = 0,
        DUCK_AT_BUTCHER = 1,
        ROD_AT_MEAT = 2,
        ROD_TOO_EARLY = 3,
        MEAT_TO_DOG = 4,
    };

    static Stage13* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;

    // The safe's result: the right code opens it and frees the key.
    void doSatetyBoxSuccess();

    // The flip book's page, kept across openings: 1 to 3 the next touch
    // turns a page, 4 the last page with the small tips, 5 the tips read.
    int getBookPage() const { return m_bookPage; }
    void setBookPage(int page) { m_bookPage = page; }

protected:
    Stage13() = default;

    // Stage13Arrivals.cpp.
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;

    // Stage13Events.cpp.
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;

    // The watch of the people, every frame.
    void step(float dt) override;

private:
    // The hero's spaces that the stage names.
    static constexpr int SPACE_DOWNSTAIRS = 10;
    static constexpr int SPACE_UPSTAIRS = 11;
    static constexpr int SPACE_GROUND = 20;
    static constexpr int SPACE_CABINET_TOP = 24;
    static constexpr int SPACE_SHELF = 25;
    // In front of everything in the hero's scene.
    static constexpr int TOP_Z = 2147482647;
    // Where the woman and the butcher are (m_peopleState).
    static constexpr int32_t WOMAN_COOKING = 1;
    static constexpr int32_t BELL_RUNG = 2;
    static constexpr int32_t WOMAN_AT_DOOR = 3;
    static constexpr int32_t PEOPLE_WALK_BACK = 4;
    static constexpr int32_t BUTCHER_SCOLDS = 5;
    static constexpr const char* POSE_SURPRISED = "ZarboSurprised";
    static constexpr const char* POSE_FIGHT = "ZarboFight";

    // The people and the props of each scene as the stage starts.
    void initScene1();
    void initScene2();

    // Stage13Watch.cpp: who sees the hero, and the chase.
    void updatActor();
    void secene1Fight();
    void Scene2Fight();
    // The woman the dog's bark calls, by where she is now.
    void womanAnswersBark();
    // The chaser (a node of the scene) runs at the hero; with `surprised`
    // the hero is startled and, once caught, fights (and loses).
    void actorFight(const std::string& chaserNode, const std::string& runTimeline, bool surprised);
    // The butcher scolds the woman, and she apologises: both run at once.
    void scoldersFight();
    void doPeoplesBack();

    // The doors between downstairs and upstairs: the hero walks into one and
    // comes out of the other.
    void inDoor(NextInDoor door);
    void outDoor();
    // The hero hides while `id` plays his action: as a new node beside him,
    // or run on its own node of the scene.
    void doActorAction(const std::string& id, bool asNewNode);
    // The hero back on show at the node, in front of everything.
    void reshowActor(int space, float scaleX, const std::string& nodeName);

    // The special prop uses of scene 1: prepared by the touch, carried out
    // at the standing point.
    void toUseSpecialProp(SceneObj* obj, const std::string& point, UseSpecialProp kind);
    void doUseSpecialProp();

    // Stage13Arrivals.cpp: the longer arrivals.
    void arriveAtRice();
    void arriveAtCurtain();
    void arriveAtToSecond();
    void arriveAtLThrowPoint();
    void arriveAtWardrobe();
    void arriveAtParrot();
    void arriveAtParrotPoint();
    // A touch on the statue: once it is pushed, from above it leads across.
    bool touchStatue(SceneObj* statue, int space);

    // Stage13Events.cpp: the costume is on.
    void changeClothes();
    void deselectCandy();

    void showBookUI();
    void showSafetyBoxUI();

    int heroSpace() const;
    float heroX() const;
    // The markers the watch compares the hero's x with, read once: they
    // never move. A marker the scene files lack reads as NaN, which no
    // comparison passes, so it starts no chase.
    void readMarkers();
    static float markerX(const engine::Node* marker);

    // How many of the rod and the duck were picked up.
    int32_t m_rodDuckCount = 0;
    // The rice was taken and not fed to the parrot since.
    bool m_riceTaken = false;
    NextInDoor m_nextInDoor = NextInDoor::DOOR_DOWN;
    UseSpecialProp m_specialUse = UseSpecialProp::NONE;
    // The butcher scolds the woman at the front door.
    bool m_butcherAbusing = false;
    // Where the woman and the butcher are: 1 she cooks, 2 the bell has rung,
    // 3 she opens the door, 4 both walk back, 5 he scolds and she apologises.
    int32_t m_peopleState = WOMAN_COOKING;
    // Candies thrown for the boy.
    int32_t m_candyThrows = 0;
    // The hero's space when the cabinet was last touched.
    int32_t m_cabinetTouchSpace = 0;
    int32_t m_bookPage = 1;

    // Each in its parent's coordinates, a frame the hero's parent shares.
    float m_lFightPoint1X = 0;
    float m_lFightPoint2X = 0;
    float m_useMeatPointX = 0;
    float m_fightPoint2X = 0;
};
