#include "stages/chapter5/S24InputPasswordUI.h"

#include "stages/chapter5/Stage24.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace {

constexpr const char* kKeySound = "tap_icon.mp3";
constexpr const char* kErrorSound = "error.mp3";
constexpr const char* kCloseSound = "ui_close.mp3";
// The symbols that open the lock, in any order.
constexpr int kCode[] = {8, 3, 9};

} // namespace

S24InputPasswordUI* S24InputPasswordUI::create(Stage24* stage)
{
    auto* lock = new S24InputPasswordUI();
    if (!lock->init(stage)) {
        delete lock;
        return nullptr;
    }
    lock->autorelease();
    return lock;
}

S24InputPasswordUI::~S24InputPasswordUI()
{
    for (engine::Sprite* sprite : m_sprites)
        if (sprite != nullptr)
            sprite->release();
}

bool S24InputPasswordUI::init(Stage24* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_entries.clear();
    engine::Node* root = DialogFile::load(SCENE_FILE);
    if (root == nullptr)
        return false;
    addChild(root);
    for (int slot = 1; slot <= MAX_ENTRIES; ++slot) {
        auto* sprite = DialogFile::find<engine::Sprite>(root, format("PasswordSprite%d", slot), SCENE_FILE);
        if (sprite != nullptr) {
            sprite->setVisible(false);
            sprite->retain();
        }
        m_sprites.push_back(sprite);
    }
    setPasswordBTsEvent(root);
    setOtherBTsEvent(root);
    return true;
}

void S24InputPasswordUI::setPasswordBTsEvent(engine::Node* root)
{
    for (int symbol = 1; symbol <= SYMBOLS; ++symbol)
        if (auto* button = DialogFile::find<engine::ui::Widget>(root, format("PasswordBT%d", symbol), SCENE_FILE))
            button->addTouchEventListener([this, symbol](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (type == engine::ui::Widget::TouchEventType::ENDED)
                    enterSymbol(symbol);
            });
}

void S24InputPasswordUI::setOtherBTsEvent(engine::Node* root)
{
    for (const char* name : {"CloseBT", "YesBT", "EmptyBT"})
        if (auto* button = DialogFile::find<engine::ui::Widget>(root, name, SCENE_FILE))
            button->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onOtherButton(sender, type); });
}

void S24InputPasswordUI::enterSymbol(int symbol)
{
    if (static_cast<int>(m_entries.size()) >= MAX_ENTRIES) {
        SoundMgr::getInstance()->playEffect(kErrorSound);
        return;
    }
    SoundMgr::getInstance()->playEffect(kKeySound);
    m_entries.push_back(symbol);
    refreshPasswordSprite();
}

void S24InputPasswordUI::onOtherButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    const std::string& name = static_cast<engine::Node*>(sender)->getName();
    if (name == "CloseBT") {
        SoundMgr::getInstance()->playEffect(kCloseSound);
        removeFromParentAndCleanup(true);
    } else if (name == "YesBT") {
        if (static_cast<int>(m_entries.size()) < MAX_ENTRIES) {
            SoundMgr::getInstance()->playEffect(kErrorSound);
            return;
        }
        // Right or wrong, the lock closes; only the right code tells.
        SoundMgr::getInstance()->playEffect(kKeySound);
        if (isRightPassword() && m_stage != nullptr)
            m_stage->doSuccessInputPassword();
        removeFromParentAndCleanup(true);
    } else if (name == "EmptyBT") {
        SoundMgr::getInstance()->playEffect(kKeySound);
        m_entries.clear();
        refreshPasswordSprite();
    }
}

void S24InputPasswordUI::refreshPasswordSprite()
{
    const int count = static_cast<int>(m_entries.size());
    for (int slot = 1; slot <= MAX_ENTRIES; ++slot) {
        engine::Sprite* sprite = m_sprites[slot - 1];
        if (sprite == nullptr)
            continue;
        // The newest entry on the first slot, the older ones after it.
        const int position = count - slot;
        sprite->setVisible(position >= 0);
        if (position >= 0)
            sprite->setSpriteFrame(format("s_5_4_4_cipher_%02d.png", m_entries[position]));
    }
}

bool S24InputPasswordUI::isRightPassword() const
{
    if (static_cast<int>(m_entries.size()) < MAX_ENTRIES)
        return false;
    return std::all_of(std::begin(kCode), std::end(kCode), [this](int symbol) {
        return std::find(m_entries.begin(), m_entries.end(), symbol) != m_entries.end();
    });
}
