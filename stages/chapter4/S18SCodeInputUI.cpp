/*
 * Collects symbol keys and hands them to the stage, which gets them unjudged: nothing here
 * compares them with a right code. onButton serves all the wired buttons, with m_entries as the
 * record and refreshPassword showing the newest key.
 */
#include "stages/chapter4/S18SCodeInputUI.h"

#include "stages/chapter4/Stage18.h"

#include "foundation/Format.h"

bool S18SCodeInputUI::init(Stage18* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    takeTouches();
    m_stage = stage;
    const ButtonHandler button = [this](engine::ui::Widget* pressed) { onButton(pressed); };
    onNumberedRelease("BT%d", 1, KEYS, button);
    onRelease("OkBT", button);
    onRelease("BackBT", button);
    return true;
}

void S18SCodeInputUI::onButton(engine::ui::Widget* button)
{
    const int tag = button->getTag();
    const std::string& name = button->getName();
    // Once the code is full, a key still enabled matches no branch below and is ignored.
    if (tag >= 1 && tag <= KEYS && !m_entries.isFull()) {
        play(TAP_SOUND);
        m_entries.add(tag);
        refreshPassword();
        // Each key is taken once.
        button->setEnabled(false);
    } else if (name == "OkBT") {
        play(TAP_SOUND);
        // The entries go over however few they are, and before the pad closes.
        m_stage->scodeInputCompleted(m_entries.symbols());
        close();
    } else if (name == "BackBT") {
        // Closes with the tap sound.
        closeWith(TAP_SOUND);
    }
}

void S18SCodeInputUI::refreshPassword()
{
    // The size already counts the new key: if key 5 comes third, a copy of "BT5" goes to "S3".
    const std::string slot = format("S%d", static_cast<int>(m_entries.size()));
    // The copy bears the key's name; only the key itself takes touches.
    if (engine::ui::Widget* copy = copyToSlot(slot, findWidget(format("BT%d", m_entries.fromNewest(0)))))
        copy->setTouchEnabled(false);
}
