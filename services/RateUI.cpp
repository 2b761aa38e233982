/*
 * Decides whether the rating offer is due and, if so, builds it as a layer of three stacked pages
 * over one background. show() checks the switches and the schedule, create() and init() build the
 * nodes, and the ask page leads on to the rate or the feedback page by hiding itself. The page
 * builders read m_content and m_background for sizes, so init() makes those two first. The
 * schedule lives under the three KEY_ names, and each use makes its own OfferSchedule over them,
 * so the static rateGame() and moreGame() reach it without a dialog.
 */
#include "services/RateUI.h"

#include "services/ChannelMgr.h"
#include "foundation/DialogFile.h"
#include "services/OfferSchedule.h"
#include "services/StoreLinks.h"
#include "services/UmengConfigMgr.h"

#include "app/__Platform.h"
#include "foundation/Format.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"

namespace {

const char* const kBackgroundImage = "evaluate_012.png";
const char* const kCloseImage = "rate_close.png";
const char* const kButtonImage = "rate_bt_00.png";
const char* const kFiveStarImage = "rate_five_star.png";
const char* const kLabelFont = "Arial";
constexpr float kLabelFontSize = 40;
constexpr float kButtonTitleSize = 20;
constexpr int kBackgroundZOrder = 10;

OfferSchedule rateSchedule()
{
    return OfferSchedule(RateUI::KEY_VERSION, RateUI::KEY_ENABLE, RateUI::KEY_LAST_TIME);
}

// Whether `text` formats safely with one string: exactly one "%s" and no
// other conversion ("%%" aside).
bool takesOneString(const std::string& text)
{
    // A '%' is read together with the character after it, which ++i also skips, so the second sign
    // of "%%" never starts a conversion. "Like %s? 100%%" counts one and passes; "%d %s" fails at
    // the d, "%5s" at the 5, and "50%" for ending on a lone sign.
    int strings = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        if (i + 1 == text.size())
            return false;
        const char next = text[++i];
        if (next == 's')
            ++strings;
        else if (next != '%')
            return false;
    }
    return strings == 1;
}

engine::ui::Button* createImageButton(const std::string& image)
{
    // The image may be a frame of a loaded atlas or a file of its own; the button must be told
    // which, and a name missing from the frame cache is taken as a file.
    const bool isFrame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(image) != nullptr;
    return engine::ui::Button::create(image, "", "",
                                      isFrame ? engine::ui::Widget::TextureResType::PLIST
                                              : engine::ui::Widget::TextureResType::LOCAL);
}

} // namespace

bool RateUI::show(engine::Node* parent, engine::Node* backdrop, int zOrder)
{
    if (!ChannelMgr::getInstance()->isKTEnabled() || !UmengConfigMgr::getInstance()->isADEnabled())
        return false;
    const OfferSchedule offer = rateSchedule();
    // Starting a new version's clock at the present, where ShareUI passes 0, makes the player wait
    // out one interval before the first offer. Arming comes before the null check, so a call
    // without a parent still gets this far.
    offer.armForNewVersion(OfferSchedule::now());
    if (!offer.isArmed() || !offer.isIntervalOver() || parent == nullptr)
        return false;
    RateUI* dialog = create(backdrop);
    if (dialog == nullptr)
        return false;
    parent->addChild(dialog, zOrder);
    // Restarted only once the dialog is added, so a failed create() does not use up the turn.
    offer.restartClock();
    return true;
}

RateUI* RateUI::create(engine::Node* backdrop)
{
    auto* dialog = new RateUI();
    if (dialog->init(backdrop)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool RateUI::init(engine::Node* backdrop)
{
    if (!BaseLayer::init())
        return false;

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    if (backdrop != nullptr) {
        backdrop->setAnchorPoint(engine::Vec2(0, 0));
        addChild(backdrop);
    }

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 middle(visible.width / 2, visible.height / 2);
    // m_content covers the visible area and is centred in it, so its own coordinates match the
    // layer's and `middle` serves again for the background inside it.
    m_content = engine::Node::create();
    m_content->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_content->setContentSize(visible);
    m_content->setPosition(middle);
    addChild(m_content);

    m_background = DialogFile::createSprite(kBackgroundImage);
    m_background->setPosition(middle);
    m_content->addChild(m_background, kBackgroundZOrder);

    engine::ui::Button* closeButton = createImageButton(kCloseImage);
    closeButton->setName(CLOSE_BUTTON);
    const engine::Size closeSize = closeButton->getContentSize();
    const float backgroundHeight = m_background->getContentSize().height;
    closeButton->setPosition(engine::Vec2(0.9f * closeSize.width, backgroundHeight - 0.9f * closeSize.height));
    closeButton->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        doBTSpecialEffects(sender, type);
        if (type == engine::ui::Widget::TouchEventType::ENDED)
            close();
    });
    m_background->addChild(closeButton);

    initAskNode();
    initRateNode();
    initFeedbackNode();
    return true;
}

