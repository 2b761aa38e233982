// Stage 13: props picked up and used, and the frame events of its timelines
// and of the hero's animations.

#include "stages/chapter3/Stage13.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

namespace {

// The rod and the duck: the second one picked up marks the step.
constexpr int32_t kRodAndDuck = 2;
// He stays out of sight this long while he changes.
constexpr float kChangingSeconds = 1.0f;

// The skin changeClothes puts on while the hero is out of sight.
constexpr const char* kCostume = "Greek";

} // namespace

// The rod and the duck may come in either order, since both branches raise the same counter. With
// the rod first it goes from 0 to 1 and nothing is marked; the duck then makes it 2 and marks
// ROD_DUCK. Props with other ids pass through without effect.
void Stage13::getPropCallback(Prop* prop)
{
    const PropDef& def = prop->def;
    if (def.ID == "Rod") {
        // Tested with equality after the increment, so the step is marked at the second pick-up
        // and not again by a later count.
        if (++m_rodDuckCount == kRodAndDuck)
            doneStep("ROD_DUCK");
    } else if (def.ID == "Duck") {
        SoundMgr::getInstance()->playEffect("pick_duck.mp3");
        if (++m_rodDuckCount == kRodAndDuck)
            doneStep("ROD_DUCK");
    } else if (def.ID == "Glue") {
        doneStep("PICK_GLUE");
    } else if (def.ID == "Candy") {
        doneStep("PICK_CANDY");
    }
}

void Stage13::usePropCallback(Prop* prop)
{
    // Any prop but the key leaves here, before a sound is played or a step is marked.
    if (prop->def.ID != "Key")
        return;
    SoundMgr::getInstance()->playEffect("open_lock.mp3");
    doneStep("OPEN_DOOR");
    // The door stays in view but takes no more touches. The way through it is not open yet: the
    // OpenDoor2EndCallBack branch enables TP22To23.
    setObj("Door2", false, true);
    clearIntro("Door2");
    runTimelineAction("Door2Open");
}

