/*
 * Turns touches on the crane panel into calls on the stage, which keeps the crane's state. The
 * three buttons share onButton and are told apart by their tags, while the lever is no button and
 * is found by position in onTouchBegan. The stage decides through isControlEnabled whether a press
 * counts.
 */
#include "stages/chapter4/S16ControlUI.h"

#include "stages/chapter4/Stage16.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"

namespace {

constexpr const char* kPanelFile = "layer_hook_ui.csb";
// The lever shows itself pulled (mirrored upside down) this long.
constexpr float kLeverPulledSeconds = 0.25f;

} // namespace

S16ControlUI::~S16ControlUI() = default;

bool S16ControlUI::init(Stage16* stage)
{
    // A null stage is refused here, which is why the handlers use m_stage without testing it.
    if (stage == nullptr || !initDialog(kPanelFile))
        return false;
    takeTouches();
    m_stage = stage;
    const TouchHandler button = [this](engine::ui::Widget* pressed, engine::ui::Widget::TouchEventType type) {
        onButton(pressed, type);
    };
    setButtonTag(onTouchEvents("BackBT", button), BACK_TAG);
    setButtonTag(onTouchEvents("ToLeft", button), LEFT_TAG);
    setButtonTag(onTouchEvents("ToRight", button), RIGHT_TAG);
    play(OPEN_SOUND);
    return true;
}

void S16ControlUI::setButtonTag(engine::ui::Widget* button, int tag)
{
    if (button != nullptr)
        button->setTag(tag);
}

void S16ControlUI::onButton(engine::ui::Widget* button, engine::ui::Widget::TouchEventType type)
{
    const int tag = button->getTag();
    switch (type) {
    case engine::ui::Widget::TouchEventType::BEGAN:
        // Disabled controls ignore the press, sound included; the release below is still handled.
        if (!m_stage->isControlEnabled())
            return;
        if (tag == RIGHT_TAG)
            m_stage->rightPressed();
        else if (tag == LEFT_TAG)
            m_stage->leftPressed();
        play(TAP_SOUND);
        break;
    case engine::ui::Widget::TouchEventType::MOVED:
        break;
    case engine::ui::Widget::TouchEventType::ENDED:
    case engine::ui::Widget::TouchEventType::CANCELED:
        // Sent for every button and without asking isControlEnabled, so a hook set moving is
        // stopped even if the controls were disabled during the press.
        m_stage->pressedRelease();
        // Closes without a sound.
        if (tag == BACK_TAG)
            close();
        break;
    }
}

bool S16ControlUI::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    event->stopPropagation();
    engine::Node* lever = findNode("HookSwich");
    if (lever == nullptr || lever->getParent() == nullptr || !m_stage->isControlEnabled())
        return true;
    // A node's bounding box is given in its parent's space, so the touch is converted to that
    // space first.
    const engine::Vec2 point = lever->getParent()->convertToNodeSpace(touch->getLocation());
    if (!lever->getBoundingBox().containsPoint(point))
        return true;

    // Ends an earlier pull still showing. Otherwise, with a second pull 0.1 s after the first, the
    // old sequence would right the lever after only 0.15 s of the new one.
    lever->stopAllActions();
    // The scalings take no time: the lever flips at once, waits and flips back.
    lever->runAction(engine::Sequence::create(engine::ScaleTo::create(0, 1, -1),
                                              engine::DelayTime::create(kLeverPulledSeconds),
                                              engine::ScaleTo::create(0, 1, 1)));
    m_stage->okPressed();
    play("button_press.mp3");
    // A battery put in for good: the crane has done its work.
    if (m_stage->getStepMgr().isDone("INSTALL_BATTERY"))
        close();
    return true;
}
