#include "stages/chapter5/S21TabletUI.h"


#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "foundation/DialogFile.h"

#include "engine/ui/Text.h"

S21TabletUI* S21TabletUI::create()
{
    auto* tablet = new S21TabletUI();
    if (!tablet->init()) {
        delete tablet;
        return nullptr;
    }
    tablet->autorelease();
    return tablet;
}

bool S21TabletUI::init()
{
    return BaseLayer::init() && createUINode();
}

bool S21TabletUI::createUINode()
{
    engine::Node* root = DialogFile::load(SCENE_FILE);
    if (root == nullptr)
        return false;
    addChild(root);
    if (auto* text = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(root, "PasswordText")))
        text->setString(localString("TID_S_05_01_WORD_MSG"));
    setCloseBTEvent(root);
    return true;
}

void S21TabletUI::setCloseBTEvent(engine::Node* root)
{
    auto* close = dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(root, "CloseBT"));
    if (close == nullptr)
        return;
    close->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED)
            return;
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        removeFromParentAndCleanup(true);
    });
}
