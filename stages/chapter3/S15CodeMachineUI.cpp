/*
 * Gathers button presses into one entry and judges them only when Enter is released. Until then a
 * press has no effect beyond its sound and its place in the entry, and no press can be taken back.
 * Enter closes the machine whatever the result.
 */
#include "stages/chapter3/S15CodeMachineUI.h"

#include "stages/chapter3/Stage15.h"

#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

constexpr const char* kSceneFile = "layer_code_machine.csb";

} // namespace

bool S15CodeMachineUI::init(Stage15* stage)
{
    if (stage == nullptr)
        return false;
    m_stage = stage;
    return createUINode();
}

bool S15CodeMachineUI::createUINode()
{
    if (!initDialog(kSceneFile))
        return false;
    setBTsEvent();
    setSureBTEvent();
    setCloseBTEvent();
    return true;
}

void S15CodeMachineUI::setBTsEvent()
{
    // A pressed button stays in for the rest of the opening; each key is
    // tagged with its number.
    onNumberedRelease("Button_%d", 1, BUTTONS, [this](engine::ui::Widget* button) {
        play(TAP_SOUND);
        // Keeps a second press of the same button from adding a duplicate, which matters because
        // the whole entry is compared with the code.
        if (!isButtonPressed(button->getTag()))
            m_pressed.add(button->getTag());
    });
}

void S15CodeMachineUI::setSureBTEvent()
{
    onRelease("EnterButton", [this](engine::ui::Widget*) {
        if (isAllRight())
            m_stage->doSuccessCodeMachine();
        closeWith(TAP_SOUND);
    });
}

void S15CodeMachineUI::setCloseBTEvent()
{
    onRelease("CodeCloseBT", [this](engine::ui::Widget*) {
        m_stage->setTouchEnable(true);
        closeWith(CLOSE_SOUND);
    });
}

bool S15CodeMachineUI::isButtonPressed(int button) const
{
    const std::vector<int>& pressed = m_pressed.symbols();
    return std::find(pressed.begin(), pressed.end(), button) != pressed.end();
}

bool S15CodeMachineUI::isAllRight() const
{
    // Order is free: 9, 8, 7, 4, 1 passes, while 1, 4, 7, 8, 9 with 2 added fails.
    return m_pressed.matches({1, 4, 7, 8, 9}, CodeEntry::Order::SAME_SYMBOLS);
}
