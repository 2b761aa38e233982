/*
 * Looks up a lock's sprites once, when the row is made, and afterwards only swaps their frames and
 * visibility to match an entry.
 */
#include "stage/SymbolSlots.h"

#include "foundation/Format.h"
#include "stage/CodeEntry.h"
#include "stage/DialogPage.h"

#include "engine/nodes/Sprite.h"

#include <utility>

SymbolSlots::SymbolSlots(const DialogPage& page, const char* nameFormat, int count, std::string frameFormat)
    : m_frameFormat(std::move(frameFormat))
{
    for (int slot = 1; slot <= count; ++slot) {
        engine::Sprite* sprite = page.findSprite(format(nameFormat, slot));
        if (sprite != nullptr)
            sprite->setVisible(false);
        // A missing sprite is stored as null so that later slots keep their index.
        m_sprites.push_back(sprite);
    }
}

void SymbolSlots::show(const CodeEntry& entry) const
{
    for (size_t slot = 0; slot < m_sprites.size(); ++slot) {
        engine::Sprite* sprite = m_sprites[slot];
        if (sprite == nullptr)
            continue;
        // With two symbols entered, slots 0 and 1 are drawn and the rest hidden; fromNewest is
        // asked only for positions below size().
        const bool shown = slot < entry.size();
        if (shown)
            sprite->setSpriteFrame(format(m_frameFormat.c_str(), entry.fromNewest(slot)));
        sprite->setVisible(shown);
    }
}
