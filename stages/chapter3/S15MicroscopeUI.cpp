#include "stages/chapter3/S15MicroscopeUI.h"

#include "stages/chapter3/S15DialogKit.h"

namespace {

constexpr const char* kSceneFile = "layer_microscope.csb";

} // namespace

bool S15MicroscopeUI::init(Stage15* stage, bool /*ladybugInside*/)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    S15DialogKit::onRelease(this, "MicroscopeCloseBT", [this] { S15DialogKit::close(this); });
    return true;
}
