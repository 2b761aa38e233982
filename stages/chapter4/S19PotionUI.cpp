#include "stages/chapter4/S19PotionUI.h"

#include "stages/chapter4/Stage19.h"

#include "engine/events/Event.h"
#include "engine/events/Touch.h"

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
    if (m_board == nullptr)
        return false;
    onRelease("Button_1", thenTap([this] { m_stage->potionUIRightClick(); }));
    onRelease("Button_2", thenTap([this] { m_stage->potionUILeftClick(); }));
    onRelease("Button_3", thenTap([this] { m_stage->potionUISymbolClick(); }));
    onRelease("Button_4", thenTap([this] {
        if (m_stage->potionUIOkClick())
            close();
    }));
    play(OPEN_SOUND);
    return true;
}

bool S19PotionUI::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (m_board->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation())))
        return true;
    event->stopPropagation();
    if (engine::Node* marker = m_stage->getPotionMarker())
        marker->setVisible(false);
    close();
    play(CLOSE_SOUND);
    return true;
}
