/*
 * Runs the lock's buttons through one handler: each press is compared with the button that fails
 * at that position, and the count moves on only if it differs. The last right press tells the
 * stage before the dialog closes.
 */
#include "stages/chapter2/S10ArrowUI.h"

#include "stages/chapter2/Stage10.h"

#include <cstdlib>

namespace {

constexpr const char* kFile = "layer_left_right.csb";
constexpr const char* kButtons[] = {"0", "1", "BackBT"};

} // namespace

bool S10ArrowUI::init(Stage10* stage)
{
    if (!initDialog(kFile))
        return false;
    m_stage = stage;
    takeTouches();
    m_pressCount = 0;
    for (const char* name : kButtons)
        onRelease(name, [this](engine::ui::Widget* button) { onButton(button); });
    play(OPEN_SOUND);
    return true;
}

void S10ArrowUI::onButton(engine::ui::Widget* button)
{
    if (button->getName() == "BackBT") {
        closeWith(CLOSE_SOUND);
        return;
    }
    const int number = std::atoi(button->getName().c_str());
    if (number == FAILING_BUTTONS[m_pressCount]) {
        close();
    } else if (++m_pressCount == PRESSES) {
        m_stage->arrowCompleted();
        close();
    }
    play(TAP_SOUND);
}
