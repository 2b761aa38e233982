/*
 * Runs a symbol pad whose entry is the row of key copies on screen. A released button goes through
 * onButton, which adds a copy, removes the last one or calls checkResult; entered turns the
 * copies' tags back into symbols. The tags are therefore both the keys' identity and the entered
 * values.
 */
#include "stages/chapter4/KeypadDialog.h"

#include "stages/chapter4/DialogScene.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/ui/Widget.h"

namespace {

constexpr int kKeys = 12;
constexpr size_t kSlots = 4;

} // namespace

KeypadDialog::~KeypadDialog() = default;

bool KeypadDialog::initKeypad(engine::Node* root, const std::string& file)
{
    m_root = root;
    m_file = file;
    m_isTouchEnabled = true;
    m_entry.clear();
    // Comes before the test of the root, so touches are taken even when the buttons cannot be
    // wired.
    DialogScene::swallowTouches(this);
    if (m_root == nullptr)
        return false;
    // The tag set here is the symbol that entered later reports.
    for (int key = 1; key <= kKeys; ++key)
        if (engine::Node* button = wire(format("B%d", key)))
            button->setTag(key);
    for (const char* name : {"OKBT", "DeleteBT", "BackBT"})
        wire(name);
    return true;
}

engine::Node* KeypadDialog::wire(const std::string& name)
{
    engine::Node* button = DialogScene::getChild(m_root, name, m_file);
    DialogScene::onRelease(button, [this, button] { onButton(button); });
    return button;
}

void KeypadDialog::onButton(engine::Node* button)
{
    if (!m_isTouchEnabled)
        return;
    const int tag = button->getTag();
    // With four copies entered a key falls through to the names below, matches none of them and
    // does nothing.
    if (tag >= 1 && tag <= kKeys && m_entry.size() < kSlots) {
        addPassword(button);
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        return;
    }
    const std::string& name = button->getName();
    if (name == "DeleteBT") {
        deletePassword();
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
    } else if (name == "OKBT") {
        // The check may remove the dialog: it stays alive for the sound.
        retain();
        checkResult();
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        release();
    } else if (name == "BackBT") {
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        removeFromParentAndCleanup(true);
    }
}

void KeypadDialog::addPassword(engine::Node* key)
{
    auto* widget = dynamic_cast<engine::ui::Widget*>(key);
    // The next free place, counted from 1: with two copies entered, the third goes to "PT3".
    const int number = static_cast<int>(m_entry.size()) + 1;
    engine::Node* slot = DialogScene::getChild(m_root, format("PT%d", number), m_file);
    if (widget == nullptr || slot == nullptr || slot->getParent() == nullptr)
        return;
    engine::ui::Widget* copy = widget->clone();
    // Named after its place, so the key keeps its own name alone.
    copy->setName(format("Entry%d", number));
    copy->setTag(key->getTag());
    copy->setPosition(slot->getPosition());
    // Disabled, so that the copy does not act as a key itself.
    copy->setEnabled(false);
    slot->getParent()->addChild(copy);
    // m_entry holds plain pointers while the slot's parent owns the copies. Only a copy that was
    // really added is listed, and deletePassword drops its pointer together with the node.
    m_entry.push_back(copy);
}

void KeypadDialog::deletePassword()
{
    if (m_entry.empty())
        return;
    m_entry.back()->removeFromParentAndCleanup(true);
    m_entry.pop_back();
}

std::vector<int> KeypadDialog::entered() const
{
    std::vector<int> symbols;
    for (const engine::Node* copy : m_entry)
        symbols.push_back(copy->getTag());
    return symbols;
}
