#include "stages/chapter4/S18SCodeInputUI.h"

#include "stages/chapter4/S18PadKeys.h"
#include "stages/chapter4/Stage18.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"


S18SCodeInputUI* S18SCodeInputUI::create(Stage18* stage)
{
    auto* dialog = new S18SCodeInputUI();
    if (!dialog->init(stage)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool S18SCodeInputUI::init(Stage18* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_root = S18PadKeys::open(this, SCENE_FILE);
    if (m_root == nullptr)
        return false;
    S18PadKeys::wire(m_root, SCENE_FILE, "BT%d", KEYS, {"OkBT", "BackBT"},
                     [this](engine::ui::Widget* button) { onButton(button); });
    return true;
}

void S18SCodeInputUI::onButton(engine::ui::Widget* button)
{
    const int tag = button->getTag();
    if (tag >= 1 && tag <= KEYS) {
        if (m_entries.size() >= MAX_ENTRIES)
            return;
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        m_entries.push_back(tag);
        refreshPassword();
        button->setEnabled(false);
    } else if (button->getName() == "OkBT") {
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        m_stage->scodeInputCompleted(m_entries);
        removeFromParentAndCleanup(true);
    } else if (button->getName() == "BackBT") {
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        removeFromParentAndCleanup(true);
    }
}

void S18SCodeInputUI::refreshPassword()
{
    S18PadKeys::copyIntoSlot(m_root, SCENE_FILE, format("BT%d", m_entries.back()),
                             format("S%d", static_cast<int>(m_entries.size())));
}
