/*
 * Checks a three-symbol lock whose right code depends on the door given at init. The keypad object
 * holds the entries and their pictures, while this dialog routes the buttons and judges the
 * result. A full entry closes the dialog whether right or wrong, so another attempt needs the
 * dialog opened anew.
 */
#include "stages/chapter5/S23InputPasswordUI.h"

#include "stages/chapter5/Stage23.h"

namespace {

constexpr const char* kWrongSound = "password_error.mp3";
constexpr const char* kSymbolPicture = "s_5_3_1_password_%02d.png";

} // namespace

bool S23InputPasswordUI::init(Stage23* stage, int door)
{
    if (!initDialog(SCENE_FILE))
        return false;
    m_stage = stage;
    m_door = door;
    m_keypad.showOn(SymbolSlots(page(), "KeySprite%d", CODE_LENGTH, kSymbolPicture));
    setPasswordBTsEvent();
    setOtherBTsEvent();
    return true;
}

void S23InputPasswordUI::setPasswordBTsEvent()
{
    // Symbols count from 1 to 9, matching the button names, and the tag serves as the symbol.
    onNumberedRelease("Keyboard%02d", 1, SYMBOLS, [this](engine::ui::Widget* key) { pressSymbol(key->getTag()); });
}

void S23InputPasswordUI::setOtherBTsEvent()
{
    const TouchHandler handler = withPressEffect([this](engine::ui::Widget* button) { onOtherBT(button->getName()); });
    onTouchEvents("CloseBT", handler);
    onTouchEvents("SureBT", handler);
    onTouchEvents("CancelBT", handler);
}

void S23InputPasswordUI::pressSymbol(int symbol)
{
    if (m_keypad.press(symbol))
        refreshPasswordSprite();
}

void S23InputPasswordUI::onOtherBT(const std::string& name)
{
    if (name == "CloseBT") {
        closeWith(CLOSE_SOUND);
    } else if (name == "SureBT") {
        confirm();
    } else if (name == "CancelBT") {
        // Clearing changes the entries only; the refresh is what brings the pictures into line.
        m_keypad.clear();
        refreshPasswordSprite();
    }
}

void S23InputPasswordUI::refreshPasswordSprite()
{
    m_keypad.refresh();
}

// For the yellow door 9, 7, 8 is as good as 7, 8, 9, while 4, 5, 6 fails there and opens the blue
// one. A door that is neither has no code, so every entry is wrong.
bool S23InputPasswordUI::isRightPassword() const
{
    const CodeEntry& entry = m_keypad.entry();
    if (!entry.isFull())
        return false;
    if (m_door == Stage23::DOOR_YELLOW)
        return entry.matches({7, 8, 9}, CodeEntry::Order::ANY);
    if (m_door == Stage23::DOOR_BLUE)
        return entry.matches({4, 5, 6}, CodeEntry::Order::ANY);
    return false;
}

void S23InputPasswordUI::confirm()
{
    // Until the keypad is ready the confirm button does nothing, which leaves the entries in place
    // to be completed.
    if (!m_keypad.isReadyToConfirm())
        return;
    if (!isRightPassword()) {
        closeWith(kWrongSound);
        return;
    }
    play(TAP_SOUND);
    // The stage gets the door number back, as one dialog class serves both doors.
    if (m_stage != nullptr)
        m_stage->completeOpenScene1Door(m_door);
    close();
}
