/*
 * Offers a share of the game, sends a drawn picture to the host and pays hints once the host
 * reports success. show() checks the schedule and adds the dialog, whose two buttons use one
 * handler. The ok button leads to doShare(), which returns without knowing the outcome; the report
 * comes back later as a notification and reaches sharedSuccessful(). m_buttonsEnabled gates both
 * buttons throughout. Only a finished share disarms the offer here, so a dialog closed with the no
 * button can return after the interval.
 */
#include "services/ShareUI.h"

#include "services/ChannelMgr.h"
#include "foundation/DialogFile.h"
#include "services/OfferSchedule.h"

#include "app/__Share.h"
#include "foundation/DataMgr.h"
#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

const char* const kNoButton = "ShareNoBT";
const char* const kOkButton = "ShareOkBT";
const char* const kText = "ShareText";
const char* const kTextTip = "ShareTextTip";
constexpr uint32_t kShareSentences = 5;

OfferSchedule shareSchedule()
{
    return OfferSchedule(ShareUI::KEY_VERSION, ShareUI::KEY_ENABLE, ShareUI::KEY_LAST_TIME);
}

} // namespace

bool ShareUI::show(engine::Node* parent, int zOrder)
{
    if (!ChannelMgr::getInstance()->isKTEnabled())
        return false;
    const OfferSchedule offer = shareSchedule();
    // A new version may share at once: its clock starts at 0.
    offer.armForNewVersion(0);
    if (!offer.isArmed() || !offer.isIntervalOver() || parent == nullptr)
        return false;
    ShareUI* dialog = create();
    if (dialog == nullptr)
        return false;
    parent->addChild(dialog, zOrder);
    offer.restartClock();
    return true;
}

ShareUI* ShareUI::create()
{
    auto* dialog = new ShareUI();
    // Autorelease waits for a successful init(), so the failure path can delete the object without
    // the pool releasing it again.
    if (dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

ShareUI::~ShareUI()
{
    // A dialog that never entered the scene still observes.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool ShareUI::init()
{
    if (!BaseLayer::init())
        return false;
    m_buttonsEnabled = true;
    // A layout that cannot be loaded fails init() before the listeners below are registered, and
    // create() then deletes the dialog.
    if (!createCsbNode())
        return false;

    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);

    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { sharedSuccessful(object); }, NOTIFICATION_SHARE_SUCCESSFUL);
    return true;
}

bool ShareUI::createCsbNode()
{
    engine::Node* root = DialogFile::load(FILE);
    if (root == nullptr)
        return false;
    addChild(root);

    auto handler = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onButtonTouched(sender, type);
    };
    // Only a missing root fails the dialog; a button or text that is not found is skipped and the
    // others are still set up.
    if (auto* no = DialogFile::find<engine::ui::Button>(root, kNoButton, FILE)) {
        no->setTitleText(localString("TID_UI_SHARE_SHARENO"));
        no->addTouchEventListener(handler);
    }
    if (auto* ok = DialogFile::find<engine::ui::Button>(root, kOkButton, FILE)) {
        ok->setTitleText(localString("TID_UI_SHARE_SHAREOK"));
        ok->addTouchEventListener(handler);
    }
    if (auto* text = DialogFile::find<engine::ui::Text>(root, kText, FILE))
        text->setString(localString("TID_UI_SHARE_TEXT"));
    if (auto* tip = DialogFile::find<engine::ui::Text>(root, kTextTip, FILE))
        tip->setString(localString("TID_UI_SHARE_TEXTTIP"));
    return true;
}

void ShareUI::onExit()
{
    // Once off the scene the dialog no longer hears of a finished share, so one reported after
    // this pays nothing here.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    BaseLayer::onExit();
}

void ShareUI::onButtonTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (m_buttonsEnabled)
        doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED || !m_buttonsEnabled)
        return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr)
        return;
    if (button->getName() == kNoButton) {
        m_buttonsEnabled = false;
        removeFromParentAndCleanup(true);
    } else if (button->getName() == kOkButton) {
        // Locks now and unlocks after the given seconds, so a second tap within 1.5 s cannot start
        // another share, while a share that fails or is cancelled does not leave the buttons
        // locked for good.
        setNodeEnable(m_buttonsEnabled, false, true, SHARE_LOCK_SECONDS);
        doShare();
    }
}

void ShareUI::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    // Stopping the event on release keeps the back key from listeners below the dialog; other keys
    // pass on.
    if (key == engine::KeyCode::KEY_BACK)
        event->stopPropagation();
}

void ShareUI::doShare()
{
    // Not in the scene: the screenshot holds it until its file is written
    // and handed on.
    engine::Node* picture = engine::SceneReader::getInstance()->createNode(PICTURE_FILE);
    if (picture == nullptr) {
        engine::log("%s cannot be loaded; nothing is shared", PICTURE_FILE);
        return;
    }
    const std::string title = localString("TID_APP_NAME");
    // The remainder is 0 to 4, so the result is 1 to 5: a draw of 12 gives 3 and the text
    // TID_UI_SHARE_WORDS3.
    const uint32_t sentence = engine::Random::arc4random() % kShareSentences + 1;
    const std::string text = localString(format("TID_UI_SHARE_WORDS%u", sentence));
    const std::string link = UIHelper::storePageLink();
    // The callback holds copies of the strings, not the dialog, which may be gone by the time the
    // file is written.
    saveToFile(picture, SCREENSHOT_FILE, [title, text, link](engine::RenderTexture*, const std::string&) {
        __Share::wechatImage(title, text, link, SCREENSHOT_FILE);
    });
}

void ShareUI::sharedSuccessful(engine::Ref* /*object*/)
{
    m_buttonsEnabled = false;
    // The pay-out runs as an action of this node, so removal with cleanup before the delay ends
    // drops it. Removal comes last in the callback because it can destroy the dialog.
    runAction(engine::Sequence::create(engine::DelayTime::create(PAYOUT_DELAY), engine::CallFunc::create([this] {
        SoundMgr::getInstance()->playEffect("buy_hint_success_remind.mp3", false);
        shareSchedule().disarm();
        DataMgr::getInstance()->addHint(REWARD_HINTS);
        removeFromParentAndCleanup(true);
    })));
}
