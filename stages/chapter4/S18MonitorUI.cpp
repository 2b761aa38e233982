/*
 * Takes a symbol code key by key and judges it only when the confirm button is pressed. onButton
 * is the one entry for the wired buttons: it stores a key in m_entries, refreshPassword copies
 * that key into the next slot, and checkResult compares the entries with CODE. An entry cannot be
 * taken back here; a wrong code closes the pad instead.
 */
#include "stages/chapter4/S18MonitorUI.h"

#include "stages/chapter4/Stage18.h"

#include "foundation/Format.h"

#include "engine/actions/RotateActions.h"

#include <iterator>

namespace {

constexpr float kOpenSeconds = 1.0f;
constexpr float kLockOpenAngle = 30;

} // namespace

bool S18MonitorUI::init(Stage18* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    takeTouches();
    m_stage = stage;
    m_inputOn = true;
    const ButtonHandler button = [this](engine::ui::Widget* pressed) { onButton(pressed); };
    onNumberedRelease("B%d", 1, KEYS, button);
    onRelease("BOk", button);
    onRelease("BackBT", button);
    play(OPEN_SOUND);
    return true;
}

void S18MonitorUI::onButton(engine::ui::Widget* button)
{
    if (!m_inputOn)
        return;
    const int tag = button->getTag();
    const std::string& name = button->getName();
    // With the code full, a further key falls through to the name tests, matches neither and does
    // nothing.
    if (tag >= 1 && tag <= KEYS && !m_entries.isFull()) {
        play(TAP_SOUND);
        m_entries.add(tag);
        refreshPassword();
    } else if (name == "BOk") {
        play("button_press.mp3");
        checkResult();
    } else if (name == "BackBT") {
        closeWith(CLOSE_SOUND);
    }
}

void S18MonitorUI::refreshPassword()
{
    // The entry is already added, so the size is its slot number: keys 1 then 4 give size 2, and a
    // copy of "B4" goes to "S2".
    const std::string slot = format("S%d", static_cast<int>(m_entries.size()));
    // The copy bears the key's name; only the key itself takes touches.
    if (engine::ui::Widget* copy = copyToSlot(slot, findWidget(format("B%d", m_entries.fromNewest(0)))))
        copy->setTouchEnabled(false);
}

void S18MonitorUI::checkResult()
{
    if (!m_entries.matches(std::vector<int>(std::begin(CODE), std::end(CODE)), CodeEntry::Order::AS_ENTERED)) {
        // The stage opens a fresh pad; this one goes at once.
        m_stage->monitorResult(false);
        close();
        return;
    }
    if (engine::Node* round = findNode("Round"))
        round->runAction(engine::RotateBy::create(kOpenSeconds, 360));
    if (engine::Node* lock = findNode("Lock"))
        lock->setRotation(kLockOpenAngle);
    // Input goes off so that neither a second "BOk" nor "BackBT" can act in the second before the
    // report.
    m_inputOn = false;
    reportLater(kOpenSeconds, [this] { m_stage->monitorResult(true); });
}
