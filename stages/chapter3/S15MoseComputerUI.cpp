#include "stages/chapter3/S15MoseComputerUI.h"

#include "stages/chapter3/S15DialogKit.h"

namespace {

constexpr const char* kSceneFile = "layer_mose_computer.csb";

} // namespace

bool S15MoseComputerUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    S15DialogKit::onRelease(this, "MoseComputerCloseBT", [this] { S15DialogKit::close(this); });
    return true;
}
