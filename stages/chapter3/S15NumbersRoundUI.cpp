/*
 * Lets the player turn one lit ring at a time and checks the three rings after each release. The
 * select button moves m_selectedIndex, which decides both the visible light and the ring a touch
 * may take. DialGrip holds that ring from touch began to touch end, where it is snapped and
 * isAllRight is asked. Once all are right, m_isTouchEnabled goes off and the stage is told after a
 * delay.
 */
#include "stages/chapter3/S15NumbersRoundUI.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "stage/DialAngles.h"

#include <algorithm>

namespace {

constexpr const char* kSceneFile = "layer_numbers_round.csb";
constexpr const char* kRingParent = "ParentPanel";
// The rings are numbered from 2 on in the file.
constexpr int kFirstRing = 2;
constexpr int kSnap = 15;
constexpr int kRoundUpAbove = 6;
constexpr float kReportDelay = 1.5f;

} // namespace

// Gives back the one reference createUINode took for each stored ring. After a failed init the
// vector holds just the rings found so far, so the count still matches.
S15NumbersRoundUI::~S15NumbersRoundUI()
{
    for (engine::Node* ring : m_rings)
        ring->release();
}

bool S15NumbersRoundUI::init(Stage15* stage)
{
    if (stage == nullptr)
        return false;
    m_stage = stage;
    return createUINode();
}

bool S15NumbersRoundUI::createUINode()
{
    if (!initDialog(kSceneFile))
        return false;
    for (int k = 0; k < RINGS; ++k) {
        engine::Node* ring = findNode(format("Round%d", k + kFirstRing));
        if (ring == nullptr)
            return false;
        ring->retain();
        m_rings.push_back(ring);
    }
    showLights();
    setSelectBTEvent();
    setCloseBTEvent();
    return true;
}

void S15NumbersRoundUI::showLights()
{
    for (int k = 0; k < RINGS; ++k)
        if (engine::Node* light = findNode(format("Round%dLight", k + kFirstRing)))
            light->setVisible(k == m_selectedIndex);
}

void S15NumbersRoundUI::setSelectBTEvent()
{
    onRelease("SelectBT", [this](engine::ui::Widget*) {
        if (!m_isTouchEnabled)
            return;
        play(TAP_SOUND);
        // Steps 0, 1, 2 and back to 0.
        m_selectedIndex = (m_selectedIndex + 1) % RINGS;
        showLights();
    });
}

void S15NumbersRoundUI::setCloseBTEvent()
{
    closeOn("NumbersRoundCloseBT", CLOSE_SOUND, [this] { return m_isTouchEnabled; });
}

void S15NumbersRoundUI::onEnter()
{
    PuzzleDialog::onEnter();
    takeTouches();
}

engine::Vec2 S15NumbersRoundUI::getTouchPoint(engine::Touch* touch)
{
    return touchIn(kRingParent, touch);
}

float S15NumbersRoundUI::getRoundTouchRotat(engine::Touch* touch)
{
    const engine::Node* ring = m_grip.held();
    return ring != nullptr ? DialAngles::touchAngle(ring->getPosition(), getTouchPoint(touch)) : 0;
}

// The ring must be taken before keepAngle, because getRoundTouchRotat measures about the held ring
// and gives 0 when there is none.
bool S15NumbersRoundUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    // Only the lit ring turns.
    if (m_isTouchEnabled && m_grip.take(m_rings[m_selectedIndex], getTouchPoint(touch)))
        m_grip.keepAngle(getRoundTouchRotat(touch));
    return true;
}

void S15NumbersRoundUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_grip.held() == nullptr)
        return;
    // At every move, left to play out.
    play("turns_recharged_loop.mp3");
    m_grip.turnTo(getRoundTouchRotat(touch));
}

void S15NumbersRoundUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    doTouchEnd();
}

void S15NumbersRoundUI::doTouchEnd()
{
    // Null when the touch took no ring; then nothing is snapped and no check is made. Otherwise a
    // ring let go at 36 goes to 30 and one at 37 to 45.
    engine::Node* ring = m_grip.release();
    if (ring == nullptr)
        return;
    // Remainders up to 6 round down, 7 and more up; 352 and more give 360.
    ring->setRotation(DialAngles::snapped(ring->getRotation(), kSnap, kRoundUpAbove));
    if (!isAllRight())
        return;
    // Off before the delay starts, so the rings cannot be grabbed and the dialog cannot be closed
    // by its button while the report is pending.
    m_isTouchEnabled = false;
    play("light_beam.mp3");
    reportLater(kReportDelay, [this] { m_stage->doSuccessNumbersRoundUI(); });
}

bool S15NumbersRoundUI::pointsToZero(float rotation)
{
    // A snapped 360 reduces to 0 and passes, while the neighbouring stops 15 and 345 both fail.
    const int degrees = DialAngles::signedWholeDegrees(rotation);
    return degrees < 2 || degrees > static_cast<int>(DialAngles::FULL_TURN) - 2;
}

bool S15NumbersRoundUI::isAllRight() const
{
    return std::all_of(m_rings.begin(), m_rings.end(),
                       [](const engine::Node* ring) { return pointsToZero(ring->getRotation()); });
}
