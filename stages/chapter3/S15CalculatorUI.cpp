#include "stages/chapter3/S15CalculatorUI.h"

#include "stages/chapter3/S15DialogKit.h"

namespace {

constexpr const char* kSceneFile = "layer_code_panel_15.csb";

} // namespace

bool S15CalculatorUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    S15DialogKit::onRelease(this, "CodePanelCloseBT", [this] { S15DialogKit::close(this); });
    return true;
}
