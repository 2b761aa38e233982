#include "stages/chapter3/S15ThreeArrowUI.h"

#include "stages/chapter3/S15DialogKit.h"

namespace {

constexpr const char* kSceneFile = "layer_three_arrow.csb";

} // namespace

bool S15ThreeArrowUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    S15DialogKit::onRelease(this, "ThreeArrowCloseBT", [this] { S15DialogKit::close(this); });
    return true;
}
