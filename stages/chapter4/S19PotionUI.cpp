/*
 * Passes the potion board's buttons on to Stage19 and closes when a touch falls outside the board.
 * The marker belongs to the stage and is fetched only when it has to be hidden.
 */
#include "stages/chapter4/S19PotionUI.h"

#include "stages/chapter4/Stage19.h"

#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kFile = "layer_formula_board.csb";

} // namespace

S19PotionUI::~S19PotionUI() = default;

bool S19PotionUI::init(Stage19* stage)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (stage == nullptr || !initDialog(kFile))
        return false;
    takeTouches();
    m_stage = stage;
    m_board = findNode("Bg");
    // onTouchBegan reads the board without a test, so init fails without it.
    if (m_board == nullptr)
        return false;
    const ButtonHandler handler = [this](engine::ui::Widget* button) { onButton(button); };
    onRelease("Button_1", handler);
    onRelease("Button_2", handler);
    onRelease("Button_3", handler);
    onRelease("Button_4", handler);
    play(OPEN_SOUND);
    return true;
}

void S19PotionUI::onButton(engine::ui::Widget* button)
{
    const std::string& name = button->getName();
    if (name == "Button_1") {
        m_stage->potionUIRightClick();
    } else if (name == "Button_2") {
        m_stage->potionUILeftClick();
    } else if (name == "Button_3") {
        m_stage->potionUISymbolClick();
    } else if (name == "Button_4") {
        // When the stage answers false, the panel stays open for another try.
        if (m_stage->potionUIOkClick())
            close();
    }
    play(TAP_SOUND);
}

bool S19PotionUI::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (m_board->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation())))
        return true;
    // Only the touch that closes the panel is stopped, so that listeners further on do not act on
    // it as well.
    event->stopPropagation();
    // The stage may have no marker to hide; the panel closes all the same.
    if (engine::Node* marker = m_stage->getPotionMarker())
        marker->setVisible(false);
    close();
    play(CLOSE_SOUND);
    return true;
}
