/*
 * Turns a pointer by dragging and reports it on closing if it stands at the set angle. A touch
 * that grips the pointer keeps the finger's angle as a reference, later moves turn the pointer
 * from it, and the release snaps a near angle to the exact one. The close handler can compare
 * floats for equality because the snap assigns that same constant.
 */
#include "stages/chapter5/S25RadioUI.h"

#include "stages/chapter5/Stage25.h"

#include "stage/DialAngles.h"

#include "engine/events/Touch.h"

#include <cmath>
#include <cstdlib>

namespace {

// Whole degrees this near 180 snap to it.
constexpr int kSnapWithin = 7;

} // namespace

S25RadioUI::~S25RadioUI() = default;

bool S25RadioUI::init(Stage25* stage, bool left)
{
    if (!initDialog(left ? LEFT_FILE : RIGHT_FILE))
        return false;
    m_stage = stage;
    m_left = left;
    m_face = findNode("ParentPanel");
    m_pointer = findNode("Pointer");
    onRelease("CloseBT", [this](engine::ui::Widget*) { onClose(); });
    takeTouches();
    return true;
}

engine::Vec2 S25RadioUI::getTouchPoint(engine::Touch* touch) const
{
    return m_face != nullptr ? m_face->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

float S25RadioUI::getTouchAngle(const engine::Vec2& point) const
{
    const engine::Vec2 centre = m_pointer != nullptr ? m_pointer->getPosition() : engine::Vec2();
    return DialAngles::clockwiseDegrees(point.y - centre.y, point.x - centre.x);
}

bool S25RadioUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    const engine::Vec2 point = getTouchPoint(touch);
    // The kept angle stops the pointer from jumping to the finger when the drag starts.
    if (m_grip.take(m_pointer, point))
        m_grip.keepAngle(getTouchAngle(point));
    return true;
}

void S25RadioUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_grip.held() == nullptr)
        return;
    play("turn_clock.mp3");
    m_grip.turnTo(getTouchAngle(getTouchPoint(touch)));
}

void S25RadioUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (m_pointer != nullptr) {
        // The absolute value makes a turn of -180 count like one of 180.
        const int wholeDegrees = DialAngles::signedWholeDegrees(std::fabs(m_pointer->getRotation()));
        // The comparison is strict: 174 and 186 snap, 173 and 187 do not.
        if (std::abs(wholeDegrees - static_cast<int>(SET_ROTATION)) < kSnapWithin)
            m_pointer->setRotation(SET_ROTATION);
    }
    m_grip.release();
}

void S25RadioUI::onClose()
{
    play(CLOSE_SOUND);
    if (m_pointer != nullptr && m_pointer->getRotation() == SET_ROTATION && m_stage != nullptr)
        m_stage->completeRadioUI(m_left);
    close();
}
