#include "stages/chapter3/S15WireMachineUI.h"

#include "stages/chapter3/S15DialogKit.h"

namespace {

constexpr const char* kSceneFile = "layer_wire_machine.csb";

} // namespace

bool S15WireMachineUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    S15DialogKit::onRelease(this, "WireCloseBT", [this] { S15DialogKit::close(this); });
    return true;
}
