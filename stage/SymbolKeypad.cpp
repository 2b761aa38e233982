/*
 * Pairs changes to a code entry with their sounds; the entry itself decides what fits.
 */
#include "stage/SymbolKeypad.h"

#include "stage/DialogPage.h"

bool SymbolKeypad::press(int symbol)
{
    if (!m_entry.add(symbol)) {
        DialogPage::play(REFUSE_SOUND);
        return false;
    }
    DialogPage::play(DialogPage::TAP_SOUND);
    return true;
}

void SymbolKeypad::clear()
{
    DialogPage::play(DialogPage::TAP_SOUND);
    m_entry.clear();
}

// A false answer is audible, so ask once per confirm press.
bool SymbolKeypad::isReadyToConfirm() const
{
    if (m_entry.isFull())
        return true;
    DialogPage::play(REFUSE_SOUND);
    return false;
}
