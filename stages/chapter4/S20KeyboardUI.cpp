/*
 * Collects up to four symbols from a key pad and compares them with a fixed code. The entry exists
 * twice, as tags in m_entry and as copied widgets named by their place; addPassword and
 * deletePassword change both together, and the size of m_entry gives the name of the next or last
 * copy. checkResult reads m_entry alone and either closes the dialog or starts the success
 * sequence.
 */
#include "stages/chapter4/S20KeyboardUI.h"

#include "stages/chapter4/Stage20.h"

#include "foundation/Format.h"

#include "engine/ui/Widget.h"

namespace {

constexpr const char* kFile = "layer_alien_keyboard.csb";
// Compared in the order entered, so 10, 3, 4, 8 is refused although the symbols are the same.
const std::vector<int> kCode = {3, 10, 4, 8};
constexpr float kIdleDelay = 0.5f;
constexpr float kSuccessDelay = 3;

} // namespace

S20KeyboardUI::~S20KeyboardUI() = default;

bool S20KeyboardUI::init(Stage20* stage, bool clockDone)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (stage == nullptr || !initDialog(kFile, "animation0"))
        return false;
    m_stage = stage;
    m_isClockDone = clockDone;
    takeTouches();
    const ButtonHandler handler = [this](engine::ui::Widget* button) { onButton(button); };
    // Tagged with their symbols.
    onNumberedRelease("B%d", 1, KEYS, handler);
    onRelease("OKBT", handler);
    onRelease("DeleteBT", handler);
    onRelease("BackBT", handler);
    passwordMoveAction();
    play(OPEN_SOUND);
    return true;
}

void S20KeyboardUI::passwordMoveAction()
{
    // The animation is chosen when the delay ends, from the flag init stored.
    later(kIdleDelay, [this] { playAnimation(m_isClockDone ? "animation2" : "animation1", true); });
}

void S20KeyboardUI::onButton(engine::ui::Widget* button)
{
    if (!m_isTouchEnabled)
        return;
    const int tag = button->getTag();
    // With a full entry a key falls through to the name checks below, matches none of them and
    // stays silent.
    if (tag >= 1 && tag <= KEYS && !m_entry.isFull()) {
        addPassword(button);
        play(TAP_SOUND);
        return;
    }
    // A key past the fourth symbol does nothing.
    const std::string& name = button->getName();
    if (name == "DeleteBT") {
        deletePassword();
        play(TAP_SOUND);
    } else if (name == "OKBT") {
        // The check may close the dialog: the sound needs nothing of it.
        checkResult();
        play(TAP_SOUND);
    } else if (name == "BackBT") {
        closeWith(CLOSE_SOUND);
    }
}

void S20KeyboardUI::addPassword(engine::ui::Widget* key)
{
    // With two symbols entered this is 3, so the copy goes to "PT3" and is named "Entry3".
    const int number = static_cast<int>(m_entry.size()) + 1;
    engine::ui::Widget* copy = copyToSlot(format("PT%d", number), key);
    // Without a copy the symbol is not recorded either, so the slots and m_entry stay in step.
    if (copy == nullptr)
        return;
    // Named after its place, so the key keeps its own name alone.
    copy->setName(format("Entry%d", number));
    copy->setTag(key->getTag());
    m_entry.add(key->getTag());
}

void S20KeyboardUI::deletePassword()
{
    if (m_entry.isEmpty())
        return;
    // The copy is looked up before removeLast, while the size still names it: with three symbols,
    // "Entry3".
    if (engine::Node* copy = findNode(format("Entry%d", static_cast<int>(m_entry.size()))))
        copy->removeFromParentAndCleanup(true);
    m_entry.removeLast();
}

void S20KeyboardUI::showCard()
{
    playAnimation("animation3", false);
}

void S20KeyboardUI::checkResult()
{
    if (!m_entry.matches(kCode, CodeEntry::Order::AS_ENTERED)) {
        close();
        return;
    }
    play("camera_activate.mp3");
    // Stays off for the 3 seconds, so neither "BackBT" nor a second "OKBT" can break into the card
    // and the report.
    m_isTouchEnabled = false;
    showCard();
    reportLater(kSuccessDelay, [this] { m_stage->keyboardCompleted(); });
}
