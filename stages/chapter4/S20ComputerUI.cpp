#include "stages/chapter4/S20ComputerUI.h"

#include "stages/chapter4/Stage20.h"

#include "foundation/Format.h"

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
    onNumberedRelease("B%d", 1, KEYS, [this](engine::ui::Widget* key) {
        if (!m_isTouchEnabled || m_entry.isFull())
            return;
        addPassword(key);
        play(TAP_SOUND);
    });
    const auto inputOn = [this] { return m_isTouchEnabled; };
    onRelease("DeleteBT", inputOn, thenTap([this] { deletePassword(); }));
    onRelease("OKBT", inputOn, thenTap([this] { checkResult(); }));
    closeOn("BackBT", CLOSE_SOUND, inputOn);
    play(OPEN_SOUND);
    return true;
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
