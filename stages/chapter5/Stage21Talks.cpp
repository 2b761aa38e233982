// Stage 21: the answers at the end of each talk, the frame events of the
// stage's timelines and the hero's animations, and the prop hooks.

#include "stages/chapter5/Stage21.h"

#include "stage/Actor.h"
#include "stage/Prop.h"

namespace {

// Where the stage shows the hero after a scripted move: in front of
// everything.
constexpr int kFrontZ = Actor::HERO_Z_ORDER;

} // namespace

// The end event of the hero's speech brings control here, and m_speakTarget says whom he spoke to.
// Steps already done choose the answer: showDialogWithPeople gets true where help is granted and
// false where it is refused, and the matching timeline then plays.
void Stage21::doZarboSpeakEnd()
{
    switch (m_speakTarget) {
    case HULK:
        doTouchScene1Hulk();
        break;
    case PRIMITIVE_SCENE1:
        // The lift must have been tried first. Once help is promised, both objects below lose
        // their touch but stay visible, and ElevatorZarboDownOverCallBack no longer gives
        // LiftSwich its touch back.
        if (m_stepMgr.isDone("TRY_SCENE2_ELEVATOR")) {
            showDialogWithPeople(true);
            doneStep("PRIMLTIVE_PROMISE_HELP");
            runTimelineAction("PrimitiveIn1Yes");
            showNode("Scene2PrimitiveNode", true);
            setObj("PrimitiveEIn1", false, true);
            setObj("LiftSwich", false, true);
        } else {
            showDialogWithPeople(false);
            runTimelineAction("PrimitiveIn1Doubt");
        }
        break;
    case CAPTAIN_SCENE1:
        // All three steps are needed, done in whatever order; with only two of them the captain
        // still refuses.
        if (m_stepMgr.isDone("CHECK_BATTERY") && m_stepMgr.isDone("INPUT_PASSWORD") &&
            m_stepMgr.isDone("CHECK_BULLDOZER")) {
            showDialogWithPeople(true);
            doneStep("SCENE1_CAPTAIN_HELP");
            // Blocked before PirateIn1Carry starts; PirateIn1CarryOverCallBack clears the flag and
            // marks the next move as pending.
            m_door1To2Blocked = true;
            for (const char* id : {"CaptainIn1", "CyclopiaIn1", "Bulldozer", "BatteryBox"})
                setObj(id, false, true);
            runTimelineAction("PirateIn1Carry");
        } else {
            showDialogWithPeople(false);
            runTimelineAction("CaptainDoubt");
        }
        break;
    case PRIMITIVE_SCENE2:
        // Until the bad ladder has been checked, this talk leads to a lift ride down instead of
        // his move to scene 3.
        if (m_stepMgr.isDone("SCENE3_CHECK_BADLADDER")) {
            m_door2To3Blocked = true;
            doneStep("SCENE2_FOUND_PRIMLTIVE_HELP");
            clearIntro("StairsIn3");
            showDialogWithPeople(true);
            runTimelineAction("PrimitiveTo3");
        } else {
            // He lowers the hero with the lift.
            m_isTouchEnable = false;
            searchPath("TP24To23PT");
            // The ride is only marked as due, because the hero still has to walk to TP24To23PT.
            // PrimitiveEIn2 gets its touch back at ElevatorDownOverCallBack.
            m_primitiveDownPending = true;
            setObj("PrimitiveEIn2", false, true);
        }
        break;
    case CAPTAIN_SCENE2:
        say("TID_S_05_01_ZARBOTHANKS_MSG");
        doneStep("SCENE2_CAPTAIN_HELP");
        runTimelineAction("BulldozerPush");
        break;
    default:
        break;
    }
    // Cleared after unknown targets too, so a later speech end with no new target falls to the
    // default case and repeats no answer.
    m_speakTarget = NOBODY;
}

// The steps done so far pick the answer. First talk: HULK_PROMISE_HELP is missing, so the last
// branch records it. Second: the promise is there but ZARBO_UP_PLATFORM is not, so the hero goes
// to the platform. From the third on both are done, and SCENE3_FOUND_GRAIL decides between help
// and doubt.
void Stage21::doTouchScene1Hulk()
{
    const bool promised = m_stepMgr.isDone("HULK_PROMISE_HELP");
    if (promised && !m_stepMgr.isDone("ZARBO_UP_PLATFORM")) {
        // The promise kept: onto the platform, without a word.
        doneStep("ZARBO_UP_PLATFORM");
        // Touch is off while the hero is brought up; HulkHelpEndCallBack shows him at this same
        // target node and turns it on again.
        m_isTouchEnable = false;
        if (engine::Node* hulk = m_model.getCsbNode("HulkIn1Node"))
            hulk->setScaleX(FACE_LEFT);
        searchPath("Scene1HulkinZarboNode");
    } else if (promised) {
        if (m_stepMgr.isDone("SCENE3_FOUND_GRAIL")) {
            showDialogWithPeople(true);
            // Must be recorded before HulkHelpYes runs: the promise plays the same timeline, and
            // HulkHelpYesEndCallBack checks this step to decide whether HulkIn1 becomes touchable
            // again.
            doneStep("HULK_TOSCENE3_HELP");
            runTimelineAction("HulkHelpYes");
            m_hulkJumpPending = true;
        } else {
            showDialogWithPeople(false);
            setObj("HulkIn1", false, true);
            runTimelineAction("HulkDoubt");
        }
    } else {
        showDialogWithPeople(true);
        doneStep("HULK_PROMISE_HELP");
        runTimelineAction("HulkHelpYes");
        setObj("HulkIn1", false, true);
    }
}

