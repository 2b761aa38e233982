/*
 * Takes symbols into a shared keypad, shows them as pictures and, on confirming, compares them
 * with one fixed set. Only a right code reaches the stage; the dialog itself keeps no result.
 */
#include "stages/chapter5/S24InputPasswordUI.h"

#include "stages/chapter5/Stage24.h"

namespace {

constexpr const char* kSymbolPicture = "s_5_4_4_cipher_%02d.png";

} // namespace

bool S24InputPasswordUI::init(Stage24* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    m_stage = stage;
    m_keypad.showOn(SymbolSlots(page(), "PasswordSprite%d", MAX_ENTRIES, kSymbolPicture));
    setPasswordBTsEvent();
    setOtherBTsEvent();
    return true;
}

void S24InputPasswordUI::setPasswordBTsEvent()
{
    // Buttons are numbered from 1, and a button's tag is passed on as the symbol it enters.
    onNumberedRelease("PasswordBT%d", 1, SYMBOLS, [this](engine::ui::Widget* button) { pressSymbol(button->getTag()); });
}

void S24InputPasswordUI::setOtherBTsEvent()
{
    const TouchHandler handler = withPressEffect([this](engine::ui::Widget* button) { onOtherBT(button->getName()); });
    onTouchEvents("CloseBT", handler);
    onTouchEvents("YesBT", handler);
    onTouchEvents("EmptyBT", handler);
}

void S24InputPasswordUI::pressSymbol(int symbol)
{
    if (m_keypad.press(symbol))
        refreshPasswordSprite();
}

void S24InputPasswordUI::onOtherBT(const std::string& name)
{
    if (name == "CloseBT") {
        closeWith(CLOSE_SOUND);
    } else if (name == "YesBT") {
        confirm();
    } else if (name == "EmptyBT") {
        // Emptying keeps the dialog open and the display is redrawn at once, so a mistaken entry
        // can be started over.
        m_keypad.clear();
        refreshPasswordSprite();
    }
}

void S24InputPasswordUI::refreshPasswordSprite()
{
    m_keypad.refresh();
}

void S24InputPasswordUI::confirm()
{
    // An entry that is not ready leaves the dialog open and silent.
    if (!m_keypad.isReadyToConfirm())
        return;
    // The sound is the same for a right and a wrong code, and both close the dialog; the
    // difference is only whether the stage is told, which happens before the close.
    play(TAP_SOUND);
    if (isRightPassword() && m_stage != nullptr)
        m_stage->doSuccessInputPassword();
    close();
}

// The entry must be full before it is compared; 9, 8, 3 then passes just as 8, 3, 9 does.
bool S24InputPasswordUI::isRightPassword() const
{
    // The symbols that open the lock, in any order.
    return m_keypad.entry().isFull() && m_keypad.entry().matches({8, 3, 9}, CodeEntry::Order::ANY);
}
