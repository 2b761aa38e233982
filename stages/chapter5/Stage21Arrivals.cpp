// Stage 21: what the hero's arrival at an object does, by the object's id in
// the order the ids are compared; the first equal id decides.

#include "stages/chapter5/Stage21.h"

#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include <utility>

namespace {

constexpr float kSuccessDelaySeconds = 0.5f;
constexpr const char* kTouch = "ZarboTouch";

} // namespace

// Each branch speaks, marks a step, starts a timeline or sends the hero on. The steps marked here
// decide what later arrivals do, so moving a doneStep call changes other branches too. An id
// without a branch has no effect.
void Stage21::checkSceneObj(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "HulkIn1") {
        talkTo(HULK, "HulkIn1Node");
    } else if (obj.ID == "Scene1HulkinZarboNode") {
        runTimelineAction("HulkHelp");
        // Hides the hero's own node for the ride, as the other branches that carry him do. Nothing
        // in this branch shows him again, so whatever ends the ride has to.
        setHeroVisible(false);
    } else if (obj.ID == "Notepad") {
        actorBinding(kTouch, true);
        doneStep("GET_PASSWORD");
        showTabletUI();
    } else if (obj.ID == "DoorIn1To2") {
        arriveAtDoorTo2();
    } else if (obj.ID == "DoorIn2To1") {
        chgScene(1);
        putHeroBelow("LadderOpen");
    } else if (obj.ID == "LiftSwich") {
        // First of two legs: touches go off so that none can redirect the walk, and the arrival at
        // "TP_25_1" starts the ride.
        m_isTouchEnable = false;
        searchPath("TP_25_1");
    } else if (obj.ID == "TP_25_1") {
        m_liftReturnPending = true;
        doneStep("TRY_SCENE2_ELEVATOR");
        runTimelineAction("ZarboUp");
        setHeroVisible(false);
    } else if (obj.ID == "SwichIn1") {
        doneStep("DOWN_SCENE1_LADDER");
        actorBinding(kTouch, true);
        setObj("SwichIn1", false, true);
        setObj("Ladder1", false, true);
        runTimelineAction("LadderIn1Right");
    } else if (obj.ID == "Ladder2") {
        // Touched from the platform, the hero climbs straight down.
        if (m_touchStartSpace == SPACE_PLATFORM) {
            m_isTouchEnable = false;
            gotoSceneObj("TP15To10PT");
        }
    } else if (obj.ID == "PrimitiveSpeakPost") {
        setObj("PrimitiveSpeakPost", false, true);
        talkTo(PRIMITIVE_SCENE1, "Scene1PrimitiveNode");
    } else if (obj.ID == "TP21To22PT2") {
        arriveAtLiftBelow();
    } else if (obj.ID == "PasswordBox") {
        // Once the right number is in, the box no longer opens the keypad.
        if (!m_stepMgr.isDone("INPUT_PASSWORD")) {
            actorBinding(kTouch, true);
            showPasswordUI();
        }
    } else if (obj.ID == "TP24To23PT") {
        // An ordinary arrival here does nothing; the hero is lowered only when the primitive has
        // sent him, and once per request.
        if (std::exchange(m_primitiveDownPending, false)) {
            runTimelineAction("PrimitiveDown");
            setHeroVisible(false);
        }
    } else if (obj.ID == "Bulldozer") {
        doneStep("CHECK_BULLDOZER");
    } else if (obj.ID == "BatteryBox") {
        // Either the battery box or the bulldozer completes this same step.
        doneStep("CHECK_BULLDOZER");
    } else if (obj.ID == "UseStairPost") {
        arriveAtUseStairPost();
    } else if (obj.ID == "Battery") {
        doneStep("CHECK_BATTERY");
    } else if (obj.ID == "CaptainIn1") {
        setObj("CaptainIn1", false, true);
        talkTo(CAPTAIN_SCENE1, "Scene1CaptainNode");
    } else if (obj.ID == "Scene2SpeakCaptainPost") {
        if (m_stepMgr.isDone("SCENE2_CAPTAIN_HELP")) {
            say("TID_S_05_01_ZARBOTHANKS_MSG");
        } else {
            talkTo(CAPTAIN_SCENE2, "CaptainNodeIn2");
            setObj("Scene2SpeakCaptainPost", false, true);
        }
    } else if (obj.ID == "StairsIn3") {
        // Marked on every arrival, even when the climb is refused, because the primitive of scene
        // 2 can be asked for help on arrival only after it.
        doneStep("SCENE3_CHECK_BADLADDER");
        // The climb needs both a touch made from the ground, space 30, and the promised help; a
        // touch from the ledge, space 31, ends here.
        if (m_touchStartSpace == SPACE_SCENE3_GROUND && m_stepMgr.isDone("SCENE2_FOUND_PRIMLTIVE_HELP")) {
            m_isTouchEnable = false;
            gotoSceneObj("TP30To31");
        }
    } else if (obj.ID == "PrimitiveEIn2") {
        if (m_stepMgr.isDone("SCENE3_CHECK_BADLADDER")) {
            setObj("PrimitiveEIn2", false, true);
            talkTo(PRIMITIVE_SCENE2, "Scene2PrimitiveNode");
        } else {
            showDialogWithPeople(false);
        }
    } else if (obj.ID == "DoorIn2To3") {
        arriveAtDoorTo3();
    } else if (obj.ID == "DoorIn3To2") {
        chgScene(2);
    } else if (obj.ID == "TP10To11" || obj.ID == "TP10To15" || obj.ID == "TP15To10" || obj.ID == "TP21To20") {
        // An open way stays silent; the line explains only a closed one.
        if (!obj.isTPEnable)
            say("TID_S_05_01_WALK_MSG");
    } else if (obj.ID == "TP30To31") {
        if (!obj.isTPEnable)
            say("TID_S_05_01_UP_MSG");
    } else if (obj.ID == "TP32To33") {
        say(m_stepMgr.isDone("SCENE3_FOUND_GRAIL") ? "TID_S_05_01_GRAIL_MSG" : "TID_S_05_01_WALK_MSG");
    } else if (obj.ID == "TP25To21PT") {
        if (!m_stepMgr.isDone("PRIMLTIVE_PROMISE_HELP"))
            say("TID_S_05_01_HELP_MSG");
    } else if (obj.ID == "LiftIn2") {
        arriveAtLift();
    } else if (obj.ID == "EndGail") {
        arriveAtGrail();
    } else if (obj.ID == "TP21To24") {
        if (!obj.isTPEnable)
            say("TID_S_05_01_CANTTOUCH_MSG");
    }
}

