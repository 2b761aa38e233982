#include "stages/chapter3/S15TelescopeUI.h"

#include "stages/chapter3/S15DialogKit.h"

namespace {

constexpr const char* kSceneFile = "layer_telescope_magnify.csb";

} // namespace

bool S15TelescopeUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    S15DialogKit::onRelease(this, "TelescopeCloseBT", [this] { S15DialogKit::close(this); });
    return true;
}
