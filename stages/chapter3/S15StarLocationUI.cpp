#include "stages/chapter3/S15StarLocationUI.h"

#include "stages/chapter3/S15DialogKit.h"

namespace {

constexpr const char* kSceneFile = "layer_star_location.csb";

} // namespace

bool S15StarLocationUI::init()
{
    if (!BaseLayer::init())
        return false;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    S15DialogKit::onRelease(this, "StarLocationCloseBT", [this] { S15DialogKit::close(this); });
    return true;
}
