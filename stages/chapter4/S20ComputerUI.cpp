#include "stages/chapter4/S20ComputerUI.h"

#include "stages/chapter4/DialogScene.h"
#include "stages/chapter4/Stage20.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

constexpr const char* kFile = "layer_spaceship_down_computer.csb";
constexpr int kKeys = 12;
constexpr size_t kSlots = 4;
constexpr size_t kCodeLength = 3;
const int kCode[kCodeLength] = {1, 4, 12};
constexpr float kSuccessDelay = 1;

} // namespace

S20ComputerUI::~S20ComputerUI() = default;

bool S20ComputerUI::init(Stage20* stage)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    m_isTouchEnabled = true;
    m_entry.clear();
    DialogScene::swallowTouches(this);
    m_root = DialogScene::load(this, kFile);
    if (m_root == nullptr)
        return false;
    for (int key = 1; key <= kKeys; ++key)
        if (engine::Node* button = wire(format("B%d", key)))
            button->setTag(key);
    for (const char* name : {"OKBT", "DeleteBT", "BackBT"})
        wire(name);
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    return true;
}

engine::Node* S20ComputerUI::wire(const std::string& name)
{
    engine::Node* button = DialogScene::getChild(m_root, name, kFile);
    DialogScene::onRelease(button, [this, button] { onButton(button); });
    return button;
}

void S20ComputerUI::onButton(engine::Node* button)
{
    if (!m_isTouchEnabled)
        return;
    const int tag = button->getTag();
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
        // The dialog may go in checkResult: the sound needs nothing of it.
        retain();
        checkResult();
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        release();
    } else if (name == "BackBT") {
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        removeFromParentAndCleanup(true);
    }
}

void S20ComputerUI::addPassword(engine::Node* key)
{
    auto* widget = dynamic_cast<engine::ui::Widget*>(key);
    const int number = static_cast<int>(m_entry.size()) + 1;
    engine::Node* slot = DialogScene::getChild(m_root, format("PT%d", number), kFile);
    if (widget == nullptr || slot == nullptr || slot->getParent() == nullptr)
        return;
    engine::ui::Widget* copy = widget->clone();
    // Named after its place, so the key keeps its own name alone.
    copy->setName(format("Entry%d", number));
    copy->setTag(key->getTag());
    copy->setPosition(slot->getPosition());
    copy->setEnabled(false);
    slot->getParent()->addChild(copy);
    m_entry.push_back(copy);
}

void S20ComputerUI::deletePassword()
{
    if (m_entry.empty())
        return;
    m_entry.back()->removeFromParentAndCleanup(true);
    m_entry.pop_back();
}

void S20ComputerUI::checkResult()
{
    std::vector<int> symbols;
    for (const engine::Node* copy : m_entry)
        symbols.push_back(copy->getTag());
    std::sort(symbols.begin(), symbols.end());
    if (!std::equal(symbols.begin(), symbols.end(), std::begin(kCode), std::end(kCode))) {
        removeFromParentAndCleanup(true);
        return;
    }
    m_isTouchEnabled = false;
    runAction(engine::Sequence::create(engine::DelayTime::create(kSuccessDelay), engine::CallFunc::create([this] {
                                           m_stage->computerCompleted();
                                           removeFromParentAndCleanup(true);
                                           SoundMgr::getInstance()->playEffect("torus_frame_retract_lid_open.mp3");
                                       })));
}
