#pragma once

#include "stage/Stage.h"

#include <string>
#include <vector>

// Stage 25, the game's last stage.
//
// Scene 1: a console of three buttons (S25Scene1ControlUI) moves two of
// the three platforms one position each; with all three at position 3 the
// teleporter "TP10To11" carries the hero across (Stage25Platforms.cpp). A
// lift joins the floors 12 and 13 (Stage25Lifts.cpp); the door "DoorIn1To2"
// leads to scene 2, which has a lift of its own between 22 and 21. Scene 3
// is a main room (space 30) with four colour rooms behind their doors,
// each a scene-file node of its own that stands at its place only while
// its room is open; the rest parked and paused.
//
// Arrivals are in Stage25Arrivals.cpp, frame events in Stage25Events.cpp.
class Stage25 : public Stage {
public:
    // The open part of scene 3: the main room, or one colour room.
    static constexpr int SPACE_MAIN_ROOM = 30;
    static constexpr int SPACE_BLUE_ROOM = 31;
    static constexpr int SPACE_GREEN_ROOM = 32;
    static constexpr int SPACE_RED_ROOM = 33;
    static constexpr int SPACE_VIOLET_ROOM = 34;

    // The names the stage gives its console and its snake game, and finds
    // them again by.
    static constexpr const char* CONSOLE_NAME = "pScene1ControlUI";
    static constexpr const char* SNAKE_NAME = "pRetroSnakerUI";

    static Stage25* create(const StageCfg& cfg);
    ~Stage25() override;

    // The base's entry, then the three scenes set up.
    void onEnter() override;
    // The base's set-up, then the fire's sound.
    bool init(const StageCfg& cfg) override;
    // The base's pause and resume, and the snake game's node with them; a
    // resume in scene 3 parks the closed colour rooms again.
    void pauseCurScene() override;
    void resumeCurScene() override;

    // ---- The dialogs: each opening a new one over the stage.

    // The platforms' console, named "pScene1ControlUI".
    void showScene1Control();
    // A pointer dial, the left one or the right one.
    void showRadioUI(bool left);
    // The snake game, named "pRetroSnakerUI".
    void showRetroSnakerUI();
    // The picture swap puzzle.
    void showScene3PuzzleUI();

    // ---- What the dialogs report.

    // A console button: 0 moves the left and middle platforms, 1 the left
    // and right, 2 the middle and right.
    void doScene1Control(int button);
    // A pointer dial set; the second of the two brings the drill out.
    void completeRadioUI(bool left);
    // The snake game won: the door in front of the space suit opens.
    void completeRetroSnaker();
    // The picture puzzle solved: the hammer comes down.
    void completePuzzle();

protected:
    Stage25() = default;

    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    // The electric field of the violet room.
    void step(float dt) override;
    // Unlocked and every scene set up again.
    void resetSceneCallback() override;

    // Each sets its scene's fields and objects as on entry.
    void initScene1();
    void initScene2();
    void initScene3();

    // ---- The platforms (Stage25Platforms.cpp).

    // The next move of one platform: one position along 1, 2, 3, 2, 1, ...
    void doLPlatformAction();
    void doMPlatformAction();
    void doRPlaftormAction();
    // All three at position 3.
    bool isPlatformComplete() const;
    // One move ended: after both of a press, the console unlocked again,
    // or at the goal the way across opened and the console gone.
    void doPlaformOver();
    // A move's end event sets its platform's level and direction; false
    // when `event` ends no move.
    bool endPlatformMove(const std::string& event);

    // ---- The lifts (Stage25Lifts.cpp).

    // The hero presses the lift's button; the ride starts 0.8333 s later.
    void doElevatorAction(const std::string& timelineId, float scaleX);
    // A ride's end in the current scene: the lift's two objects and the
    // hero take `space`.
    void elevatorEndAction(int space, int scaleX, int zOrder);
    // Every bone of the named skeleton node shows its skin `skinName`.
    void chgActionZarboSkin(const std::string& nodeName, const std::string& skinName);
    // The ride that reaching a lift's standing point starts; false when
    // `obj` is none.
    bool arriveAtLiftStop(const SceneObj& obj);
    // The end of a ride; false when `event` ends none.
    bool endLiftRide(const std::string& event);

    // ---- Scene 3's rooms.

    // Opens room `type` of scene 3 (the main room for 30): its node at its
    // place and running, the other rooms parked and paused; with
    // `moveHero` the hero's space becomes `type`.
    void setScene3SpaceType(int type, bool moveHero);
    // The touchable flag of every object of `space`; switching them on
    // leaves the boss's objects as they are.
    void setSpaceObjTouch(int space, bool flag);

    // ---- The crystals and the laser light (Stage25Colours.cpp).

