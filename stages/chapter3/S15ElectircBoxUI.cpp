/*
 * Lets a finger slide knobs along x between two end markers and tests the whole arrangement
 * whenever a touch ends. A touch's start picks a slider, moves place it, and the end drops it
 * before isRight measures the distances to the contacts. The linker flag, read once when the
 * dialog is built, decides both whether the third slider can be picked and whether the box can be
 * solved at all. Solving clears m_touchEnabled, which blocks further picks and closing while the
 * report is pending.
 */
#include "stages/chapter3/S15ElectircBoxUI.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "foundation/UIHelper.h"
#include "stage/DialGrip.h"

#include <cmath>

namespace {

constexpr const char* kSceneFile = "layer_electric_box.csb";
constexpr int kSliders = 3;
// A slider nearer than this to its contact is on it.
constexpr float kContactReach = 10;
constexpr float kSuccessDelay = 1.0f;

} // namespace

bool S15ElectircBoxUI::init(Stage15* stage)
{
    if (stage == nullptr)
        return false;
    m_stage = stage;
    return createUINode();
}

bool S15ElectircBoxUI::createUINode()
{
    if (!initDialog(kSceneFile))
        return false;
    // Both the node and the finished step are needed. Otherwise the flag stays false and isRight
    // fails wherever the sliders stand.
    if (engine::Node* third = findNode("Slider3"); third != nullptr && m_stage->getStepMgr().isDone("INSTALL_LINKER")) {
        m_isLinkerInstalled = true;
        third->setVisible(true);
    }
    setCloseBTEvent();
    return true;
}

void S15ElectircBoxUI::setCloseBTEvent()
{
    closeOn("ElectricBoxCloseBT", CLOSE_SOUND, [this] { return m_touchEnabled; });
}

void S15ElectircBoxUI::onEnter()
{
    PuzzleDialog::onEnter();
    m_touchListener = takeTouches();
}

engine::Vec2 S15ElectircBoxUI::getTouchPoint(engine::Touch* touch)
{
    return touchIn("TouchParent", touch);
}

bool S15ElectircBoxUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_touchEnabled)
        return true;
    const engine::Vec2 point = getTouchPoint(touch);
    // The third slider takes no touch until the linker is in.
    const int usable = m_isLinkerInstalled ? kSliders : kSliders - 1;
    for (int n = 1; n <= usable; ++n) {
        engine::Node* slider = UIHelper::getChild(this, format("Slider%d", n));
        // The first slider whose box holds the point wins, so where boxes overlap the lower number
        // is taken.
        if (DialGrip::holds(slider, point)) {
            m_draggedSlider = slider;
            m_draggedSliderNo = n;
            break;
        }
    }
    return true;
}

void S15ElectircBoxUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_draggedSlider == nullptr)
        return;
    const float x = getTouchPoint(touch).x;
    engine::Node* low = UIHelper::getChild(this, format("Slider%dMinPoint", m_draggedSliderNo));
    engine::Node* high = UIHelper::getChild(this, format("Slider%dMaxPoint", m_draggedSliderNo));
    // A missing end marker falls back to the finger's own x, which leaves the track open on that
    // side.
    const float minX = low != nullptr ? low->getPositionX() : x;
    const float maxX = high != nullptr ? high->getPositionX() : x;
    // Past an end of its track the slider stops there, and the drag ends.
    if (x < minX || x > maxX) {
        // On a track from 100 to 300, a finger at 320 leaves the slider at 300 and loses it.
        // Moving back does nothing until a new touch picks the slider up.
        m_draggedSlider->setPositionX(x < minX ? minX : maxX);
        m_draggedSlider = nullptr;
        m_draggedSliderNo = 0;
        return;
    }
    play("Iron_move.mp3");
    m_draggedSlider->setPositionX(x);
}

void S15ElectircBoxUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    doTouchEnd();
}

void S15ElectircBoxUI::doTouchEnd()
{
    m_draggedSlider = nullptr;
    m_draggedSliderNo = 0;
    // Every touch's end tests the box, once until it is solved.
    if (!m_touchEnabled || !isRight())
        return;
    // Cleared before the delay, so another touch ending within that second cannot report a second
    // time.
    m_touchEnabled = false;
    play("electricity_pump.mp3");
    reportLater(kSuccessDelay, [this] { m_stage->doSucessElectricBoxUI(); });
}

float S15ElectircBoxUI::distanceTo(const engine::Node* slider, const char* contact)
{
    engine::Node* point = UIHelper::getChild(this, contact);
    // The reach itself is returned because callers accept only smaller distances, so a missing
    // slider or contact counts as not in place.
    if (slider == nullptr || point == nullptr || point->getParent() == nullptr || slider->getParent() == nullptr)
        return kContactReach;
    // The contact may have another parent than the slider, so its position goes through world
    // space into the slider's space before the x values are compared.
    const engine::Vec2 at =
        slider->getParent()->convertToNodeSpace(point->getParent()->convertToWorldSpace(point->getPosition()));
    return std::fabs(at.x - slider->getPositionX());
}

bool S15ElectircBoxUI::isRight()
{
    if (!m_isLinkerInstalled)
        return false;
    const engine::Node* first = UIHelper::getChild(this, "Slider1");
    const engine::Node* second = UIHelper::getChild(this, "Slider2");
    const engine::Node* third = UIHelper::getChild(this, "Slider3");
    if (distanceTo(first, "UpRightPoint") >= kContactReach)
        return false;
    // Sliders 2 and 3 take the two lower contacts in either order.
    const bool secondLeft = distanceTo(second, "LDownRightPoint") < kContactReach;
    // Slider 2 claims one lower contact, the left one first if both are in reach, and slider 3
    // must then be on the other. With slider 2 at 4 from the left contact, slider 3 has to be
    // nearer than 10 to the right one.
    const bool secondRight = !secondLeft && distanceTo(second, "RDownRightPoint") < kContactReach;
    if (!secondLeft && !secondRight)
        return false;
    return distanceTo(third, secondLeft ? "RDownRightPoint" : "LDownRightPoint") < kContactReach;
}
