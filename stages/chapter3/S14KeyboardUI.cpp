#include "stages/chapter3/S14KeyboardUI.h"

#include "stages/chapter3/Stage14.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

constexpr const char* kFile = "layer_passwordlock_ui.csb";
constexpr const char* kTextName = "KeyboardText";
constexpr const char* kFingerprintName = "Fingerprint";

constexpr const char* kOpenSound = "ui_open.mp3";
constexpr const char* kCloseSound = "ui_close.mp3";
constexpr const char* kKeySound = "tap_icon.mp3";
constexpr const char* kRightSound = "electric_box_open.mp3";
constexpr const char* kWrongSound = "password_error.mp3";

} // namespace

S14KeyboardUI* S14KeyboardUI::create(Stage14* stage, bool fingerprintsVisible)
{
    auto* dialog = new S14KeyboardUI();
    if (!dialog->init(stage, fingerprintsVisible)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool S14KeyboardUI::init(Stage14* stage, bool fingerprintsVisible)
{
    if (!BaseLayer::init())
        return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    m_stage = stage;
    m_digitCount = 0;
    // Without its file the dialog would take every touch with no way out.
    if (!createUINode(fingerprintsVisible))
        return false;
    SoundMgr::getInstance()->playEffect(kOpenSound);
    return true;
}

bool S14KeyboardUI::createUINode(bool fingerprintsVisible)
{
    engine::Node* root = DialogFile::load(kFile);
    if (root == nullptr)
        return false;
    addChild(root);

    m_text = DialogFile::find<engine::ui::Text>(root, kTextName, kFile);
    if (engine::Node* fingerprint = DialogFile::find<engine::Node>(root, kFingerprintName, kFile))
        fingerprint->setVisible(fingerprintsVisible);

    // Keyboard0 to Keyboard9: each key's tag is its digit.
    for (int digit = 0; digit <= 9; ++digit)
        wireKey(root, format("Keyboard%d", digit), digit);
    wireKey(root, "BackBT", BACK_TAG);
    wireKey(root, "KeyboardX", DELETE_TAG);
    wireKey(root, "KeyboardOk", CONFIRM_TAG);
    return true;
}

void S14KeyboardUI::wireKey(engine::Node* root, const std::string& name, int tag)
{
    auto* key = DialogFile::find<engine::ui::Widget>(root, name, kFile);
    if (key == nullptr)
        return;
    key->setTag(tag);
    key->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED)
            onKeyReleased(sender);
    });
}

void S14KeyboardUI::onKeyReleased(engine::Ref* sender)
{
    auto* key = dynamic_cast<engine::Node*>(sender);
    if (key == nullptr)
        return;
    const int tag = key->getTag();
    std::string text = m_text != nullptr ? m_text->getString() : "";
    if (tag == CONFIRM_TAG) {
        checkResult();
    } else if (tag == DELETE_TAG) {
        if (!text.empty()) {
            m_digitCount = std::max(0, m_digitCount - 1);
            text.pop_back();
            m_text->setString(text);
        }
    } else if (tag == BACK_TAG) {
        Stage14* stage = m_stage;
        close();
        if (stage != nullptr)
            stage->resumeCurScene();
        SoundMgr::getInstance()->playEffect(kCloseSound);
    } else if (tag >= 0 && tag <= 9 && m_digitCount < MAX_DIGITS) {
        ++m_digitCount;
        if (m_text != nullptr)
            m_text->setString(text + static_cast<char>('0' + tag));
    }
    SoundMgr::getInstance()->playEffect(kKeySound);
}

void S14KeyboardUI::checkResult()
{
    const bool right = m_text != nullptr && m_text->getString() == Stage14::PASSWORD;
    if (right) {
        if (m_stage != nullptr)
            m_stage->passwordInputResult(true);
        SoundMgr::getInstance()->playEffect(kRightSound);
    } else {
        SoundMgr::getInstance()->playEffect(kWrongSound);
        if (m_stage != nullptr)
            m_stage->passwordInputResult(false);
    }
    close();
}

void S14KeyboardUI::close()
{
    removeFromParentAndCleanup(true);
}