void RateUI::initAskNode()
{
    m_askPage = createPage(ASK_PAGE, true);
    createLabel(m_askPage, withAppName("TID_RATE_ARE_YOU_HAPPY"));
    // The handlers read m_feedbackPage and m_ratePage when pressed, not now, so this page can be
    // built while both are still null.
    createButton(m_askPage, [this] { switchPage(m_askPage, m_feedbackPage); }, "TID_RATE_UNHAPPY", 0);
    createButton(m_askPage, [this] { switchPage(m_askPage, m_ratePage); }, "TID_RATE_HAPPY", 1);
}

void RateUI::initRateNode()
{
    m_ratePage = createPage(RATE_PAGE, false);
    createLabel(m_ratePage, withAppName("TID_RATE_RATE_TITLE"));
    // close() may destroy the dialog, so nothing after it may use a member; moreGame() and
    // rateGame() are static and need none. The later button leaves the offer armed, so it can come
    // back after the interval.
    createButton(m_ratePage, [this] { close(); moreGame(); }, "TID_RATE_CHG_PLAY", 0);
    createButton(m_ratePage, [this] { close(); }, "TID_RATE_LATER", 1);
    createButton(m_ratePage, [this] { close(); rateGame(); }, "TID_RATE_RATE", 2);

    const engine::Size page = m_ratePage->getContentSize();
    engine::Sprite* stars = DialogFile::createSprite(kFiveStarImage);
    stars->setPosition(0.5f * page.width, 0.08f * page.height + 0.14f * 3 * page.height);
    m_ratePage->addChild(stars);
}

void RateUI::initFeedbackNode()
{
    m_feedbackPage = createPage(FEEDBACK_PAGE, false);
    createLabel(m_feedbackPage, localString("TID_RATE_FEEDBACK_TITLE"));
    createButton(m_feedbackPage, [this] { close(); moreGame(); }, "TID_RATE_CHG_PLAY", 0);
    createButton(m_feedbackPage, [this] { close(); }, "TID_RATE_NO_THANKS", 1);
    // Feedback goes to the store page too, where players leave reviews.
    createButton(m_feedbackPage, [this] { close(); rateGame(); }, "TID_RATE_FEEDBACK", 2);
}

engine::Node* RateUI::createPage(const char* name, bool visible)
{
    engine::Node* page = engine::Node::create();
    page->setName(name);
    page->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    page->setContentSize(m_content->getContentSize());
    page->setPosition(m_content->getPosition());
    page->setVisible(visible);
    // Pages are children of the layer, not of m_content, and copy its size and position; added
    // later at the same z-order, they are drawn over the background, whose own z-order counts only
    // inside m_content.
    addChild(page);
    return page;
}

engine::Label* RateUI::createLabel(engine::Node* page, const std::string& text)
{
    const engine::Size background = m_background->getContentSize();
    engine::Label* label = engine::Label::createWithSystemFont(
        text, kLabelFont, kLabelFontSize, engine::Size(0.8f * background.width, 0.5f * background.height),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    const engine::Size size = page->getContentSize();
    label->setPosition(0.5f * size.width, 0.7f * size.height);
    page->addChild(label);
    return label;
}

engine::ui::Button* RateUI::createButton(engine::Node* page, Action action, const std::string& titleId, int index)
{
    engine::ui::Button* button = createImageButton(kButtonImage);
    button->setName(titleId);
    button->setTitleText(localString(titleId));
    button->setTitleFontSize(kButtonTitleSize);
    const float height = button->getContentSize().height;
    const float backgroundHeight = m_background->getContentSize().height;
    // The rows count up from the bottom of the page, though the margin comes from the background's
    // height: with a 600 high background and 60 high buttons, rows 0, 1 and 2 are at 90, 198 and
    // 306.
    button->setPosition(0.5f * page->getContentSize().width, 0.15f * backgroundHeight + index * 1.8f * height);
    button->addTouchEventListener(
        [this, action](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            doBTSpecialEffects(sender, type);
            if (type == engine::ui::Widget::TouchEventType::ENDED)
                action();
        });
    page->addChild(button);
    return button;
}

std::string RateUI::withAppName(const std::string& tid) const
{
    const std::string text = localString(tid);
    // The text serves as a format string, so a translation with a wrong placeholder would make
    // format() read arguments that were not passed.
    if (!takesOneString(text)) {
        engine::log("%s is not a text with one %%s for the app's name; shown as it is", tid.c_str());
        return text;
    }
    return format(text.c_str(), localString("TID_APP_NAME").c_str());
}

void RateUI::switchPage(engine::Node* from, engine::Node* to)
{
    from->setVisible(false);
    to->setVisible(true);
}

void RateUI::close()
{
    removeFromParentAndCleanup(true);
}

void RateUI::rateGame()
{
    __Platform::openUrl(StoreLinks::appRatingLink());
    rateSchedule().disarm();
}

void RateUI::moreGame()
{
    __Platform::openUrl(StoreLinks::developerPage());
    rateSchedule().disarm();
}
