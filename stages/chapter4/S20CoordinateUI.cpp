/*
 * Turns circular finger drags on two knobs into a pair of values and checks them when the finger
 * lifts. onTouchBegan picks the knob, onTouchMoved adds the change of angle since m_lastPoint, and
 * setX or setY clamps the value and redraws its line and the label. onTouchEnded stops the sound
 * and compares both values with the target. Touch points and knob positions are compared in the
 * space of m_board, so the knobs have to be its direct children.
 */
#include "stages/chapter4/S20CoordinateUI.h"

#include "stages/chapter4/Stage20.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "stage/DialAngles.h"

#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kFile = "layer_tuning_machine.csb";
constexpr const char* kTurnSound = "fm_turn_loop.mp3";
// A move of the finger's angle above this crossed the 0/360 seam.
constexpr float kSeamJump = 100;
// At 10 degrees a unit, the range of 90 takes 900 degrees, two and a half turns of the finger.
constexpr float kDegreesPerUnit = 10;
// Over the full range the knob makes three turns; the minus sign reverses the engine's direction
// of rotation.
constexpr float kKnobTurnsPerRange = -3;
constexpr int kTunedX = 40;
constexpr int kTunedY = 70;

float clampValue(float value)
{
    return std::min(std::max(value, 0.0f), S20CoordinateUI::MAX_VALUE);
}

} // namespace

S20CoordinateUI::~S20CoordinateUI() = default;

bool S20CoordinateUI::init(Stage20* stage)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (stage == nullptr || !initDialog(kFile))
        return false;
    m_stage = stage;
    m_turning = nullptr;
    m_soundId = SoundMgr::INVALID_AUDIO_ID;
    takeTouches();
    m_board = findNode("Bg");
    m_panel = findNode("CoordinatePanel");
    m_label = findText("CoordinateText");
    m_xLine = findNode("XLine");
    m_yLine = findNode("YLine");
    m_xKnob = findNode("XBT");
    m_yKnob = findNode("YBT");
    onRelease("BackBT", [this](engine::ui::Widget*) {
        close();
        play(CLOSE_SOUND);
    });
    // Needs the panel, lines and label found above; these calls bring them in line with the
    // starting values.
    setX(0);
    setY(0);
    play(OPEN_SOUND);
    return true;
}

void S20CoordinateUI::setX(float x)
{
    // Kept as a fraction, so small moves add up: a 3 degree move adds 0.3, which the label does
    // not show until a whole unit is reached.
    m_x = clampValue(x);
    if (m_xLine != nullptr && m_panel != nullptr) {
        const engine::Size panel = m_panel->getContentSize();
        // Scales the value to the panel: on a panel 180 wide, x = 45 puts the line at 90. The
        // other coordinate stays at the middle.
        m_xLine->setPosition(engine::Vec2(m_x * (panel.width / MAX_VALUE), panel.height * 0.5f));
    }
    showLabel();
}

void S20CoordinateUI::setY(float y)
{
    m_y = clampValue(y);
    if (m_yLine != nullptr && m_panel != nullptr) {
        const engine::Size panel = m_panel->getContentSize();
        m_yLine->setPosition(engine::Vec2(panel.width * 0.5f, m_y * (panel.height / MAX_VALUE)));
    }
    showLabel();
}

void S20CoordinateUI::showLabel()
{
    if (m_label != nullptr)
        m_label->setString(format("%d,%d", static_cast<int>(m_x), static_cast<int>(m_y)));
}

bool S20CoordinateUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    // Forgets the knob of an earlier touch, so a drag that starts beside both knobs turns nothing.
    m_turning = nullptr;
    if (m_board == nullptr)
        return true;
    m_lastPoint = m_board->convertToNodeSpace(touch->getLocation());
    // The X knob is tested first and wins if the two boxes overlap.
    for (engine::Node* knob : {m_xKnob, m_yKnob})
        if (knob != nullptr && knob->getBoundingBox().containsPoint(m_lastPoint)) {
            m_turning = knob;
            break;
        }
    return true;
}

void S20CoordinateUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_turning == nullptr)
        return;
    const engine::Vec2 point = m_board->convertToNodeSpace(touch->getLocation());
    const engine::Vec2 centre = m_turning->getPosition();
    float change = DialAngles::angleAround(point, centre) - DialAngles::angleAround(m_lastPoint, centre);
    // Going from 359 to 2 degrees reads as -357, though the finger moved by 3. Such a step is
    // dropped, not corrected; the next one counts from the new point.
    if (std::fabs(change) > kSeamJump)
        change = 0;
    const bool xKnob = m_turning == m_xKnob;
    if (xKnob)
        setX(m_x + change / kDegreesPerUnit);
    else
        setY(m_y + change / kDegreesPerUnit);
    const float value = xKnob ? m_x : m_y;
    // Worked out from the clamped value instead of the finger, so the knob stops at both ends of
    // the range.
    m_turning->setRotation(value / MAX_VALUE * DialAngles::FULL_TURN * kKnobTurnsPerRange);
    // Changes are measured step by step, so each move has to leave its point for the next.
    m_lastPoint = point;
    const int id = play(kTurnSound);
    // The engine's ids start at 1.
    if (id > 0)
        m_soundId = id;
}

void S20CoordinateUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* event)
{
    // Stops the stored sound (none: nothing) and lets it start again at once.
    SoundMgr::getInstance()->stopEffect(static_cast<unsigned int>(m_soundId), kTurnSound);
    if (event != nullptr)
        event->stopPropagation();
    // Both values are cut to whole numbers, as in the label, so an x from 40 up to just below 41
    // passes. The check waits for the release, so sweeping past the target does not count.
    if (static_cast<int>(m_x) == kTunedX && static_cast<int>(m_y) == kTunedY) {
        m_stage->coordinateCompleted();
        close();
    }
}