    // The cut crystal of colour `colour` (0 blue, 1 violet, 2 red, 3 green)
    // set into the next slot of the laser platform; from the fourth on each
    // replaces the crystal of its slot.
    void useScene2Crystal(int colour);
    // The door to scene 3 opens when the slots hold violet, red, blue and
    // green in this order.
    void openScene3Door();
    // The light's colour from the crystals; a colour room left open whose
    // light changed closes a second later.
    void refreshLightType();
    // A cut crystal used on the laser platform: deselected and set; false
    // when `prop` is no cut crystal.
    bool useCutCrystal(const Prop& prop);
    // The laser platform's and the scene 2 door's arrivals; false when
    // `obj` is neither.
    bool arriveInCrystalHall(const SceneObj& obj);

    // ---- The colour rooms of scene 3 (Stage25Rooms.cpp).

    // The view cut to scene 3, where the room of light `oldLightType` closes.
    void otherBackChgDoorScene(int oldLightType);
    // The hero through the door of scene 2 into scene 3, in the room left
    // open.
    void toScene3();
    // The end prop used at a coloured door once the green room's door was
    // touched with it made: the boss comes out. False when not.
    bool isUseEndProp();
    // The arrivals at the door back to scene 2 and at the coloured doors;
    // false when `obj` is none of them.
    bool arriveAtRoomDoor(SceneObj& obj);
    // The doors' and rooms' frame events; false when `event` is none.
    bool endRoomEvent(const std::string& event);

    // ---- The objects of the puzzle chain and their props
    // (Stage25Objects.cpp, Stage25Props.cpp).

    // The crystals as the hero finds them, in the order the cutting desk
    // takes the selected one; each cut one is its id + "CutOver".
    static constexpr const char* UNCUT_CRYSTALS[] = {"BlueCrystal", "VioletCrystal", "RedCrystal", "GreenCrystal"};
    // The hero's touch in his space suit.
    static constexpr const char* ANIM_SPACE_TOUCH = "ZarboSpaceTouch";

    // What reaching one of the chain's objects does; false when `obj` is
    // none of them.
    bool arriveAtChainObject(const SceneObj& obj);
    // A prop of the chain taken into the inventory or used on its target.
    void takeChainProp(const Prop& prop);
    void useChainProp(const Prop& prop);
    // The end of one of the chain's timelines; false when `event` ends none.
    bool endChainTimeline(const std::string& event);
    // The object a prop is used on: the carried item's own when the hero
    // has it, else its row's, for the item made later.
    void setPropTarget(const std::string& propId, const std::string& target);

    // ---- The end (Stage25Boss.cpp): the boss's exchange, the grail and
    // the last walk.

    // The exchange's lines; after the grail, its two closing states.
    static constexpr int BOSS_LINES = 5;
    static constexpr int GRAIL_TAKEN = 10;
    static constexpr int LAST_LINE_SAID = 11;
    // The next line of the exchange with the boss: the boss's odd lines in
    // a bubble at "BossPanel" that stays, the hero's even ones fading.
    void doBossWithZarboTalk();
    // The arrival at the post before the boss, the grail or the success
    // point; false when `obj` is none of them.
    bool arriveAtTheEnd(const SceneObj& obj);
    // The boss gone, the grail can be taken; false when `event` is another.
    bool endBossEvent(const std::string& event);

    // Where the three platforms stand: level 2 at position 1, 1 at
    // position 2, 0 at position 3; the direction, at position 2 only,
    // toward 3 (1) or toward 1 (2).
    int m_leftPlatformLevel = 0;
    int m_midPlatformLevel = 0;
    int m_rightPlatformLevel = 0;
    int m_leftPlatformDir = 0;
    int m_midPlatformDir = 0;
    int m_rightPlatformDir = 0;
    // Moves ended since the last press.
    int m_platformMovesDone = 0;
    bool m_radioLeftDone = false;
    bool m_radioRightDone = false;
    bool m_door2To3Open = false;
    // The colours of the crystals set in the laser platform, slot by slot.
    std::vector<int> m_crystalTypes;
    int m_crystalSlot = 0;
    int m_cutCrystalCount = 0;
    int m_scene3SpaceType = SPACE_MAIN_ROOM;
    // The laser light: 0 mixed, else the one colour of all four crystals.
    int m_lightType = 0;
    bool m_counterDownPowered = false;
    bool m_counterLeftPowered = false;
    int m_synthesisPropCount = 0;
    // 0 before the exchange with the boss, 1 to 5 its lines shown, 10 and
    // 11 the closing lines.
    int m_bossTalkState = 0;

    // The node of that name anywhere below the stage, for a dialog that may
    // or may not be open (scene nodes go through the model, which logs one
    // that is missing).
    engine::Node* findInStage(const std::string& name);

private:
    // One platform's move by its level and direction.
    void movePlatform(const char* side, int level, int direction);

    // The energy bar put into a counter of the red room, lighting its
    // socket; without the bar selected the counter only says it is empty.
    void powerCounter(const std::string& counter, const std::string& socket, bool& powered);
    // A counter's switch opening its glass cabinet once the counter holds
    // the bar.
    void openGlassCabinet(const std::string& swich, bool powered, bool otherPowered);
    // The fire used at the synthesizing platform: before the robot's trade
    // the robot shoots the hero.
    void useFireAtPlatform();
};
