#include "stages/chapter5/S21PasswordUI.h"

#include "stages/chapter5/Stage21.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "foundation/DialogFile.h"

#include "engine/ui/Text.h"

namespace {

constexpr const char* kKeySound = "tap_icon.mp3";
constexpr const char* kCloseSound = "ui_close.mp3";

engine::ui::Widget* widgetIn(engine::Node* root, const std::string& name)
{
    return dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(root, name));
}

} // namespace

S21PasswordUI* S21PasswordUI::create(Stage21* stage)
{
    auto* keypad = new S21PasswordUI();
    if (!keypad->init(stage)) {
        delete keypad;
        return nullptr;
    }
    keypad->autorelease();
    return keypad;
}

bool S21PasswordUI::init(Stage21* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    engine::Node* root = DialogFile::load(SCENE_FILE);
    if (root == nullptr)
        return false;
    addChild(root);
    m_keyboardText = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(root, "KeyboardText"));
    refreshPasswordText();
    setNumsBTEvent(root);
    setOthersBTEvent(root);
    return true;
}

void S21PasswordUI::refreshPasswordText()
{
    if (m_keyboardText != nullptr)
        m_keyboardText->setString(format("%d", m_number));
}

int S21PasswordUI::getNumberBits() const
{
    int digits = 0;
    for (int rest = m_number; rest >= 1; rest /= 10)
        ++digits;
    return digits;
}

void S21PasswordUI::setNumsBTEvent(engine::Node* root)
{
    for (int digit = 0; digit < DIGIT_KEYS; ++digit) {
        engine::ui::Widget* key = widgetIn(root, format("Keyboard%d", digit));
        if (key == nullptr)
            continue;
        key->addTouchEventListener([this, digit](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED)
                pressDigit(digit);
        });
    }
}

void S21PasswordUI::setOthersBTEvent(engine::Node* root)
{
    for (const char* name : {"SureBT", "CancelBT", "BackBT"})
        if (engine::ui::Widget* button = widgetIn(root, name))
            button->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onOtherButton(sender, type); });
}

void S21PasswordUI::pressDigit(int digit)
{
    // A leading 0 adds no digit: 0 stays 0.
    if (getNumberBits() >= MAX_DIGITS)
        return;
    SoundMgr::getInstance()->playEffect(kKeySound);
    m_number = m_number * 10 + digit;
    refreshPasswordText();
}

void S21PasswordUI::onOtherButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    const std::string& name = static_cast<engine::Node*>(sender)->getName();
    if (name == "SureBT") {
        // Right or wrong, the keypad closes; only the right number tells.
        if (m_number == Stage21::LIFT_NUMBER && m_stage != nullptr)
            m_stage->completeScene2Password();
        SoundMgr::getInstance()->playEffect(kKeySound);
        removeFromParentAndCleanup(true);
    } else if (name == "CancelBT") {
        m_number = 0;
        SoundMgr::getInstance()->playEffect(kKeySound);
        refreshPasswordText();
    } else if (name == "BackBT") {
        SoundMgr::getInstance()->playEffect(kCloseSound);
        removeFromParentAndCleanup(true);
    }
}
