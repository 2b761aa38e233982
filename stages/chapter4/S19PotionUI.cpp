#include "stages/chapter4/S19PotionUI.h"

#include "stages/chapter4/DialogScene.h"
#include "stages/chapter4/Stage19.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/events/Event.h"
#include "engine/events/Touch.h"

namespace {

constexpr const char* kFile = "layer_formula_board.csb";
constexpr int kButtons = 4;

} // namespace

S19PotionUI::~S19PotionUI() = default;

bool S19PotionUI::init(Stage19* stage)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    DialogScene::swallowTouches(this, [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    });
    m_stage = stage;
    if (DialogScene::load(this, kFile) == nullptr)
        return false;
    m_board = DialogScene::getChild(this, "Bg", kFile);
    if (m_board == nullptr)
        return false;
    for (int n = 1; n <= kButtons; ++n)
        DialogScene::onTouch(DialogScene::getChild(this, format("Button_%d", n), kFile),
                             [this](engine::ui::Widget* button, engine::ui::Widget::TouchEventType type) {
                                 onButton(button, type);
                             });
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    return true;
}

bool S19PotionUI::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (m_board->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation())))
        return true;
    event->stopPropagation();
    if (engine::Node* marker = m_stage->getPotionMarker())
        marker->setVisible(false);
    removeFromParentAndCleanup(true);
    SoundMgr::getInstance()->playEffect("ui_close.mp3");
    return true;
}

void S19PotionUI::onButton(engine::ui::Widget* button, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    const std::string& name = button->getName();
    if (name == "Button_1") {
        m_stage->potionUIRightClick();
    } else if (name == "Button_2") {
        m_stage->potionUILeftClick();
    } else if (name == "Button_3") {
        m_stage->potionUISymbolClick();
    } else if (name == "Button_4") {
        if (m_stage->potionUIOkClick())
            removeFromParentAndCleanup(true);
    } else {
        return;
    }
    SoundMgr::getInstance()->playEffect("tap_icon.mp3");
}
