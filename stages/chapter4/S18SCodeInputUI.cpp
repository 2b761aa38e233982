#include "stages/chapter4/S18SCodeInputUI.h"

#include "stages/chapter4/Stage18.h"

#include "foundation/Format.h"

bool S18SCodeInputUI::init(Stage18* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    takeTouches();
    m_stage = stage;
    onNumberedRelease("BT%d", 1, KEYS, [this](engine::ui::Widget* key) { onKey(key); });
    onRelease("OkBT", [this](engine::ui::Widget*) {
        play(TAP_SOUND);
        m_stage->scodeInputCompleted(m_entries.symbols());
        close();
    });
    closeOn("BackBT", TAP_SOUND);
    return true;
}

void S18SCodeInputUI::onKey(engine::ui::Widget* key)
{
    if (!m_entries.add(key->getTag()))
        return;
    play(TAP_SOUND);
    refreshPassword();
    // Each key is taken once.
    key->setEnabled(false);
}

void S18SCodeInputUI::refreshPassword()
{
    const std::string slot = format("S%d", static_cast<int>(m_entries.size()));
    // The copy bears the key's name; only the key itself takes touches.
    if (engine::ui::Widget* copy = copyToSlot(slot, findWidget(format("BT%d", m_entries.fromNewest(0)))))
        copy->setTouchEnabled(false);
}
