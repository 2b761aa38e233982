#include "stage/SymbolKeypad.h"

#include "stage/DialogPage.h"

void SymbolKeypad::press(int symbol)
{
    if (!m_entry.add(symbol)) {
        DialogPage::play(REFUSE_SOUND);
        return;
    }
    DialogPage::play(DialogPage::TAP_SOUND);
    m_slots.show(m_entry);
}

void SymbolKeypad::clear()
{
    DialogPage::play(DialogPage::TAP_SOUND);
    m_entry.clear();
    m_slots.show(m_entry);
}

bool SymbolKeypad::isReadyToConfirm() const
{
    if (m_entry.isFull())
        return true;
    DialogPage::play(REFUSE_SOUND);
    return false;
}
