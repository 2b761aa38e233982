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
    m_entries.showOn(SymbolSlots(page(), "KeySprite%d", CODE_LENGTH, kSymbolPicture));
    setPasswordBTsEvent();
    setOtherBTsEvent();
    return true;
}

void S23InputPasswordUI::setPasswordBTsEvent()
{
    onNumberedRelease("Keyboard%02d", 1, SYMBOLS,
                      [this](engine::ui::Widget* key) {
                          if (m_entries.press(key->getTag()))
                              m_entries.refresh();
                      });
}

void S23InputPasswordUI::setOtherBTsEvent()
{
    onTouchEvents("CloseBT", withPressEffect([this](engine::ui::Widget*) { closeWith(CLOSE_SOUND); }));
    onTouchEvents("SureBT", withPressEffect([this](engine::ui::Widget*) { confirm(); }));
    onTouchEvents("CancelBT", withPressEffect([this](engine::ui::Widget*) {
        m_entries.clear();
        m_entries.refresh();
    }));
}

bool S23InputPasswordUI::isRightPassword() const
{
    const CodeEntry& entry = m_entries.entry();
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
    if (!m_entries.isReadyToConfirm())
        return;
    if (!isRightPassword()) {
        closeWith(kWrongSound);
        return;
    }
    play(TAP_SOUND);
    if (m_stage != nullptr)
        m_stage->completeOpenScene1Door(m_door);
    close();
}
