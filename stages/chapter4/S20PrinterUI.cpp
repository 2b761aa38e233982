#include "stages/chapter4/S20PrinterUI.h"

#include "stages/chapter4/DialogScene.h"
#include "stages/chapter4/Stage20.h"

#include "foundation/SoundMgr.h"

#include "engine/events/Event.h"
#include "engine/events/Touch.h"

namespace {

constexpr const char* kFile = "layer_printer_operate.csb";

} // namespace

S20PrinterUI::~S20PrinterUI() = default;

bool S20PrinterUI::init(Stage20* stage)
{
    // The panel works the stage's printer: without one it has nothing to do.
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    m_isTouchEnabled = true;
    DialogScene::swallowTouches(this,
                                [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); });
    engine::Node* root = DialogScene::load(this, kFile);
    if (root == nullptr)
        return false;
    m_panel = DialogScene::getChild(root, "Bg", kFile);
    for (const char* name : {"OKBT", "LBT", "RBT"})
        DialogScene::onRelease(DialogScene::getChild(root, name, kFile), [this, name] { onButton(name); });
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    return true;
}

bool S20PrinterUI::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (event != nullptr)
        event->stopPropagation();
    if (m_panel == nullptr || m_panel->getParent() == nullptr)
        return true;
    const engine::Vec2 point = m_panel->getParent()->convertToNodeSpace(touch->getLocation());
    if (m_panel->getBoundingBox().containsPoint(point))
        return true;
    SoundMgr::getInstance()->playEffect("ui_close.mp3");
    removeFromParentAndCleanup(true);
    return true;
}

void S20PrinterUI::onButton(const std::string& name)
{
    if (!m_isTouchEnabled)
        return;
    if (name == "LBT") {
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        m_stage->printerLeftClick();
    } else if (name == "RBT") {
        m_stage->printerRightClick();
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
    } else if (name == "OKBT") {
        m_stage->printerOKClick();
        removeFromParentAndCleanup(true);
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
    }
}
