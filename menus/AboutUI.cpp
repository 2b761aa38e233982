/*
 * Runs the about page: init() loads the layout, hooks the touch handlers and starts the glide,
 * whose final callback unlocks the text view and scrolls it. Two flags steer everything.
 * m_scrollStarted makes the scroll start once, however the glide was run, and m_buttonsEnabled is
 * shared by the buttons and the back key, so that one accepted press shuts out the others. Widgets
 * the layout lacks are skipped, while a missing layout makes create() return null.
 */
#include "menus/AboutUI.h"

#include "app/__Platform.h"
#include "foundation/SoundMgr.h"
#include "foundation/DialogFile.h"

#include "LinkSettings.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/platform/Device.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

using TouchEventType = engine::ui::Widget::TouchEventType;

constexpr float kLockSeconds = 1.5f;

struct TextEntry {
    const char* widget;
    const char* textId;
};

constexpr TextEntry kTexts[] = {
    {"AboutTitle", "TID_UI_SET_ABOUT_TITLE"},
    {"FollowText", "TID_UI_SET_ABOUT_FOLLOW"},
    {"HappyGameText", "TID_UI_SET_ABOUT_HAPPYGAME"},
    {"OfficeWebsitText", "TID_UI_SET_ABOUT_WEBSITE"},
};

// Texts with contacts that only Chinese players can use.
constexpr const char* kChineseOnlyTexts[] = {"WeiXinText", "QQText"};

struct LinkButton {
    const char* button;
    const char* link;
};

// Must equal the widget's name in the layout: init() finds the button by it and onButtonTouched()
// tells the back button from the links by it.
constexpr const char* kBackButton = "BackBT";
const LinkButton kLinkButtons[] = {
    {"WeiBoBT", MAKER_WEIBO_PAGE_URL},
    {"TwitterBT", MAKER_TWITTER_PAGE_URL},
    {"FaceBT", MAKER_FACEBOOK_PAGE_URL},
};

bool isChinese()
{
    return engine::Device::getCurrentLanguage() == engine::LanguageType::CHINESE;
}

} // namespace

AboutUI* AboutUI::create()
{
    auto* page = new AboutUI();
    if (page->init()) {
        page->autorelease();
        return page;
    }
    delete page;
    return nullptr;
}

bool AboutUI::init()
{
    if (!BaseLayer::init())
        return false;
    m_buttonsEnabled = true;
    m_scrollStarted = false;
    // Without the layout nothing else can be set up, so init() fails here and create() deletes the
    // page.
    m_root = DialogFile::loadSized(SCENE_FILE);
    if (m_root == nullptr)
        return false;
    DialogFile::playOnce(m_root, SCENE_FILE);
    addChild(m_root);
    const auto onButton = [this](engine::Ref* sender, TouchEventType type) { onButtonTouched(sender, type); };
    if (auto* back = DialogFile::find<engine::ui::Widget>(m_root, kBackButton, SCENE_FILE))
        back->addTouchEventListener(onButton);
    for (const LinkButton& entry : kLinkButtons) {
        if (auto* button = DialogFile::find<engine::ui::Widget>(m_root, entry.button, SCENE_FILE))
            button->addTouchEventListener(onButton);
    }

    m_scrollView = DialogFile::find<engine::ui::ScrollView>(m_root, "AboutScrollView", SCENE_FILE);
    if (m_scrollView != nullptr) {
        // The player can't drag the view during the glide; the callback in doScrollMove() turns
        // touch on again.
        m_scrollView->setTouchEnabled(false);
        m_scrollView->setScrollBarEnabled(false);
        // Has to follow the lookup of m_scrollView, whose inner size the placement reads.
        if (!isChinese())
            placeButtonsForOtherLanguages();
        doScrollMove(m_scrollView, INTRO_SECONDS);
    }
    if (auto* shield = DialogFile::find<engine::ui::Widget>(m_root, "ShieldPanel", SCENE_FILE))
        shield->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onShieldTouched(sender, type); });
    setTexts();

    auto* keyboard = engine::EventListenerKeyboard::create();
    keyboard->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    // Tied to this node, so the listener goes when the page is removed with cleanup.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);
    return true;
}