// Events are matched by their exact text, odd spellings and capitals included, so a name changed
// here must change in the timeline that sends it too. An event without a branch does nothing. Many
// branches hand control back to the player after an animation: the hero is put back in a space
// with a facing, then touch is turned on.
void Stage13::timelineEventCallback(const std::string& event)
{
    if (event == "ZarboWalkSideEndCallBack") {
        outDoor();
    } else if (event == "ThrowDuckEndCallBack") {
        reshowActor(SPACE_UPSTAIRS, FACE_LEFT, "UseUpPropPoint");
        m_isTouchEnable = true;
        showNode("Duck_0", true);
    } else if (event == "DoorBellRingEndCallBack") {
        // The people's state decides who gives chase when the dog barks: womanAnswersBark reads it
        // to choose the node and the run. Each state must therefore be set when its animation is
        // really the one on show.
        m_peopleState = BELL_RUNG;
    } else if (event == "WomenStartOpenDoorCallBack") {
        m_peopleState = WOMAN_AT_DOOR;
    } else if (event == "OpenDoorEndCallBack") {
        // The lock is already set if the hero passed the dog while the door was being answered.
        // The scolding must not start then, because its timelines would play over the chase.
        if (m_isLock) {
            // A chase is on: the butcher runs too, without a word.
            actorFight("ButcherTouchNode", "AngryButcherRun", false);
        } else {
            // From here secene1Fight sends both scolders at the hero wherever he stands
            // downstairs, without checking the markers, until doPeoplesBack clears the flag.
            m_butcherAbusing = true;
            m_peopleState = BUTCHER_SCOLDS;
            runTimelineAction("ButcherAbuse");
            runTimelineAction("WomanApologize");
        }
    } else if (event == "ButcherAbuseEndCallBack") {
        // Scolding and fishing can finish in either order. If the meat was fished before the
        // scolding began, the pair walk back here; if it is fished during the scolding, the
        // FishMeatEndCallBack branch sends them.
        if (m_stepMgr.isDone("FISH_MEAT"))
            doPeoplesBack();
    } else if (event == "BackToCookCallBack") {
        // Cooking again, the woman once more catches a hero left of LFightPoint1, a check that
        // secene1Fight makes in this state alone.
        m_peopleState = WOMAN_COOKING;
        runTimelineAction("WomanCooking");
    } else if (event == "FishMeatEndCallBack") {
        doneStep("FISH_MEAT");
        reshowActor(SPACE_UPSTAIRS, FACE_LEFT, "UseUpPropPoint");
        m_isTouchEnable = true;
        giveProp("Meat");
        if (m_butcherAbusing)
            doPeoplesBack();
    } else if (event == "ThrowMeatEndCallBack") {
        // Here the hero is shown again where he already stands, with no change of space or marker.
        if (m_actor != nullptr) {
            m_actor->setScaleX(FACE_LEFT);
            m_actor->setVisible(true);
        }
        m_isTouchEnable = true;
    } else if (event == "FightCallBack") {
        showFailedUI();
    } else if (event == "PushStatue13EndCallBAck") {
        doneStep("PUSH_STATUE");
        reshowActor(SPACE_GROUND, FACE_LEFT, "ZarboPushNode");
        m_isTouchEnable = true;
        setObjIntro("Statue", "TID_S_03_03_PORTRAIT_MSG");
    } else if (event == "WardrobeOpenCallBack") {
        runTimelineAction("WardrobeDoor");
    } else if (event == "WardrobeCloseCallBack") {
        runTimelineAction("WardrobeDoorClose");
    } else if (event == "ClimbCabinetEndCallBack") {
        reshowActor(SPACE_CABINET_TOP, FACE_RIGHT, "ClimbCabinetNode");
        m_isTouchEnable = true;
    } else if (event == "DownCabinetEndCallBack") {
        reshowActor(SPACE_GROUND, FACE_LEFT, "DownCabinetNode");
        // The boy, lured but not gone, sees him come down.
        if (m_candyThrows == 1 || m_candyThrows == 2) {
            // Whatever the boy was playing is stopped first, so that it does not run on under the
            // scare.
            if (engine::Node* boy = m_model.getCsbNode("BoyNode"))
                boy->stopAllActions();
            runTimelineAction("CandyBoyScared");
        } else {
            // With no throw yet, or three or more, play simply goes on. In the other case touch is
            // not given back, as the scare leads on to the dog's chase at BoyScaredEndCallBack.
            m_isTouchEnable = true;
        }
    } else if (event == "ClimbShelfEndCallBack") {
        reshowActor(SPACE_SHELF, FACE_RIGHT, "JumpShelfNode");
        m_isTouchEnable = true;
        doneStep("CLIMB_SHELF");
    } else if (event == "JumpShelfEndCallBack") {
        reshowActor(SPACE_CABINET_TOP, FACE_LEFT, "JumpShelfNode");
        m_isTouchEnable = true;
    } else if (event == "ZarboThrowRightEndCallBack") {
        reshowActor(SPACE_SHELF, FACE_RIGHT, "Road_25_4");
        m_isTouchEnable = true;
    } else if (event == "ThrowRightEndCallBack") {
        // A throw to the right runs as a chain: the candy lands and shows, the boy's pick-up hides
        // it, and the end of the pick-up starts his breathing there. The hero's own return is a
        // separate event, so neither side waits for the other.
        showNode("RightCandy", true);
        runTimelineAction("PickCandyRight");
    } else if (event == "PickCandyRightCallBack") {
        showNode("RightCandy", false);
    } else if (event == "PickCandyRightEndCallBack") {
        runTimelineAction("BreatheRight");
        setObj("GreekBoyBreathe", true, true);
    } else if (event == "ZarboThrowLeftEndCallBack" || event == "ZarboThrowAwayEndCallBack") {
        // The left throw and the throw away bring the hero back to the same spot; what the boy
        // does differs and is handled by their own events below.
        reshowActor(SPACE_SHELF, FACE_LEFT, "LThrowPoint");
        m_isTouchEnable = true;
    } else if (event == "ThrowLeftEndCallBack") {
        showNode("LeftCandy", true);
        runTimelineAction("PickCandyLeft");
    } else if (event == "PickCandyLeftCallBack") {
        showNode("LeftCandy", false);
    } else if (event == "PickCandyLeftEndCallBack") {
        runTimelineAction("BreatheLeft");
    } else if (event == "ThrowAwayEndCallBack") {
        runTimelineAction("BoyRunOut");
    } else if (event == "PickCanyEndCallBack") {
        // Once this step is done, Scene2Fight no longer reacts to the hero passing FightPoint2.
        doneStep("USE_CANDY");
    } else if (event == "BoyScaredEndCallBack") {
        actorFight("DogChaseNode", "DogChase", true);
    } else if (event == "SafetyBoxEndCallBack") {
        setObj("Key", true, true);
    } else if (event == "OpenDoor2EndCallBack") {
        enableTeleporter("TP22To23", true);
    } else if (event == "ParrotEatEndCallBack") {
        runTimelineAction("ParrotLookAround");
        setHeroVisible(true);
        m_isTouchEnable = true;
    } else if (event == "ManWakeUpStartCallBack") {
        m_isTouchEnable = false;
        setHeroScaleX(FACE_RIGHT);
        runTimelineAction("ManWakeUp");
    } else if (event == "ManSurprisedEndCallBack") {
        // The same two poses that actorFight binds, but set by the timeline's events, with no
        // chaser moved by code.
        actorBinding(POSE_SURPRISED, true);
    } else if (event == "ManRunEndCallBack") {
        actorBinding(POSE_FIGHT, true);
    } else if (event == "WardrobewOpenEndCallBack") {
        // Opening the wardrobe before the door is unlocked changes nothing.
        if (m_stepMgr.isDone("OPEN_DOOR"))
            changeClothes();
    }
}

void Stage13::changeClothes()
{
    // Marked before the check for the hero, so progress counts even without him. It also ends the
    // butcher's watch at LFightPoint2 in updatActor.
    doneStep("CHANGE_CLOTHE");
    if (m_actor == nullptr)
        return;
    m_actor->setVisible(false);
    m_actor->chgSkin(kCostume);
    // The skin is already changed by now; the delay just keeps him hidden before he reappears,
    // touch is turned on and he speaks.
    runDelayed(kChangingSeconds, [this] {
        setHeroVisible(true);
        m_isTouchEnable = true;
        say("TID_S_03_03_CLOTHESEND_MSG");
    });
}

void Stage13::deselectCandy()
{
    // Without a candy prop there is nothing to deselect, and the call does nothing.
    if (Prop* candy = m_model.getProp("Candy"))
        candy->setSelected(false);
}
