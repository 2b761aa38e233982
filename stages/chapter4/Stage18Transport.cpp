// Stage 18: the transport turntable of the bedroom, one segment at a time.

#include "stages/chapter4/Stage18.h"

#include "stages/chapter4/S18WireUI.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

namespace {

// Two nodes stand for the two running directions of the turntable; doAction shows one and hides
// the other when the direction changes.
constexpr const char* kStraightNode = "TransportDeviceActionNode";
constexpr const char* kTurningNode = "TransportDeviceActionTrunNode";
// Waited twice in nextTransportAction, so one second lies between two segments.
constexpr float kSegmentPause = 0.5f;
// The hero leaves the cabin on the third segment of his ride.
constexpr int kRideSegments = 3;
// The captain's card waits at this post once the chief is at the centre.
constexpr int kCardPost = 4;

} // namespace

// One control both starts and stops the turntable. A stop is just a request: the current segment
// runs to its end, and nextTransportAction then clears the running flag. The console door is
// untouchable until that call, so a second press cannot come in between.
void Stage18::doTransportAction()
{
    if (m_transportRunning) {
        m_transportStopRequested = true;
        setObj("ConsoleDoor", false, true);
        SoundMgr::getInstance()->playEffect("whirpool_off_turn_engine.mp3");
    } else {
        m_transportStopRequested = false;
        m_transportRunning = true;
        showNode("OperatingPlateLightNode", true);
        SoundMgr::getInstance()->playEffect("electric_box_open.mp3");
        runTimelineAction("OperatingPlateLight");
        setTranSpaceTouch(false);
        doAction();
    }
    showNode("ConsoleDownLight", m_transportStopRequested);
}

bool Stage18::isTrunTransportAction() const
{
    const bool wireUIShown = m_wireUI != nullptr && m_wireUI->isVisible();
    // A turn is due when the direction shown no longer matches the first wire group. While the
    // wire dialog is visible no turn happens, so half-made swaps do not turn the table.
    return m_transportStraight != isSameKind(1) && !wireUIShown;
}

std::string Stage18::getNextTranAniName() const
{
    // The comparison yields the direction of the coming segment: the present one if no turn is
    // due, the opposite one if it is. A turntable that is not straight but about to turn therefore
    // already gets a straight timeline.
    if (isTrunTransportAction() != m_transportStraight)
        return format("TranSport%d", m_transportPost);
    // The reverse timelines are numbered the other way round: post 1 stays 1, post 2 gives 8, post
    // 3 gives 7 and post 8 gives 2.
    return format("TranTurnSport%d", m_transportPost == POST_1 ? 1 : 10 - m_transportPost);
}

void Stage18::setTransportVisible(const std::string& hidden, const std::string& shown)
{
    if (engine::Node* node = m_model.getCsbNode(hidden)) {
        node->stopAllActions();
        node->setVisible(false);
    }
    showNode(shown, true);
}

// Keeps the post on the ring of eight: 0 becomes 8 and 9 becomes 1. It is meant for single steps,
// since any value above 8 becomes 1 rather than being wrapped by its excess.
void Stage18::setPost(int post)
{
    m_transportPost = post < POST_1 ? POST_8 : post > POST_8 ? POST_1 : post;
}

void Stage18::doAction()
{
    // Counted for every segment, whether or not the hero is aboard; doUpTransport resets it when
    // he boards.
    ++m_rideSteps;
    // Input is shut off for the segment while the hero stands on one of the two boarding
    // platforms.
    if (isHeroInSpace(31) || isHeroInSpace(32))
        m_isTouchEnable = false;
    const std::string segment = getNextTranAniName();
    if (!segment.empty())
        runTimelineAction(segment);
    if (isTrunTransportAction()) {
        m_transportStraight = isSameKind(1);
        setHeroScaleX(-1);
        if (m_transportStraight) {
            say("TID_S_04_03_TURN_MSG");
            setTransportVisible(kTurningNode, kStraightNode);
        } else {
            say("TID_S_04_03_TURNBACK_MSG");
            setTransportVisible(kStraightNode, kTurningNode);
        }
    }
    if (!m_stepMgr.isDone("SEND_TO_CENTER"))
        return;
    if (m_transportPost == kCardPost) {
        runTimelineAction("ChiefClose");
        // The chief opens at the post just before the card post and closes on leaving it. Posts
        // rise when running straight, so that is post 3; in reverse they fall, so it is post 5.
        setPropCardVisible();
    } else if ((m_transportPost == 3 && m_transportStraight) || (m_transportPost == 5 && !m_transportStraight)) {
        runTimelineAction("ChiefOpen");
    }
}

void Stage18::nextTransportAction(TranTurnPost /*unused*/)
{
    // The card can be taken only from a turntable at rest: stopped at the card post, with the
    // chief at the centre and the card not yet picked.
    if (m_transportStopRequested) {
        m_transportRunning = false;
        if (m_stepMgr.isDone("SEND_TO_CENTER") && m_transportPost == kCardPost && !m_stepMgr.isDone("PICK_CAPTAIN_CARD"))
            setObj("CardTo4", true, true);
        showNode("OperatingPlateLightNode", false);
    } else {
        // The delayed steps do not look at the stop request again. A stop pressed during the pause
        // still lets one more segment run, and takes effect at its end.
        runDelayed(kSegmentPause, [this] {
            setTranSpaceTouch(false);
            runDelayed(kSegmentPause, [this] {
                doAction();
                setObj("ControllerTurn", false, true);
                setObj("CardTo4", false, !m_stepMgr.isDone("PICK_CAPTAIN_CARD"));
            });
        });
    }
    setObj("ConsoleDoor", true, true);
}

void Stage18::doZarboUpTran()
{
    setPost(m_transportStraight ? m_transportPost + 1 : m_transportPost - 1);
    if (!m_stepMgr.isDone("SEND_TO_CENTER"))
        setObj("ControllerTurn", true, true);
    const bool sameKind = isSameKind(1);
    // The wires were changed but the turntable has not turned yet, so neither platform is switched
    // and the hero stays aboard.
    if (m_transportStraight != sameKind)
        return;
    setObj("Space31", !sameKind, true);
    setObj("Space32", sameKind, true);
    // The count goes on rising past 3, so the exact comparison lets him off at one segment and not
    // at every later one.
    if (m_rideSteps != kRideSegments || m_actor == nullptr)
        return;
    m_isTouchEnable = false;
    engine::Node* space30 = m_model.getCsbNode("Space_30");
    chgZarboParent(space30 != nullptr ? space30->getParent() : nullptr, "Scene3Railing");
    // Running straight, he gets off at 32, goes on to 33 and completes START_OPERATOR; in reverse
    // he gets off at 31, goes to 30 and completes BACK_TO_FLOOR_1.
    moveHeroToSpace(sameKind ? 32 : 31);
    gotoSceneObj(sameKind ? "TP32To33" : "TP31To30");
    doneStep(sameKind ? "START_OPERATOR" : "BACK_TO_FLOOR_1");
}

void Stage18::setPropCardVisible()
{
    if (m_stepMgr.isDone("PICK_CAPTAIN_CARD"))
        showNode("CardTo42", false);
}