// Without the microblog the two other buttons share the row.
void AboutUI::placeButtonsForOtherLanguages()
{
    // Positions are fractions of the inner container, not of the visible window: at an inner width
    // of 1000 the buttons stand at x = 300 and x = 700.
    const engine::Size inner = m_scrollView->getInnerContainerSize();
    if (engine::Node* twitter = DialogFile::find<engine::Node>(m_root, "TwitterBT", SCENE_FILE))
        twitter->setPosition(inner.width * 0.3f, inner.height * 0.1f);
    if (engine::Node* facebook = DialogFile::find<engine::Node>(m_root, "FaceBT", SCENE_FILE))
        facebook->setPosition(inner.width * 0.7f, inner.height * 0.1f);
    if (engine::Node* weibo = DialogFile::find<engine::Node>(m_root, "WeiBoBT", SCENE_FILE))
        weibo->setVisible(false);
}

void AboutUI::setTexts()
{
    for (const TextEntry& entry : kTexts) {
        if (auto* text = DialogFile::find<engine::ui::Text>(m_root, entry.widget, SCENE_FILE))
            text->setString(localString(entry.textId));
    }
    // The texts of kTexts are set in every language; only the contact texts below depend on it.
    if (isChinese())
        return;
    for (const char* name : kChineseOnlyTexts) {
        if (engine::Node* text = DialogFile::find<engine::Node>(m_root, name, SCENE_FILE))
            text->setVisible(false);
    }
}

void AboutUI::doScrollMove(engine::ui::ScrollView* view, float duration)
{
    engine::Node* parent = view->getParent();
    if (parent == nullptr)
        return;
    // The target is in the parent's coordinates, hence half of its content size rather than a
    // screen position.
    const engine::Size area = parent->getContentSize();
    view->runAction(engine::Sequence::create(
        engine::MoveTo::create(duration, engine::Vec2(area.width / 2, area.height / 2)),
        engine::CallFunc::create([this, view] {
            // The first callback to arrive starts the scroll. A later call of doScrollMove() still
            // moves the view but can't send the text back into a new scroll.
            if (m_scrollStarted)
                return;
            m_scrollStarted = true;
            view->setTouchEnabled(true);
            view->scrollToBottom(SCROLL_SECONDS, false);
        })));
}

void AboutUI::onShieldTouched(engine::Ref* sender, TouchEventType type)
{
    // Once the scroll runs there is no glide left to hurry, and without a text view there never
    // was one.
    if (type != TouchEventType::BEGAN || m_scrollStarted || m_scrollView == nullptr)
        return;
    // One touch is enough; with the shade still active a second one would restart the short glide.
    if (auto* shield = dynamic_cast<engine::ui::Widget*>(sender))
        shield->setTouchEnabled(false);
    // The slow sequence must go before the quick one starts, or both would set the view's
    // position. Its callback is dropped with it, so m_scrollStarted is still false and the quick
    // sequence takes over starting the scroll.
    m_scrollView->stopAllActions();
    doScrollMove(m_scrollView, HURRIED_INTRO_SECONDS);
}

void AboutUI::onButtonTouched(engine::Ref* sender, TouchEventType type)
{
    // Effects run for all touch phases while the page is unlocked; the action itself waits for
    // ENDED.
    if (m_buttonsEnabled)
        BaseUI::doBTSpecialEffects(sender, type);
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !m_buttonsEnabled || node == nullptr)
        return;
    // Locks before acting, so a second button or the back key released meanwhile is ignored.
    m_buttonsEnabled = false;
    node->setOpacity(255);
    if (node->getName() == kBackButton) {
        doBack();
        // Leaves at once, because doBack() may have released the last reference to this page.
        return;
    }
    for (const LinkButton& entry : kLinkButtons) {
        if (node->getName() == entry.button) {
            setNodeEnable(m_buttonsEnabled, false, true, kLockSeconds);
            __Platform::openUrl(entry.link);
        }
    }
}

void AboutUI::doBack()
{
    m_buttonsEnabled = false;
    // Last statement on purpose: the parent's reference may be the one keeping the page alive, so
    // no member may be touched after it.
    removeFromParentAndCleanup(true);
}

void AboutUI::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    if (key != engine::KeyCode::KEY_BACK || !m_buttonsEnabled)
        return;
    // Stopped before the page closes, so the same key release doesn't also reach the listeners
    // behind it. Other keys, and a back key during the lock, pass on untouched.
    event->stopPropagation();
    SoundMgr::getInstance()->playEffect("click.mp3");
    doBack();
}
