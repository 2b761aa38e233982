/*
 * Passes button presses on to the stage and closes the panel on a touch beside it. The three
 * buttons share onButton, which tells them apart by node name, so those names must match the scene
 * file. Touches outside the buttons' own handling go through onTouchBegan, which only decides
 * between staying open and closing.
 */
#include "stages/chapter4/S20PrinterUI.h"

#include "stages/chapter4/Stage20.h"

#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kFile = "layer_printer_operate.csb";

} // namespace

S20PrinterUI::~S20PrinterUI() = default;

bool S20PrinterUI::init(Stage20* stage)
{
    // The panel works the stage's printer: without one it has nothing to do.
    if (stage == nullptr || !initDialog(kFile))
        return false;
    m_stage = stage;
    m_isTouchEnabled = true;
    takeTouches();
    m_panel = findNode("Bg");
    const ButtonHandler handler = [this](engine::ui::Widget* button) { onButton(button); };
    onRelease("OKBT", handler);
    onRelease("LBT", handler);
    onRelease("RBT", handler);
    play(OPEN_SOUND);
    return true;
}

void S20PrinterUI::onButton(engine::ui::Widget* button)
{
    if (!m_isTouchEnabled)
        return;
    const std::string& name = button->getName();
    if (name == "LBT") {
        play(TAP_SOUND);
        m_stage->printerLeftClick();
    } else if (name == "RBT") {
        m_stage->printerRightClick();
        play(TAP_SOUND);
    } else if (name == "OKBT") {
        m_stage->printerOKClick();
        close();
        play(TAP_SOUND);
    }
}

bool S20PrinterUI::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (event != nullptr)
        event->stopPropagation();
    // Without a panel there is no outside to touch: the touch is still taken but closes nothing.
    if (m_panel == nullptr || m_panel->getParent() == nullptr)
        return true;
    // The panel's bounding box is in its parent's space, so the point is converted there and not
    // into the panel's own space.
    const engine::Vec2 point = m_panel->getParent()->convertToNodeSpace(touch->getLocation());
    if (m_panel->getBoundingBox().containsPoint(point))
        return true;
    closeWith(CLOSE_SOUND);
    return true;
}
