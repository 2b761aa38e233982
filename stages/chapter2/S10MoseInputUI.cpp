/*
 * Judges three presses as a set, in whatever order they come. init numbers the buttons by tag, and
 * onButton notes a press outside the code silently until the last press reports to the stage.
 */
#include "stages/chapter2/S10MoseInputUI.h"

#include "stages/chapter2/Stage10.h"

#include "foundation/Format.h"

namespace {

constexpr const char* kFile = "layer_pass_word.csb";
constexpr const char* kButtonFormat = "PS_BT_%d";

} // namespace

bool S10MoseInputUI::init(Stage10* stage)
{
    if (!initDialog(kFile))
        return false;
    m_stage = stage;
    takeTouches();
    m_pressCount = 0;
    m_wrongPress = false;
    for (int tag = 1; tag <= BUTTONS; ++tag)
        if (engine::ui::Widget* button =
                onRelease(format(kButtonFormat, tag), [this](engine::ui::Widget* pressed) { onButton(pressed); }))
            button->setTag(tag);
    closeOn("BackBT");
    play(OPEN_SOUND);
    return true;
}

bool S10MoseInputUI::isInCode(int tag)
{
    // The range is tested first, since a shift by a negative tag is undefined. Tag 5 gives 0x20,
    // which is in 0x68; tag 4 gives 0x10, which is not.
    return tag >= 0 && tag <= HIGHEST_CODE_TAG && (CODE_MASK & (1u << tag)) != 0;
}

void S10MoseInputUI::onButton(engine::ui::Widget* button)
{
    // A pressed button goes dead, so three presses are three different tags; with none of them
    // wrong they must be the whole code.
    button->setEnabled(false);
    if (!isInCode(button->getTag()))
        m_wrongPress = true;
    if (++m_pressCount == PRESSES) {
        m_stage->moseCodeCompleted(!m_wrongPress);
        close();
    }
    play(TAP_SOUND);
}
