/*
 * Shows a single picture as a dialog; the close button is wired only once the scene file has
 * loaded.
 */
#include "stages/chapter3/S15StarLocationUI.h"

namespace {

constexpr const char* kSceneFile = "layer_star_location.csb";

} // namespace

bool S15StarLocationUI::init()
{
    return createUINode();
}

bool S15StarLocationUI::createUINode()
{
    if (!initDialog(kSceneFile))
        return false;
    setCloseBTEvent();
    return true;
}

void S15StarLocationUI::setCloseBTEvent()
{
    closeOn("StarLocationCloseBT");
}