void Stage21::arriveAtDoorTo2()
{
    // While the door is blocked the arrival changes nothing, and the pending flag below stays set
    // for a later entry.
    if (m_door1To2Blocked)
        return;
    chgScene(2);
    // Played after the scene change, and on one entry only because the exchange clears the flag.
    if (std::exchange(m_upToCarPending, false))
        runTimelineAction("UpToCar");
    // Unlike the flag above, a finished step stays finished, so this is repeated on each later
    // entry.
    if (m_stepMgr.isDone("HULK_TOSCENE3_HELP")) {
        // The Hulk has gone ahead to scene 3.
        setObj("HulkIn1", false, false);
        showNode("HulkNode", false);
    }
}

void Stage21::arriveAtDoorTo3()
{
    if (m_door2To3Blocked)
        return;
    chgScene(3);
    if (std::exchange(m_primitiveJumpPending, false))
        runTimelineAction("PrimitiveJump");
    // Tested separately from the primitive's jump: if both flags are set, one entry starts both
    // timelines and clears both.
    if (std::exchange(m_hulkJumpPending, false))
        runTimelineAction("HulkJump");
}

void Stage21::arriveAtLiftBelow()
{
    // Three cases: before the promise the visit only counts as a try; after it, but before the
    // right number, the hero is pulled up; with the number in, nothing happens here.
    if (!m_stepMgr.isDone("PRIMLTIVE_PROMISE_HELP")) {
        doneStep("TRY_SCENE2_ELEVATOR");
    } else if (!m_stepMgr.isDone("INPUT_PASSWORD")) {
        // The primitive pulls the hero up to the keypad.
        doneStep("CAN_INPUT_PASSWORD");
        cleanAI();
        runTimelineAction("PrimitiveUp");
        setHeroVisible(false);
    }
}

void Stage21::arriveAtUseStairPost()
{
    actorBinding(kTouch, true);
    m_actor->setScaleX(FACE_LEFT);
    doneStep("USE_LADDER_PROP");
    setObj("LadderOpen", false, true);
    // The touch on "LadderOpen" is sent here only while the stairs are in use, so removing them
    // ends that detour.
    m_model.eraseProp("stairs");
    runTimelineAction("LadderIn1Left");
}

void Stage21::arriveAtLift()
{
    // A later line replaces an earlier one in the same bubble.
    if (m_stepMgr.isDone("LET_PRIMITIVE_WALKAWAY"))
        say("TID_S_05_01_CANTUP_MSG");
    const SceneObj* lift = m_model.getSceneObj("LiftIn2");
    // The lift's own space picks the line: at 23 the hero speaks of going down; at 22, with him
    // there too and no number entered, he asks for help. At 22 with the number in, only the line
    // above can show.
    if (lift != nullptr && lift->obj.Space == SPACE_LIFT_ABOVE) {
        m_actor->setScaleX(FACE_RIGHT);
        say("TID_S_05_01_ZARBOWORDDOWN_MSG");
    } else if (isHeroInSpace(SPACE_LIFT_BELOW) && !m_stepMgr.isDone("INPUT_PASSWORD")) {
        say("TID_S_05_01_HELP_MSG");
    }
}

void Stage21::arriveAtGrail()
{
    SoundMgr::getInstance()->playEffect("flower_growup.mp3");
    doneStep("GET_GRAIL");
    // Touches stay off from here on, so nothing can be started in the half second before the
    // success screen.
    m_isTouchEnable = false;
    say("TID_S_05_01_GAILEND_MSG");
    setObj("EndGail", false, false);
    actorBinding(kTouch, true);
    runDelayed(kSuccessDelaySeconds, [this] { showSuccessedUI(); });
}
