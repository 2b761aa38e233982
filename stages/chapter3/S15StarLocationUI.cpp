#include "stages/chapter3/S15StarLocationUI.h"

namespace {

constexpr const char* kSceneFile = "layer_star_location.csb";

} // namespace

bool S15StarLocationUI::init()
{
    if (!initDialog(kSceneFile))
        return false;
    closeOn("StarLocationCloseBT");
    return true;
}
