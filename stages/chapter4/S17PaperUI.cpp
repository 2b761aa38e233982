#include "stages/chapter4/S17PaperUI.h"

namespace {

constexpr const char* kFile = "layer_end_door_password_ui.csb";

} // namespace

bool S17PaperUI::init()
{
    return createUINode();
}

bool S17PaperUI::createUINode()
{
    return initDialog(kFile) && setCloseBTEvent();
}

bool S17PaperUI::setCloseBTEvent()
{
    // Without its button the paper's shield would keep every touch off the
    // stage with no way out.
    engine::ui::Widget* button = findWidget("Scene2PaperCloseBT");
    onRelease(button, [this](engine::ui::Widget*) { closeWith(CLOSE_SOUND); });
    return button != nullptr;
}
