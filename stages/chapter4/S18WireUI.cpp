/*
 * Puts the wiring panel over the stage and turns taps into calls on Stage18, which holds the state
 * of the wires; the only state kept here is whether input is on. After init, hide and showAction
 * switch visibility and touch-taking together, so a hidden panel never blocks the stage below.
 */
#include "stages/chapter4/S18WireUI.h"

#include "stages/chapter4/Stage18.h"

#include "foundation/Format.h"
#include "foundation/UIHelper.h"

#include "engine/events/Touch.h"

bool S18WireUI::init(Stage18* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    takeTouches();
    m_stage = stage;
    m_inputOn = true;
    onRelease("BackBt", [this](engine::ui::Widget*) {
        if (!m_inputOn)
            return;
        // No sound of its own: the stage plays it.
        hide();
        m_stage->wireUIClosed();
    });
    return true;
}

void S18WireUI::hide()
{
    stopTakingTouches();
    setVisible(false);
}

void S18WireUI::showAction()
{
    takeTouches();
    setVisible(true);
    m_rootNode->stopAllActions();
    playAnimation("", false);
}

bool S18WireUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    // With input off the panel is treated as absent: the touch is still claimed, but no row is
    // swapped.
    engine::Node* panel = m_inputOn ? UIHelper::getChild(m_rootNode, "BgPanel") : nullptr;
    if (panel == nullptr)
        return true;
    // The areas are direct children of the panel, so their boxes are in its space.
    const engine::Vec2 point = panel->convertToNodeSpace(touch->getLocation());
    for (int area = 1; area <= TAP_AREAS; ++area) {
        engine::Node* node = panel->getChildByName(format("WirePanel%d", area));
        if (node == nullptr || !node->getBoundingBox().containsPoint(point))
            continue;
        play("electricity_tap.mp3");
        switch (area) {
        case 1:
            m_stage->wireGroup1UpClick();
            break;
        case 2:
            m_stage->wireGroup1BottomClick();
            break;
        case 3:
            m_stage->wireGroup2UpClick();
            break;
        default:
            m_stage->wireGroup2BottomClick();
            break;
        }
        // The first area hit ends the search, so overlapping boxes swap one row, not two.
        break;
    }
    return true;
}
