#pragma once

#include "stage/DialogOpener.h"
#include "stage/Stage.h"

#include <string>

// Stage 10: the temple of the sun, the last stage of chapter 2.
//
// Scene 1 (the hall): the hero starts in the small room behind the stone
// door (space 10). The pots hung on the chain, the large one last, raise
// the door and join the room to the hall (space 11), whose door switch
// opens the chase of the sun and the moon (S10CatchUI); its win opens the
// door to scene 2 (the garden). There the two glasses measure water
// (S10WaterUI): 4 litres grow the sun flower, 3 the bean. The wall
// painting of the hall (S10SwapUI) brings out a broken mirror; the statue
// with the cane in the garden asks three questions (S10QuestionUI), and
// three wrong answers make it strike the floor: a statue rises in the hall
// and a piece of mirror falls into the garden. Mended, the mirror leads to
// scene 3 (the rail room) and back. The statue of the hall, pushed onto
// the switch plate, keeps the stairs up to the galleries (spaces 12 to 14)
// and their three marks, which slide the hall's roof away: the sun shines
// on the flower, which turns and becomes the bridge to the sun wall of the
// garden (space 24). Its button opens the wall for the ring; the ring on
// the big sun opens the sun ring (S10SunCircleUI), whose solving drops the
// small sun.
//
// In the rail room the small sun opens the door of the hall to scene 4
// (the crypt) and shows the wall code up on the hall's ledge; the
// left-right lock (S10ArrowUI) brings the platform, which runs on rails
// between eight stations (Stage10Rail.cpp) once its stick, pulled from the
// gear, is fitted. The wall code (S10MoseInputUI, read from S10MoseZoomUI)
// raises the bridge to the bone; the bone brings down the bricks at
// station H, and the bricks on the lift of the crypt take the hero down.
// Below, the coffin hides the spring of the woodpecker (S10SpringUI), whose
// song gives the tune of the goblets (S10MusicUI); the tune calls the
// monkey, whose rope leads up to the chest. The chest takes the hero
// through the final door, and the end of that animation wins the stage.
// The stage has no failure.
class Stage10 : public Stage {
public:
    // Spaces of the scene-object table that the stage tests or sets.
    static constexpr int START_ROOM_SPACE = 10;
    static constexpr int HALL_SPACE = 11;
    static constexpr int LEDGE_SPACE = 14;
    static constexpr int BONE_SPACE = 15;
    static constexpr int UPPER_FLOOR_SPACE = 40;
    static constexpr int LIFT_SPACE = 42;
    static constexpr int CRYPT_SPACE = 43;
    static constexpr int ROPE_TOP_SPACE = 41;
    // The invalid audio id as the stage keeps it.
    static constexpr unsigned int NO_SOUND = 0xFFFFFFFF;

    // A ride of the rail platform: its route timeline and the station it
    // ends at.
    struct Route {
        const char* timeline;
        char arrival;
    };

    // The ride from `at` toward `target`; null when there is none.
    static const Route* routeFor(char at, char target);
    // The hero space of a station; 0 for a name that is none.
    static int stationSpace(char station);

    static Stage10* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;

    // ---- Results of the puzzle dialogs (Stage10.cpp).

    // The chase: won opens the door to the garden; lost changes nothing.
    void catchGameCompleted(bool won);
    // The glasses hold `litres` (3 or 4) of water: the water to take along,
    // unless it is held already or was poured where it belongs.
    void getWater(int litres);
    // The wall painting is solved: the broken mirror comes out.
    void swapCompleted();
    // The statue's answer so far: `wrong` and `right` answers given, and
    // whether the last one was right.
    void questionResult(int wrong, int right, bool lastRight);
    // The left-right lock is open: the platform comes to station F.
    void arrowCompleted();
    // The sun ring is solved: the big sun rises.
    void sunCircleCompleted();
    // The wall code: right raises the bridge on the ledge; wrong is said.
    void moseCodeCompleted(bool right);
    // The goblets' tune is played: the monkey lets the rope down.
    void musicCompleted();

protected:
    Stage10() = default;

