#include "stages/chapter4/S18NumericalUI.h"

#include "stages/chapter4/Stage18.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/nodes/Sprite.h"
#include "engine/ui/Widget.h"

namespace {

// The picture of a command: "s_04_03_04_cnc_13" to "..._17".
constexpr int kPictureOffset = 12;

} // namespace

S18NumericalUI* S18NumericalUI::create(Stage18* stage)
{
    auto* panel = new S18NumericalUI();
    if (!panel->init(stage)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

S18NumericalUI::~S18NumericalUI()
{
    for (engine::Sprite* display : m_displaySteps)
        display->release();
}

bool S18NumericalUI::init(Stage18* stage)
{
    if (!BaseLayer::init())
        return false;
    m_root = DialogFile::load(SCENE_FILE);
    if (m_root == nullptr)
        return false;
    addChild(m_root);
    m_stage = stage;
    for (int n = 1; n <= Stage18::PROGRAM_SIZE; ++n)
        if (auto* display = DialogFile::find<engine::Sprite>(m_root, format("DisplayStep%d", n), SCENE_FILE)) {
            display->setVisible(false);
            display->retain();
            m_displaySteps.push_back(display);
        }
    setNumericalTypes(0);
    setCommandEvent("ToLeftBT", Stage18::LEFT);
    setCommandEvent("ToCenterBT", Stage18::CENTRE);
    setCommandEvent("ToRightBT", Stage18::RIGHT);
    setCommandEvent("StartBT", Stage18::SUCK);
    setCommandEvent("StopBT", Stage18::BLOW);
    setSureBTEvent();
    setBackBTEvent();
    return true;
}

void S18NumericalUI::setNumericalTypes(int command)
{
    const int length = m_stage->getProgramLength();
    if (length >= Stage18::PROGRAM_SIZE)
        return;
    const int post = m_stage->getArmPost();
    if (command == 0 && post >= Stage18::LEFT && post <= Stage18::RIGHT)
        command = post;
    m_stage->getProgram()[static_cast<size_t>(length)] = command;
    if (static_cast<size_t>(length) < m_displaySteps.size()) {
        engine::Sprite* display = m_displaySteps[static_cast<size_t>(length)];
        display->setSpriteFrame(format("s_04_03_04_cnc_%d.png", command + kPictureOffset));
        display->setVisible(true);
    }
    m_stage->setProgramLength(length + 1);
}

void S18NumericalUI::setCommandEvent(const char* button, int command)
{
    if (auto* widget = DialogFile::find<engine::ui::Widget>(m_root, button, SCENE_FILE))
        widget->addTouchEventListener([this, command](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED)
                return;
            SoundMgr::getInstance()->playEffect("tap_icon.mp3");
            setNumericalTypes(command);
        });
}

void S18NumericalUI::setSureBTEvent()
{
    if (auto* widget = DialogFile::find<engine::ui::Widget>(m_root, "SureBT", SCENE_FILE))
        widget->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED)
                return;
            SoundMgr::getInstance()->playEffect("tap_icon.mp3");
            m_stage->doStartNumericalAction(true);
            removeFromParentAndCleanup(true);
        });
}

void S18NumericalUI::setBackBTEvent()
{
    if (auto* widget = DialogFile::find<engine::ui::Widget>(m_root, "BackBT", SCENE_FILE))
        widget->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED)
                return;
            SoundMgr::getInstance()->playEffect("ui_close.mp3");
            m_stage->doStartNumericalAction(false);
            removeFromParentAndCleanup(true);
        });
}
