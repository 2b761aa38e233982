#include "stages/chapter3/S15KingPaintUI.h"

#include "stages/chapter3/S15DialogKit.h"

namespace {

constexpr const char* kSceneFile = "layer_king_painting.csb";

} // namespace

bool S15KingPaintUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    S15DialogKit::onRelease(this, "KingPaintingCloseBT", [this] { S15DialogKit::close(this); });
    return true;
}
