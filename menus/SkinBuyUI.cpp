/*
 * Shows the skins with a selection mark and a lock each, lets the player pick an owned one, and
 * leads to the raffle. DataMgr holds the truth about the current and the owned skins; the dialog
 * only mirrors it. The selection is redrawn at opening and after a pick, while locks and the
 * raffle marker are polled on a timer. m_enabled guards skin taps, buttons and the back key alike.
 */
#include "menus/SkinBuyUI.h"

#include "foundation/DataMgr.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "foundation/DialogFile.h"
#include "menus/RaffleUI.h"
#include "menus/RaffleUIMgr.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {
// The two timers run side by side on the same dialog, so each needs a key of its own.
const char* const kRaffleRefreshKey = "SkinBuyUI.refreshRaffle";
const char* const kLockRefreshKey = "SkinBuyUI.refreshLock";
} // namespace

SkinBuyUI* SkinBuyUI::create()
{
    // Deleted by hand on failure, since autorelease is called only for a dialog that was built.
    auto* dialog = new SkinBuyUI();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SkinBuyUI::init()
{
    if (!BaseLayer::init())
        return false;
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    m_root = DialogFile::loadSized(SCENE_FILE);
    if (m_root == nullptr)
        return false;
    DialogFile::playOnce(m_root, SCENE_FILE);
    addChild(m_root);
    // Also wires the buttons and starts the lock timer, so m_root has to be loaded by now.
    initSkinsNode();
    m_raffleMarker = DialogFile::find<engine::Node>(m_root, "RaffleSprite", SCENE_FILE);
    schedule([this](float dt) { refreshRaffle(dt); }, REFRESH_INTERVAL, kRaffleRefreshKey);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void SkinBuyUI::initSkinsNode()
{
    for (int skin = 0; skin < SKIN_COUNT; ++skin) {
        // The index builds the node's name: skin 0 is "SkinNode0", skin 1 is "SkinNode1". The same
        // index selects the caption text, the picture and the entry in DataMgr, so the order of
        // all four must match.
        engine::Node* node = DialogFile::find<engine::Node>(m_root, format("SkinNode%d", skin), SCENE_FILE);
        if (node == nullptr)
            continue;
        if (engine::Timeline* timeline = UIHelper::createActionTimeline(SKIN_NODE_FILE, SELECT_ANIMATION, true))
            node->runAction(timeline);
        // Kept so that the refresh methods need not search the scene each time. Either pointer may
        // be null, which is why they test it before use.
        m_skinMarks[static_cast<size_t>(skin)] = {DialogFile::find<engine::Node>(node, "SelectBg", SKIN_NODE_FILE),
                                                  DialogFile::find<engine::Node>(node, "Lock", SKIN_NODE_FILE)};
        if (auto* caption = DialogFile::find<engine::ui::Text>(node, "DownText", SKIN_NODE_FILE))
            caption->setString(localString(format("TID_SKINBUY_MSG_TEXT%d", skin)));
        if (auto* panel = DialogFile::find<engine::ui::Layout>(node, "TouchPanel", SKIN_NODE_FILE)) {
            panel->setBackGroundImage(SKIN_PICTURES[static_cast<size_t>(skin)],
                                      engine::ui::Widget::TextureResType::PLIST);
            // The skin index is captured by value, giving each panel its own number after the loop
            // has moved on.
            panel->addTouchEventListener(
                [this, skin](engine::Ref*, engine::ui::Widget::TouchEventType type) { onSkinTouch(skin, type); });
        }
    }
    // Needs the marks gathered in the loop above; run earlier, it would have none to show or hide.
    refreshCurSkin();
    setBTEvents();
    schedule([this](float dt) { refreshLock(dt); }, REFRESH_INTERVAL, kLockRefreshKey);
}

void SkinBuyUI::refreshCurSkin()
{
    const int current = DataMgr::getInstance()->curHSLSkin();
    // Each mark is set, not just the new one, so the former selection is cleared in the same pass.
    // With skin 2 current, mark 2 is shown and the others are hidden.
    for (int skin = 0; skin < SKIN_COUNT; ++skin)
        if (engine::Node* mark = m_skinMarks[static_cast<size_t>(skin)].selected)
            mark->setVisible(skin == current);
}

// Polling lets a lock vanish soon after DataMgr reports the skin as owned, wherever it was gained,
// without reopening the dialog.
void SkinBuyUI::refreshLock(float /*dt*/)
{
    for (int skin = 0; skin < SKIN_COUNT; ++skin)
        if (engine::Node* lock = m_skinMarks[static_cast<size_t>(skin)].lock)
            lock->setVisible(!DataMgr::getInstance()->isGetHSLSkin(skin));
}

void SkinBuyUI::refreshRaffle(float /*dt*/)
{
    if (m_raffleMarker != nullptr)
        m_raffleMarker->setVisible(RaffleUIMgr::getInstance()->isCanRaffle());
}

void SkinBuyUI::onSkinTouch(int skin, engine::ui::Widget::TouchEventType type)
{
    // Ownership is asked of DataMgr at the moment of the tap and not read from the lock's
    // visibility, which may lag by one interval. A tap on a locked skin ends here, without a
    // sound.
    if (type != engine::ui::Widget::TouchEventType::ENDED || !m_enabled ||
        !DataMgr::getInstance()->isGetHSLSkin(skin))
        return;
    SoundMgr::getInstance()->playEffect("tap_icon.mp3");
    // Stored first, because refreshCurSkin reads the choice back from DataMgr.
    DataMgr::getInstance()->setCurHSLSkin(skin);
    refreshCurSkin();
}

void SkinBuyUI::setBTEvents()
{
    // One handler serves both buttons and tells them apart by the stored pointers; a button that
    // was not found stays null and matches no sender.
    auto onTouch = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); };
    m_closeButton = DialogFile::find<engine::ui::Button>(m_root, "CloseBT", SCENE_FILE);
    if (m_closeButton != nullptr)
        m_closeButton->addTouchEventListener(onTouch);
    m_raffleButton = DialogFile::find<engine::ui::Button>(m_root, "RaffleBT", SCENE_FILE);
    if (m_raffleButton != nullptr) {
        m_raffleButton->addTouchEventListener(onTouch);
        // Decided once, at opening.
        m_raffleButton->setVisible(RaffleUIMgr::getInstance()->isCanShowRaffleUI());
    }
}

void SkinBuyUI::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Comes before the check, so the press effects play even while m_enabled is off.
    doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED || !m_enabled)
        return;
    if (sender == m_closeButton)
        back();
    else if (sender == m_raffleButton)
        showRaffleUI();
}

void SkinBuyUI::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    // Stopped for all keys and even during the lock, so a back key ignored here does not act on
    // what lies beneath.
    event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK && m_enabled)
        back();
}

void SkinBuyUI::showRaffleUI()
{
    SoundMgr::getInstance()->playEffect("tap_icon.mp3");
    // The lock starts before the raffle is created, so a quick second tap cannot open another on
    // top. The raffle is added as a child and goes away with this dialog.
    setNodeEnable(m_enabled, false, true, BUTTON_LOCK_SECONDS);
    if (RaffleUI* raffle = RaffleUI::create())
        addChild(raffle, UIHelper::TOP_Z_ORDER);
}

void SkinBuyUI::back()
{
    // Switched off first so that later taps or keys are ignored. The removal stays last, as it may
    // destroy this object.
    m_enabled = false;
    SoundMgr::getInstance()->playEffect("ui_close.mp3");
    removeFromParent();
}
