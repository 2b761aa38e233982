#pragma once

#include "stage/Stage.h"

#include <string>

// Stage 21: the building with the lift and the grail, the first stage of
// chapter 5.
//
// The hero wins helpers one by one. Scene 1 (the yard): the Hulk promises
// help and lifts him onto the platform (space 15), where a switch lowers
// the right ladder and "stairs" lies; the stairs mend the left ladder up
// to the primitive, who promises to work the lift of scene 2 once the hero
// has tried it alone; the tablet (S21TabletUI) shows the lift's number.
// Scene 2 (the lift hall): the primitive pulls the hero up to the keypad
// (S21PasswordUI); the right number frees the battery in scene 1, where the
// captain, once the battery, the number and the bulldozer are known, has
// his men carry it to the bulldozer; the captain of scene 2 has it push
// the rubble from the door of scene 3. Scene 3: the rotten ladder needs the
// primitive, who holds it once asked again; from the ledge the hero sees
// the grail, the Hulk comes along and knocks it down, and picking it up
// wins the stage. There is no way to fail.
//
// Talks: the speaker's number goes into m_speakTarget and the hero plays
// "ZarboSpeak"; its frame event "ZarboSpeakOverCallBack" gives the answer
// (doZarboSpeakEnd, Stage21Talks.cpp). Arrivals are in Stage21Arrivals.cpp.
class Stage21 : public Stage {
public:
    // The number the lift keypad opens for. Its keys enter 0 to 8 only; the
    // tablet's clue gives this number.
    static constexpr int LIFT_NUMBER = 412;

    // Whom the hero is talking to.
    enum Speaker {
        NOBODY = 0,
        HULK = 1,
        PRIMITIVE_SCENE1 = 2,
        CAPTAIN_SCENE1 = 3,
        PRIMITIVE_SCENE2 = 4,
        CAPTAIN_SCENE2 = 5,
    };

    static Stage21* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;
    // The base's entry (scene 1, the opening text, touch on later), then
    // the scenes set up and the hero behind the left ladder.
    void onEnter() override;

    // The tablet with the lift's number.
    void showTabletUI();
    // A new lift keypad.
    void showPasswordUI();
    // The keypad's report of the right number: the steps, the battery's new
    // line, and a look at scene 1, where the battery's cage goes up
    // ("LeftUpIn1"); its end brings scene 2 back on show.
    void completeScene2Password();

protected:
    Stage21() = default;

    void step(float dt) override;
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    // Nothing calls it: the stage cannot fail and a restart reloads it.
    void resetSceneCallback() override;

    // Each resets its scene's fields and objects.
    void initScene1();
    void initScene2();
    void initScene3();

    // The end of the hero's speech: the answer of m_speakTarget, who is
    // nobody afterwards (Stage21Talks.cpp).
    void doZarboSpeakEnd();
    // The Hulk's answer: a promise, then the lift onto the platform, then
    // refusals until the grail has been seen.
    void doTouchScene1Hulk();

    // Spaces of the scene-object table that the stage's rules name.
    static constexpr int SPACE_START = 10;
    static constexpr int SPACE_LEFT_LADDER = 11;
    static constexpr int SPACE_RIGHT_LADDER = 13;
    static constexpr int SPACE_PLATFORM = 15;
    static constexpr int SPACE_LIFT_BELOW = 22;
    static constexpr int SPACE_LIFT_ABOVE = 23;
    static constexpr int SPACE_TOP_FLOOR = 24;
    static constexpr int SPACE_LIFT_ALONE_UP = 25;
    static constexpr int SPACE_SCENE3_GROUND = 30;
    static constexpr int SPACE_GRAIL_LEDGE = 31;
    static constexpr int SPACE_GRAIL_PERCH = 33;

    // The hero's space when "Ladder2" or "StairsIn3" was touched.
    int m_touchStartSpace = SPACE_START;
    // The hero rode the lift up alone: the next touch takes him down.
    bool m_liftReturnPending = false;
    // The primitive of scene 2 sent the hero to be lowered at "TP24To23PT".
    bool m_primitiveDownPending = false;
    int m_speakTarget = NOBODY;
    // The captain's men carry the battery through the door.
    bool m_door1To2Blocked = false;
    // The next entry into scene 2 shows the men at the bulldozer.
    bool m_upToCarPending = false;
    // The primitive runs on to scene 3 through the door.
    bool m_door2To3Blocked = false;
    // The next entry into scene 3 shows the primitive's or the Hulk's jump.
    bool m_primitiveJumpPending = false;
    bool m_hulkJumpPending = false;
    // The Hulk stands in scene 3: the next touch of the grail's perch
    // (space 33) makes him throw.
    bool m_hulkThrowArmed = false;

private:
    // The grail seen from the ledge of scene 3, once.
    void seeGrailFromLedge();
    // The speech with speaker `speaker`, facing the node `nodeName`.
    void talkTo(Speaker speaker, const std::string& nodeName);
    // The lift of scene 2 stands at this space (22 below, 23 above).
    void setLiftStop(int space);

    // Arrivals with more than one line (Stage21Arrivals.cpp).
    void arriveAtDoorTo2();
    void arriveAtDoorTo3();
    void arriveAtLiftBelow();
    void arriveAtUseStairPost();
    void arriveAtLift();
    void arriveAtGrail();
};
