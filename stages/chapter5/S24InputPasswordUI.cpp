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
    m_entries.showOn(SymbolSlots(page(), "PasswordSprite%d", MAX_ENTRIES, kSymbolPicture));
    setPasswordBTsEvent();
    setOtherBTsEvent();
    return true;
}

void S24InputPasswordUI::setPasswordBTsEvent()
{
    onNumberedRelease("PasswordBT%d", 1, SYMBOLS,
                      [this](engine::ui::Widget* button) {
                          if (m_entries.press(button->getTag()))
                              m_entries.refresh();
                      });
}

void S24InputPasswordUI::setOtherBTsEvent()
{
    onTouchEvents("CloseBT", withPressEffect([this](engine::ui::Widget*) { closeWith(CLOSE_SOUND); }));
    onTouchEvents("YesBT", withPressEffect([this](engine::ui::Widget*) { confirm(); }));
    onTouchEvents("EmptyBT", withPressEffect([this](engine::ui::Widget*) {
        m_entries.clear();
        m_entries.refresh();
    }));
}

void S24InputPasswordUI::confirm()
{
    if (!m_entries.isReadyToConfirm())
        return;
    play(TAP_SOUND);
    if (isRightPassword() && m_stage != nullptr)
        m_stage->doSuccessInputPassword();
    close();
}

bool S24InputPasswordUI::isRightPassword() const
{
    // The symbols that open the lock, in any order.
    return m_entries.entry().isFull() && m_entries.entry().matches({8, 3, 9}, CodeEntry::Order::ANY);
}