    // Every frame: the stairs follow the switch plate.
    void step(float dt) override;

    // Touches and arrivals (Stage10Arrivals.cpp).
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;

    // Props and frame events (Stage10Events.cpp).
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;

    // ---- Arrivals (Stage10Arrivals.cpp).

    // The chain: the pot hanging on it comes off into the inventory.
    void pickPot();
    // The chain: the selected pot is hung on it (the large one finishes it).
    void usePot();
    void showCatchUI();
    // Into the garden, the hero just behind its sunshine, its water heard.
    void toScene2();
    void showSunUI();
    // The clockwork, wound only with the spring fitted.
    void showSpringUI();
    // A mark pressed and lit; the last of the three slides the roof away.
    void activeMark(const std::string& timeline, const std::string& step, SceneObj* obj);
    bool isAllMarkActivated() const;
    // The hero pushes the statue onto the switch plate, the stairs rise for
    // good and the arrows show on the wall.
    void pushStatue();
    // The switches of the rail room and the stick, pressed by the hero.
    void arriveAtRailButton(SceneObj* obj);
    // The doors and the mirror between the scenes.
    void arriveAtPassage(SceneObj* obj);
    // The ladders and the bean, walked on straight from where the touch
    // was made.
    void arriveAtClimb(SceneObj* obj);
    // The gear stick: pulled right, left, broken, then it comes off.
    void pullStick();
    // A brick: the bone brings both down; then they are taken.
    void arriveAtBrick();

    // In scene 1 and on the hall's floor, the stairs rise while the hero
    // stands strictly between the plate's two marks and sink again when he
    // leaves, until the statue holds the plate down.
    void updateStairs();

    // ---- The rail platform (Stage10Rail.cpp).

    // The A/B switch ("CBT").
    void touchCBT();
    // The D/E switch ("ABT"); it never changes the target.
    void touchABT();
    // The G/H switch ("BBT_R"): it trades G and H, and the statue's arm
    // points along.
    void touchBRightBT();
    // The switch of station C ("BBT_L"): G or H, D or E, C and F in turn.
    void touchBLeftBT();
    // The stick is pushed: the ride for the station and the target starts
    // with the hero on the platform; without a route nothing starts.
    void activePlatform();
    // The ride is over: the hero steps off at the new station.
    void mobileEndCallback();
    // The platform stands in `space`: the hero, the platform and its stick
    // are there; the stick takes touches once it is fitted.
    void setPlatformEnabled(int space);

    // A new puzzle dialog over the stage at the default z-order, set up with
    // the stage and `flags`; nothing is added when that fails.
    template <class Dialog, class... Flags>
    void addDialog(Flags... flags)
    {
        openDialog<Dialog>(this, DIALOG_Z_DEFAULT, this, flags...);
    }

    // ---- Helpers (Stage10.cpp).

    bool hasProp(const std::string& id) const;
    // A looped sound into `id`, after stopping the one it held; a stop
    // leaves the id as it was.
    void playLoop(unsigned int& id, const std::string& file);
    void stopLoop(unsigned int id);

    char m_platformAt = 'F';
    char m_platformTarget = 'B';
    // The hero's space at the last touch that selected an object.
    int m_touchSpace = 0;
    // Presses of "BBT_L"; their count modulo 4 picks the rail at C.
    int m_leftSwitchPresses = 0;
    // The D/E switch leads to E; the G/H switch leads to H.
    bool m_railDE = false;
    bool m_railGH = false;
    unsigned int m_pulleySoundId = 0;
    // Pulls of the gear stick so far.
    int m_stickPulls = 0;
    // The prop id of the pot hanging on the chain; "" when none does.
    std::string m_potOnChain;
    bool m_woodpeckerSaid = false;
    bool m_crowSaid = false;
    unsigned int m_waterSoundId = NO_SOUND;
    // "StairUp" ran and "StairDown" has not followed.
    bool m_stairsUp = false;
};
