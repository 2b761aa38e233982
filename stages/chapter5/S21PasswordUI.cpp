/*
 * Runs a keypad that keeps the entry as one integer rather than as text. Digit keys extend the
 * number and every change redraws the display from it, so the number stays the single source of
 * what is shown. Confirming compares it with the stage's constant.
 */
#include "stages/chapter5/S21PasswordUI.h"

#include "stages/chapter5/Stage21.h"

#include "foundation/Format.h"
#include "stage/CodeEntry.h"

#include "engine/ui/Text.h"

bool S21PasswordUI::init(Stage21* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    m_stage = stage;
    m_keyboardText = findText("KeyboardText");
    refreshPasswordText();
    setNumsBTEvent();
    setOthersBTEvent();
    return true;
}

void S21PasswordUI::refreshPasswordText()
{
    if (m_keyboardText != nullptr)
        m_keyboardText->setString(format("%d", m_number));
}

int S21PasswordUI::getNumberBits() const
{
    return CodeEntry::digitsOf(m_number);
}

void S21PasswordUI::setNumsBTEvent()
{
    // The range runs from 0 to 8, and each key's tag is used directly as its digit.
    onNumberedRelease("Keyboard%d", 0, DIGIT_KEYS - 1, [this](engine::ui::Widget* key) { pressDigit(key->getTag()); });
}

void S21PasswordUI::setOthersBTEvent()
{
    const TouchHandler handler = withPressEffect([this](engine::ui::Widget* button) { onOthersBT(button->getName()); });
    onTouchEvents("SureBT", handler);
    onTouchEvents("CancelBT", handler);
    onTouchEvents("BackBT", handler);
}

void S21PasswordUI::onOthersBT(const std::string& name)
{
    if (name == "SureBT") {
        confirm();
    } else if (name == "CancelBT") {
        m_number = 0;
        play(TAP_SOUND);
        refreshPasswordText();
    } else if (name == "BackBT") {
        closeWith(CLOSE_SOUND);
    }
}

// Keys 5, 2 and 8 build 5, 52 and 528; a fourth key returns before the sound, so a full display
// gives no feedback.
void S21PasswordUI::pressDigit(int digit)
{
    // A leading 0 adds no digit: 0 stays 0.
    if (getNumberBits() >= MAX_DIGITS)
        return;
    play(TAP_SOUND);
    m_number = CodeEntry::withDigit(m_number, digit);
    refreshPasswordText();
}

void S21PasswordUI::confirm()
{
    // The stage hears of the right number before the keypad closes; a wrong one closes with the
    // same tap sound and no other sign.
    if (m_number == Stage21::LIFT_NUMBER && m_stage != nullptr)
        m_stage->completeScene2Password();
    closeWith(TAP_SOUND);
}
