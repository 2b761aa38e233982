#include "stages/chapter4/S20ComputerUI.h"

#include "stages/chapter4/Stage20.h"

#include "foundation/Format.h"

#include "engine/ui/Widget.h"

namespace {

constexpr const char* kFile = "layer_spaceship_down_computer.csb";
const std::vector<int> kCode = {1, 4, 12};
constexpr float kSuccessDelay = 1;

} // namespace

S20ComputerUI::~S20ComputerUI() = default;

bool S20ComputerUI::init(Stage20* stage)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (stage == nullptr || !initDialog(kFile))
        return false;
    m_stage = stage;
    takeTouches();
    const ButtonHandler handler = [this](engine::ui::Widget* button) { onButton(button); };
    // Tagged with their symbols.
    onNumberedRelease("B%d", 1, KEYS, handler);
    onRelease("OKBT", handler);
    onRelease("DeleteBT", handler);
    onRelease("BackBT", handler);
    play(OPEN_SOUND);
    return true;
}

void S20ComputerUI::onButton(engine::ui::Widget* button)
{
    if (!m_isTouchEnabled)
        return;
    const int tag = button->getTag();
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

void S20ComputerUI::addPassword(engine::ui::Widget* key)
{
    const int number = static_cast<int>(m_entry.size()) + 1;
    engine::ui::Widget* copy = copyToSlot(format("PT%d", number), key);
    if (copy == nullptr)
        return;
    // Named after its place, so the key keeps its own name alone.
    copy->setName(format("Entry%d", number));
    copy->setTag(key->getTag());
    m_entry.add(key->getTag());
}

void S20ComputerUI::deletePassword()
{
    if (m_entry.isEmpty())
        return;
    if (engine::Node* copy = findNode(format("Entry%d", static_cast<int>(m_entry.size()))))
        copy->removeFromParentAndCleanup(true);
    m_entry.removeLast();
}

void S20ComputerUI::checkResult()
{
    if (!m_entry.matches(kCode, CodeEntry::Order::SAME_SYMBOLS)) {
        close();
        return;
    }
    m_isTouchEnabled = false;
    later(kSuccessDelay, [this] {
        m_stage->computerCompleted();
        close();
        play("torus_frame_retract_lid_open.mp3");
    });
}
