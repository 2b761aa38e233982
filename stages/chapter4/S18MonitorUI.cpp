#include "stages/chapter4/S18MonitorUI.h"

#include "stages/chapter4/S18PadKeys.h"
#include "stages/chapter4/Stage18.h"

#include "foundation/Format.h"
#include "foundation/UIHelper.h"
#include "foundation/SoundMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace {

constexpr float kOpenSeconds = 1.0f;
constexpr float kLockOpenAngle = 30;

} // namespace

S18MonitorUI* S18MonitorUI::create(Stage18* stage)
{
    auto* dialog = new S18MonitorUI();
    if (!dialog->init(stage)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool S18MonitorUI::init(Stage18* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_inputOn = true;
    m_root = S18PadKeys::open(this, SCENE_FILE);
    if (m_root == nullptr)
        return false;
    S18PadKeys::wire(m_root, SCENE_FILE, "B%d", KEYS, {"BOk", "BackBT"},
                     [this](engine::ui::Widget* button) { onButton(button); });
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    return true;
}

void S18MonitorUI::onButton(engine::ui::Widget* button)
{
    if (!m_inputOn)
        return;
    const int tag = button->getTag();
    if (tag >= 1 && tag <= KEYS) {
        if (m_entries.size() >= MAX_ENTRIES)
            return;
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        m_entries.push_back(tag);
        refreshPassword();
    } else if (button->getName() == "BOk") {
        SoundMgr::getInstance()->playEffect("button_press.mp3");
        checkResult();
    } else if (button->getName() == "BackBT") {
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        removeFromParentAndCleanup(true);
    }
}

void S18MonitorUI::refreshPassword()
{
    S18PadKeys::copyIntoSlot(m_root, SCENE_FILE, format("B%d", m_entries.back()),
                             format("S%d", static_cast<int>(m_entries.size())));
}

void S18MonitorUI::checkResult()
{
    const bool right = m_entries.size() >= MAX_ENTRIES && std::equal(std::begin(CODE), std::end(CODE), m_entries.begin());
    if (!right) {
        // The stage opens a fresh pad; this one goes at once.
        m_stage->monitorResult(false);
        removeFromParentAndCleanup(true);
        return;
    }
    if (engine::Node* round = UIHelper::getChild(m_root, "Round"))
        round->runAction(engine::RotateBy::create(kOpenSeconds, 360));
    if (engine::Node* lock = UIHelper::getChild(m_root, "Lock"))
        lock->setRotation(kLockOpenAngle);
    m_inputOn = false;
    runAction(engine::Sequence::create(engine::DelayTime::create(kOpenSeconds), engine::CallFunc::create([this] {
                                           m_stage->monitorResult(true);
                                           removeFromParentAndCleanup(true);
                                       })));
}
