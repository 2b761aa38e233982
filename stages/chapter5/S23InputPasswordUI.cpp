#include "stages/chapter5/S23InputPasswordUI.h"

#include "stages/chapter5/Stage23.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr const char* kKeySound = "tap_icon.mp3";
constexpr const char* kErrorSound = "error.mp3";
constexpr const char* kWrongSound = "password_error.mp3";
constexpr const char* kCloseSound = "ui_close.mp3";
constexpr const char* kSymbolPicture = "s_5_3_1_password_%02d.png";

bool holdsAll(const std::vector<int>& entries, std::initializer_list<int> symbols)
{
    return std::all_of(symbols.begin(), symbols.end(), [&](int symbol) {
        return std::find(entries.begin(), entries.end(), symbol) != entries.end();
    });
}

} // namespace

S23InputPasswordUI* S23InputPasswordUI::create(Stage23* stage, int door)
{
    auto* dialog = new S23InputPasswordUI();
    if (!dialog->init(stage, door)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool S23InputPasswordUI::init(Stage23* stage, int door)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_door = door;
    m_entries.clear();
    engine::Node* root = DialogFile::load(SCENE_FILE);
    if (root == nullptr)
        return false;
    addChild(root);
    for (int k = 1; k <= CODE_LENGTH; ++k) {
        auto* sprite = DialogFile::find<engine::Sprite>(root, format("KeySprite%d", k), SCENE_FILE);
        if (sprite != nullptr)
            sprite->setVisible(false);
        m_keySprites.emplace_back(sprite);
    }
    setPasswordBTsEvent(root);
    setOtherBTsEvent(root);
    return true;
}

void S23InputPasswordUI::setPasswordBTsEvent(engine::Node* root)
{
    for (int symbol = 1; symbol <= SYMBOLS; ++symbol) {
        auto* key = DialogFile::find<engine::ui::Widget>(root, format("Keyboard%02d", symbol), SCENE_FILE);
        if (key == nullptr)
            continue;
        key->addTouchEventListener([this, symbol](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED)
                pressSymbol(symbol);
        });
    }
}

void S23InputPasswordUI::setOtherBTsEvent(engine::Node* root)
{
    for (const char* name : {"CloseBT", "SureBT", "CancelBT"})
        if (auto* button = DialogFile::find<engine::ui::Widget>(root, name, SCENE_FILE))
            button->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onOtherButton(sender, type); });
}

void S23InputPasswordUI::pressSymbol(int symbol)
{
    if (static_cast<int>(m_entries.size()) >= CODE_LENGTH) {
        SoundMgr::getInstance()->playEffect(kErrorSound);
        return;
    }
    SoundMgr::getInstance()->playEffect(kKeySound);
    m_entries.push_back(symbol);
    refreshPasswordSprite();
}

void S23InputPasswordUI::refreshPasswordSprite()
{
    const int count = static_cast<int>(m_entries.size());
    for (int k = 1; k <= static_cast<int>(m_keySprites.size()); ++k) {
        engine::Sprite* sprite = m_keySprites[k - 1];
        if (sprite == nullptr)
            continue;
        const int at = count - k;
        if (at >= 0)
            sprite->setSpriteFrame(format(kSymbolPicture, m_entries[at]));
        sprite->setVisible(at >= 0);
    }
}

bool S23InputPasswordUI::isRightPassword() const
{
    if (static_cast<int>(m_entries.size()) < CODE_LENGTH)
        return false;
    if (m_door == Stage23::DOOR_YELLOW)
        return holdsAll(m_entries, {7, 8, 9});
    if (m_door == Stage23::DOOR_BLUE)
        return holdsAll(m_entries, {4, 5, 6});
    return false;
}

void S23InputPasswordUI::onOtherButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    const std::string& name = static_cast<engine::Node*>(sender)->getName();
    if (name == "CloseBT") {
        SoundMgr::getInstance()->playEffect(kCloseSound);
        removeFromParentAndCleanup(true);
    } else if (name == "SureBT") {
        confirm();
    } else if (name == "CancelBT") {
        SoundMgr::getInstance()->playEffect(kKeySound);
        m_entries.clear();
        refreshPasswordSprite();
    }
}

void S23InputPasswordUI::confirm()
{
    if (static_cast<int>(m_entries.size()) < CODE_LENGTH) {
        SoundMgr::getInstance()->playEffect(kErrorSound);
        return;
    }
    if (isRightPassword()) {
        SoundMgr::getInstance()->playEffect(kKeySound);
        if (m_stage != nullptr)
            m_stage->completeOpenScene1Door(m_door);
    } else {
        SoundMgr::getInstance()->playEffect(kWrongSound);
    }
    removeFromParentAndCleanup(true);
}
