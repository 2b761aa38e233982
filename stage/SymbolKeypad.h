#pragma once

#include "stage/CodeEntry.h"
#include "stage/SymbolSlots.h"

#include <cstddef>
#include <utility>

// What the symbol locks share between their keys and their row of slots:
// an entry of a fixed length shown newest first, a key taking one more
// symbol with "tap_icon.mp3" ("error.mp3" and nothing taken once the entry
// is full), a clear key emptying it with "tap_icon.mp3", and a confirm
// refused with "error.mp3" while the entry is short. A key or the clear key
// changes the entry only; the lock shows it on its slots with refresh, as
// each lock's own refresh operation does. Each lock keeps its own buttons,
// its code and what a right or a wrong code does.
class SymbolKeypad {
public:
    static constexpr const char* REFUSE_SOUND = "error.mp3";

    explicit SymbolKeypad(size_t length) : m_entry(length) {}

    // The row the entry shows on.
    void showOn(SymbolSlots slots) { m_slots = std::move(slots); }
    // A key pressed: its symbol taken (true), or refused when full.
    bool press(int symbol);
    // The clear key: nothing entered.
    void clear();
    // The slots show the entry: the newest symbol first, the slots past it
    // hidden.
    void refresh() const { m_slots.show(m_entry); }
    // Whether the entry is full, as a confirm needs it; refused with
    // REFUSE_SOUND when it is not.
    bool isReadyToConfirm() const;

    const CodeEntry& entry() const { return m_entry; }

private:
    CodeEntry m_entry;
    SymbolSlots m_slots;
};
