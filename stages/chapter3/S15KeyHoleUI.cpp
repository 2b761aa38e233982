#include "stages/chapter3/S15KeyHoleUI.h"

#include "stages/chapter3/S15DialogKit.h"

namespace {

constexpr const char* kSceneFile = "layer_key_hole.csb";

} // namespace

bool S15KeyHoleUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    S15DialogKit::onRelease(this, "KeyHoleCloseBT", [this] { S15DialogKit::close(this); });
    return true;
}
