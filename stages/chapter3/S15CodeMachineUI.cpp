#include "stages/chapter3/S15CodeMachineUI.h"

#include "stages/chapter3/S15DialogKit.h"
#include "stages/chapter3/Stage15.h"

namespace {

constexpr const char* kSceneFile = "layer_code_machine.csb";

} // namespace

bool S15CodeMachineUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    S15DialogKit::onRelease(this, "CodeCloseBT", [this] {
        // The stage stood still while the dialog was open.
        m_stage->setTouchEnable(true);
        S15DialogKit::close(this);
    });
    return true;
}
