#include "stages/chapter3/S15CodeMachineUI.h"

#include "stages/chapter3/S15DialogKit.h"
#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

namespace {

constexpr const char* kSceneFile = "layer_code_machine.csb";
// Buttons 1 to 9: pressed in the code or not.
constexpr bool kCode[S15CodeMachineUI::BUTTONS] = {true, false, false, true, false, false, true, true, true};

} // namespace

bool S15CodeMachineUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    // A pressed button stays in for the rest of the opening.
    for (int k = 1; k <= BUTTONS; ++k)
        S15DialogKit::onRelease(this, format("Button_%d", k), [this, k] {
            SoundMgr::getInstance()->playEffect("tap_icon.mp3");
            m_isButtonPressed[k - 1] = true;
        });
    S15DialogKit::onRelease(this, "EnterButton", [this] {
        if (isAllRight())
            m_stage->doSuccessCodeMachine();
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        removeFromParentAndCleanup(true);
    });
    S15DialogKit::onRelease(this, "CodeCloseBT", [this] {
        m_stage->setTouchEnable(true);
        S15DialogKit::close(this);
    });
    return true;
}

bool S15CodeMachineUI::isAllRight() const
{
    for (int k = 0; k < BUTTONS; ++k)
        if (m_isButtonPressed[k] != kCode[k])
            return false;
    return true;
}
