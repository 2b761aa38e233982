#include "stages/chapter4/S17PaperUI.h"

#include "foundation/DialogFile.h"
#include "foundation/SoundMgr.h"

#include "engine/ui/Widget.h"

namespace {

constexpr const char* kFile = "layer_end_door_password_ui.csb";

} // namespace

S17PaperUI* S17PaperUI::create()
{
    auto* paper = new S17PaperUI();
    if (!paper->init()) {
        delete paper;
        return nullptr;
    }
    paper->autorelease();
    return paper;
}

bool S17PaperUI::init()
{
    if (!BaseLayer::init())
        return false;
    return createUINode();
}

bool S17PaperUI::createUINode()
{
    engine::Node* root = DialogFile::load(kFile);
    if (root == nullptr)
        return false;
    addChild(root);
    return setCloseBTEvent(root);
}

bool S17PaperUI::setCloseBTEvent(engine::Node* root)
{
    // Without its button the paper's shield would keep every touch off the
    // stage with no way out.
    auto* close = DialogFile::find<engine::ui::Widget>(root, "Scene2PaperCloseBT", kFile);
    if (close == nullptr)
        return false;
    close->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED)
            return;
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        removeFromParentAndCleanup(true);
    });
    return true;
}