// Events are matched by their whole name, letter for letter, so these strings must stay exactly as
// the timelines and animations send them; an unknown name does nothing. Several branches undo what
// was set when the timeline started, such as a blocked door or an object without touch.
void Stage21::timelineEventCallback(const std::string& event)
{
    if (event == "ZarboSpeakOverCallBack") {
        doZarboSpeakEnd();
    } else if (event == "HulkHelpYesEndCallBack") {
        if (!m_stepMgr.isDone("HULK_TOSCENE3_HELP"))
            setObj("HulkIn1", true, true);
    } else if (event == "HulkHelpEndCallBack") {
        showActor(SPACE_PLATFORM, kFrontZ, FACE_RIGHT, "Scene1HulkinZarboNode");
        m_isTouchEnable = true;
    } else if (event == "HulkDoubtEndCallBack") {
        setObj("HulkIn1", true, true);
    } else if (event == "ElevatorZarboUpOverCallBack") {
        // The hero's space and the lift's stop differ here: he is in SPACE_LIFT_ALONE_UP while the
        // lift stands at SPACE_LIFT_ABOVE. After ElevatorUpOverCallBack both are SPACE_LIFT_ABOVE.
        showActor(SPACE_LIFT_ALONE_UP, kFrontZ, FACE_LEFT, "Scene2ElevatorZarboNode");
        setLiftStop(SPACE_LIFT_ABOVE);
    } else if (event == "ElevatorZarboDownOverCallBack") {
        if (!m_stepMgr.isDone("PRIMLTIVE_PROMISE_HELP"))
            setObj("LiftSwich", true, true);
        setLiftStop(SPACE_LIFT_BELOW);
    } else if (event == "LedderRightOpenEndCallBack") {
        setObj("Ladder2", true, true);
        // This ladder works both ways, so each direction needs its own teleporter; the left
        // ladder's event enables only TP10To11.
        enableTeleporter("TP10To15", true);
        enableTeleporter("TP15To10", true);
    } else if (event == "PrimitiveIn1DoubtOverCallBack") {
        setObj("PrimitiveEIn1", true, true);
    } else if (event == "ElevatorUpOverCallBack") {
        showActor(SPACE_LIFT_ABOVE, kFrontZ, FACE_LEFT, "Scene2ElevatorZarboNode");
        setObj("PrimitiveEIn2", true, true);
        setLiftStop(SPACE_LIFT_ABOVE);
    } else if (event == "LeftUpIn1VoerCallBack") {
        // Back from the look at scene 1.
        chgScene(1, 2);
    } else if (event == "ElevatorDownOverCallBack") {
        setObj("PrimitiveEIn2", true, true);
        showActor(SPACE_LIFT_BELOW, kFrontZ, FACE_RIGHT, "Scene2ElevatorZarboNode");
        setLiftStop(SPACE_LIFT_BELOW);
        // Without the password the ride just moves hero and lift. With it, each ride down that
        // ends here also records the step and says the line.
        if (m_stepMgr.isDone("INPUT_PASSWORD")) {
            doneStep("LET_PRIMITIVE_WALKAWAY");
            say("TID_S_05_01_DOWN_MSG");
        }
    } else if (event == "LedderLeftOpenEndCallBack") {
        enableTeleporter("TP10To11", true);
    } else if (event == "CellOutCallBack") {
        setObj("Battery", false, false);
    } else if (event == "CaptainDoubtOverCallBack") {
        setObj("CaptainIn1", true, true);
    } else if (event == "PirateIn1CarryOverCallBack") {
        m_door1To2Blocked = false;
        m_upToCarPending = true;
    } else if (event == "UpToCarOverCallBack") {
        setObj("CaptainIn2", true, true);
    } else if (event == "BulldozerPushOverCallBack") {
        enableTeleporter("TP21To20", true);
    } else if (event == "PrimitiveRunTo3OverCallBack") {
        // Ends the block set in doZarboSpeakEnd. The way TP30To31 stays as it is until
        // PrimitiveJumpOverCallBack.
        m_door2To3Blocked = false;
        m_primitiveJumpPending = true;
    } else if (event == "PrimitiveJumpOverCallBack") {
        enableTeleporter("TP30To31", true);
    } else if (event == "HulkJumpOverCallBack") {
        m_hulkThrowArmed = true;
    } else if (event == "GailFadeOutCallBack") {
        setObj("Grail", false, false);
    } else if (event == "EndGailRollEndCallBack") {
        setObj("EndGail", true, true);
    }
}

// Only the ladder prop counts as progress here; picking up another prop records no step.
void Stage21::getPropCallback(Prop* prop)
{
    if (prop->def.ID == "stairs")
        doneStep("GET_LADDER_PROP");
}

void Stage21::usePropCallback(Prop* /*prop*/) {}
