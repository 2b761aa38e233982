#include "stages/chapter3/S15MouldUI.h"

#include "stages/chapter3/S15DialogKit.h"

namespace {

constexpr const char* kSceneFile = "layer_mould.csb";

} // namespace

bool S15MouldUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    S15DialogKit::onRelease(this, "MouldCloseBT", [this] { S15DialogKit::close(this); });
    return true;
}
