#include "stages/chapter3/S15MirrorReflectionUI.h"

#include "stages/chapter3/S15DialogKit.h"

namespace {

constexpr const char* kSceneFile = "layer_mirror_reflection.csb";

} // namespace

bool S15MirrorReflectionUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    S15DialogKit::onRelease(this, "MirrorCloseBT", [this] { S15DialogKit::close(this); });
    return true;
}
