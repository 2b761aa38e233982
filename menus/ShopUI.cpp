/*
 * Runs the dialog that offers a hint for a watched video and a way into the raffle. A tap on the
 * watch button starts a video and pauses the audio; the result comes back later through two
 * notifications, one for a completed video and one for a closed one. m_audioPausedForVideo records
 * that this dialog paused the audio, so that it is resumed from whichever comes first: completion,
 * closing of the video or the dialog's exit. m_inputOn holds back button actions during a lock and
 * once closing has begun.
 */
#include "menus/ShopUI.h"

#include "foundation/DataMgr.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "foundation/DialogFile.h"
#include "menus/RaffleUI.h"
#include "menus/RaffleUIMgr.h"
#include "services/AdsMgr.h"
#include "services/VideoAdsMgr.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
const char* const kRefreshKey = "ShopUI.refreshRaffle";
}

ShopUI* ShopUI::create()
{
    // A dialog whose init failed is not yet in the autorelease pool, so it has to be deleted here.
    auto* dialog = new ShopUI();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ShopUI::init()
{
    if (!BaseLayer::init())
        return false;
    m_inputOn = true;
    m_root = DialogFile::loadSized(SCENE_FILE);
    if (m_root == nullptr)
        return false;
    DialogFile::playOnce(m_root, SCENE_FILE);
    addChild(m_root);
    setBTsEvent();
    m_raffleMarker = DialogFile::find<engine::Node>(m_root, "RaffleSprite", SCENE_FILE);
    // Polled every 0.1 s, about ten times a second, so the marker changes while the dialog is open
    // without the raffle having to report anything.
    schedule([this](float dt) { refreshRaffle(dt); }, REFRESH_INTERVAL, kRefreshKey);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    // Registered last, so an init that fails earlier leaves no observer behind. onExit removes
    // them, and the two must stay paired because the callbacks capture this.
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, [this](engine::Ref* object) { addGifts(object); }, NOTIFICATION_VIDEO_COMPLETED);
    center->addObserver(this, [this](engine::Ref*) { resumeAudioAfterVideo(); }, NOTIFICATION_VIDEO_CLOSE);
    return true;
}

void ShopUI::onExit()
{
    BaseLayer::onExit();
    // A video finished after the dialog closed gives nothing here.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // With the observers gone, the video's close notification can no longer reach this dialog, so
    // audio it paused must be resumed now. Without a pause this does nothing.
    resumeAudioAfterVideo();
}

void ShopUI::setBTsEvent()
{
    auto onTouch = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); };
    m_backButton = DialogFile::find<engine::ui::Button>(m_root, "BackBT", SCENE_FILE);
    if (m_backButton != nullptr)
        m_backButton->addTouchEventListener(onTouch);
    // Both offers are decided once, at opening.
    m_watchButton = DialogFile::find<engine::ui::Button>(m_root, "WatchHintsBT", SCENE_FILE);
    // The pointer stays null when the button is not in the scene file; it then gets no title and
    // no listener.
    if (m_watchButton != nullptr) {
        m_watchButton->setTitleText(localString("TID_UI_BUY_WATCH"));
        m_watchButton->addTouchEventListener(onTouch);
        m_watchButton->setVisible(AdsMgr::getInstance()->isVideoReady());
    }
    m_raffleButton = DialogFile::find<engine::ui::Button>(m_root, "RaffleBT", SCENE_FILE);
    if (m_raffleButton != nullptr) {
        m_raffleButton->addTouchEventListener(onTouch);
        m_raffleButton->setVisible(RaffleUIMgr::getInstance()->isCanShowRaffleUI());
    }
}

void ShopUI::onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // The effects run even while input is off; only the action below is held back.
    doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED || !m_inputOn)
        return;
    // Buttons are told apart by pointer, so renaming them matters only to the lookups in
    // setBTsEvent.
    if (sender == m_backButton) {
        close();
    } else if (sender == m_watchButton) {
        setNodeEnable(m_inputOn, false, true, BUTTON_LOCK_SECONDS);
        doVideoAds();
    } else if (sender == m_raffleButton) {
        showRaffleUI();
    }
}

void ShopUI::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    event->stopPropagation();
    if (key != engine::KeyCode::KEY_BACK)
        return;
    SoundMgr::getInstance()->playEffect("click.mp3");
    close();
}

void ShopUI::close()
{
    m_inputOn = false;
    // Posted before the removal, while the dialog is still whole; after the removal this object
    // may be gone.
    engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_SHOP_UI_CLOSE);
    removeFromParentAndCleanup(true);
}

void ShopUI::doVideoAds()
{
    // Readiness is asked again because the button's visibility dates from the opening and the
    // video may be gone since. Audio is paused only after showVideo reports success; both other
    // outcomes end in the notice.
    if (AdsMgr::getInstance()->isVideoReady() && AdsMgr::getInstance()->showVideo()) {
        SoundMgr::getInstance()->pauseAll();
        m_audioPausedForVideo = true;
        return;
    }
    showNoVideoNotice();
}

void ShopUI::showNoVideoNotice()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr)
        return;
    engine::Node* notice = DialogFile::loadSized(NO_VIDEO_FILE);
    if (notice == nullptr)
        return;
    DialogFile::playOnce(notice, NO_VIDEO_FILE);
    // The notice hangs on the running scene above other content, not on this dialog, so closing
    // the dialog does not take it away.
    scene->addChild(notice, UIHelper::TOP_Z_ORDER);
    if (auto* text = DialogFile::find<engine::ui::Text>(notice, "NoWatchText", NO_VIDEO_FILE))
        text->setString(localString("TID_NOVIDEO_TEXT"));
    // Transparent before the first frame, then faded in over 0.5 s. It is removed after 1.0 s in
    // all, which leaves about half a second at full opacity.
    notice->setOpacity(0);
    notice->runAction(engine::FadeIn::create(NOTICE_FADE_SECONDS));
    // On the scene, so the notice goes away even after this dialog closed.
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(NOTICE_SECONDS),
                                              engine::CallFunc::create([notice] { notice->removeFromParent(); })));
}

// Runs on the completed notification and grants exactly one hint. It also resumes the audio and
// clears the flag, so a close notification that follows finds nothing left to do. A video closed
// early brings only that second notification, and so no hint.
void ShopUI::addGifts(engine::Ref* /*object*/)
{
    VideoAdsMgr::getInstance()->firstVideo = false;
    SoundMgr::getInstance()->playEffect("buy_hint_success_remind.mp3");
    DataMgr::getInstance()->addHint(1);
    SoundMgr::getInstance()->resumeAll();
    m_audioPausedForVideo = false;
}

void ShopUI::resumeAudioAfterVideo()
{
    if (!m_audioPausedForVideo)
        return;
    m_audioPausedForVideo = false;
    SoundMgr::getInstance()->resumeAll();
}

void ShopUI::showRaffleUI()
{
    setNodeEnable(m_inputOn, false, true, BUTTON_LOCK_SECONDS);
    // The raffle becomes a child of this dialog and leaves the scene with it. If it cannot be
    // created, only the button lock has taken effect.
    if (RaffleUI* raffle = RaffleUI::create())
        addChild(raffle, UIHelper::TOP_Z_ORDER);
}

void ShopUI::refreshRaffle(float /*dt*/)
{
    if (m_raffleMarker != nullptr)
        m_raffleMarker->setVisible(RaffleUIMgr::getInstance()->isCanRaffle());
}
