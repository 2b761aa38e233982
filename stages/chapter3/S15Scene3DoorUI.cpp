#include "stages/chapter3/S15Scene3DoorUI.h"

#include "stages/chapter3/S15DialogKit.h"

namespace {

constexpr const char* kSceneFile = "layer_door3_switch.csb";

} // namespace

bool S15Scene3DoorUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    S15DialogKit::onRelease(this, "ToScene3CloseBT", [this] { S15DialogKit::close(this); });
    return true;
}
