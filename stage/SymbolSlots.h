#pragma once

#include "stage/RetainedPtr.h"

#include "engine/nodes/Sprite.h"

#include <string>
#include <vector>

class CodeEntry;
class DialogPage;

// The row of sprites a symbol lock shows its entry on: the newest symbol in
// the first slot, the older ones after it, each drawn with the frame
// `frameFormat` formatted with its symbol; slots past the entry are hidden.
// The row holds a reference on each sprite, so a lock's display stays valid
// for as long as the lock keeps its row, whatever its scene file does.
class SymbolSlots {
public:
    SymbolSlots() = default;
    // The sprites of `page` named by `nameFormat` with 1 to `count`, hidden
    // to start with; a missing one is logged and its slot left out.
    SymbolSlots(const DialogPage& page, const char* nameFormat, int count, std::string frameFormat);

    void show(const CodeEntry& entry) const;

private:
    std::vector<RetainedPtr<engine::Sprite>> m_sprites;
    std::string m_frameFormat;
};
