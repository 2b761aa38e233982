/*
 * Loads a scene file into a layer and wires its close button, whose released touch plays a sound
 * and takes the layer off its parent.
 */
#include "stages/chapter5/S24PictureUI.h"

#include "foundation/DialogFile.h"
#include "foundation/SoundMgr.h"

#include "engine/ui/Widget.h"

bool S24PictureUI::initWithFile(const std::string& file)
{
    if (!BaseLayer::init())
        return false;
    engine::Node* root = DialogFile::load(file);
    if (root == nullptr)
        return false;
    addChild(root);
    // A file without the button still opens; the layer then has no listener.
    if (auto* close = DialogFile::find<engine::ui::Widget>(root, "CloseBT", file))
        close->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED)
                return;
            SoundMgr::getInstance()->playEffect("ui_close.mp3");
            removeFromParentAndCleanup(true);
        });
    return true;
}
