/*
 * Lets the finger turn one arrow at a time and tests the whole set when one is let go. A touch on
 * an arrow puts it in the grip, moves turn what the grip holds, and the touch's end empties the
 * grip, snaps the arrow and runs the test. Once that passes, one flag shuts off new grabs and the
 * close button while the report to the stage waits.
 */
#include "stages/chapter3/S15ThreeArrowUI.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "stage/DialAngles.h"

#include <algorithm>

namespace {

constexpr const char* kSceneFile = "layer_three_arrow.csb";
constexpr const char* kArrowParent = "ArrowRoundParent";
constexpr const char* kTurnSound = "turns_recharged_loop.mp3";
constexpr int kSnap = 10;
constexpr int kRoundUpAbove = 4;
constexpr float kReportDelay = 1.5f;

} // namespace

S15ThreeArrowUI::~S15ThreeArrowUI()
{
    // Gives back the hold taken in createUINode; after a failed load the list has just the arrows
    // found before the failure.
    for (engine::Node* arrow : m_arrows)
        arrow->release();
}

bool S15ThreeArrowUI::init(Stage15* stage)
{
    if (stage == nullptr)
        return false;
    m_stage = stage;
    return createUINode();
}

bool S15ThreeArrowUI::createUINode()
{
    if (!initDialog(kSceneFile))
        return false;
    for (int k = 1; k <= ARROWS; ++k) {
        engine::Node* arrow = findNode(format("RrrowRound%d", k));
        if (arrow == nullptr)
            return false;
        arrow->retain();
        m_arrows.push_back(arrow);
    }
    setCloseBTEvent();
    return true;
}

void S15ThreeArrowUI::setCloseBTEvent()
{
    closeOn("ThreeArrowCloseBT", CLOSE_SOUND, [this] { return m_isTouchEnabled; });
}

void S15ThreeArrowUI::onEnter()
{
    PuzzleDialog::onEnter();
    takeTouches();
}

engine::Vec2 S15ThreeArrowUI::getTouchPoint(engine::Touch* touch)
{
    return touchIn(kArrowParent, touch);
}

float S15ThreeArrowUI::getRoundTouchRotat(engine::Touch* touch)
{
    const engine::Node* arrow = m_grip.held();
    return arrow != nullptr ? DialAngles::touchAngle(arrow->getPosition(), getTouchPoint(touch)) : 0;
}

bool S15ThreeArrowUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled)
        return true;
    const engine::Vec2 point = getTouchPoint(touch);
    for (engine::Node* arrow : m_arrows)
        if (m_grip.take(arrow, point)) {
            // Must follow take, since the angle is measured about the held arrow. A grab at 100
            // degrees on an arrow at 30 keeps 70, so a touch at 120 turns it to 50.
            m_grip.keepAngle(getRoundTouchRotat(touch));
            break;
        }
    return true;
}

void S15ThreeArrowUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_grip.held() == nullptr)
        return;
    const int sound = play(kTurnSound);
    // A -1 is not kept, so the id of the last sound that did start is still there to be stopped.
    if (sound != -1)
        m_turnSoundId = static_cast<unsigned>(sound);
    m_grip.turnTo(getRoundTouchRotat(touch));
}

void S15ThreeArrowUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    SoundMgr::getInstance()->stopEffect(m_turnSoundId, kTurnSound);
    doTouchEnd();
}

void S15ThreeArrowUI::doTouchEnd()
{
    engine::Node* arrow = m_grip.release();
    if (arrow == nullptr)
        return;
    // Remainders up to 4 round down, 5 and more up; 355 and more give 360.
    arrow->setRotation(DialAngles::snapped(arrow->getRotation(), kSnap, kRoundUpAbove));
    // Tested after the snap: an arrow let go at 4 stands at 0 and passes, one let go at 5 stands
    // at 10 and does not.
    if (!isAllRight())
        return;
    m_isTouchEnabled = false;
    play("gears_ok.mp3");
    reportLater(kReportDelay, [this] { m_stage->doSuccessThreeArrowUI(); });
}

bool S15ThreeArrowUI::pointsToZero(float rotation)
{
    const int degrees = DialAngles::signedWholeDegrees(rotation);
    return degrees < 2 || degrees > static_cast<int>(DialAngles::FULL_TURN) - 2;
}

bool S15ThreeArrowUI::isAllRight() const
{
    // An empty list would pass too, but init fails unless all the arrows were found.
    return std::all_of(m_arrows.begin(), m_arrows.end(),
                       [](const engine::Node* arrow) { return pointsToZero(arrow->getRotation()); });
}
