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
    onNumberedRelease("B%d", 1, KEYS, [this](engine::ui::Widget* key) { onKey(key); });
    onRelease("BOk", [this](engine::ui::Widget*) {
        if (!m_inputOn)
            return;
        play("button_press.mp3");
        checkResult();
    });
    closeOn("BackBT", CLOSE_SOUND, [this] { return m_inputOn; });
    play(OPEN_SOUND);
    return true;
}

void S18MonitorUI::onKey(engine::ui::Widget* key)
{
    if (!m_inputOn || !m_entries.add(key->getTag()))
        return;
    play(TAP_SOUND);
    refreshPassword();
}

void S18MonitorUI::refreshPassword()
{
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
    m_inputOn = false;
    reportLater(kOpenSeconds, [this] { m_stage->monitorResult(true); });
}
