/*
 * Builds the settings dialog from its scene file, wires its buttons and the back key, and closes
 * itself again. Touches arrive in onButtonTouched, which picks the action by the widget's name, so
 * the names in kButtons, the scene file and that chain of comparisons must agree. m_buttonsEnabled
 * is the shared gate: links, sharing and closing turn it off, and both touches and the back key
 * check it. The dialog works on its owner too, taking the music file from it, capturing it for the
 * share and handing it the about page.
 */
#include "menus/SetUI.h"

#include "app/__Platform.h"
#include "app/__Share.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "menus/AboutUI.h"
#include "foundation/DialogFile.h"
#include "menus/ManinMenu.h"
#include "services/ChannelMgr.h"
#include "services/StoreLinks.h"

#include "LinkSettings.h"

#include "engine/base/Director.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using TouchEventType = engine::ui::Widget::TouchEventType;

constexpr float kLockSeconds = 1.5f;
constexpr uint8_t kOnOpacity = 255;
// About 30 % of full opacity (76 / 255), so a switch that is off looks dimmed but stays visible
// and can still be tapped.
constexpr uint8_t kOffOpacity = 76;

// One row ties a button to its caption. A null label marks a button without text, such as
// "BackBT", and setText skips it before textId is used.
struct Labelled {
    const char* button;
    const char* label;
    const char* textId;
};

// Every button of the dialog with its label and the label's text.
constexpr Labelled kButtons[] = {
    {"BackBT", nullptr, nullptr},
    {"MusicBT", "MusicText", "TID_UI_SET_MUSIC"},
    {"EffectBT", "SoundText", "TID_UI_SET_SOUND"},
    {"MoreGameBT", "MoreText", "TID_UI_SET_MORE"},
    {"ShareBT", "ShareText", "TID_UI_SET_SHARE"},
    {"WeiBoBT", "WeiBoText", "TID_UI_SET_MICROBLOG"},
    {"FacebookBT", "FacebookText", "TID_UI_SET_MICROBLOG"},
    {"EvaluateBT", "EvaluateText", "TID_UI_SET_RATE"},
    {"AboutBT", "AboutText", "TID_UI_SET_ABOUT"},
};

// What is left of the dialog while the social features are off: the
// switches and the back button.
constexpr const char* kSocialButtons[] = {"WeiBoBT", "FacebookBT", "AboutBT", "ShareBT", "EvaluateBT", "MoreGameBT"};

} // namespace

SetUI* SetUI::create(ManinMenu* owner)
{
    // The object joins the autorelease pool only after init succeeded; a failed one was never
    // pooled, so it is deleted directly.
    auto* dialog = new SetUI();
    if (dialog->init(owner)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool SetUI::init(ManinMenu* owner)
{
    if (!BaseLayer::init())
        return false;
    m_buttonsEnabled = true;
    m_owner = owner;
    m_root = DialogFile::loadSized(SCENE_FILE);
    if (m_root == nullptr)
        return false;
    DialogFile::playOnce(m_root, SCENE_FILE);
    addChild(m_root);
    for (const Labelled& entry : kButtons) {
        // A widget that is not found is skipped, so the rest of the dialog still works without it.
        if (auto* button = DialogFile::find<engine::ui::Widget>(m_root, entry.button, SCENE_FILE))
            button->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { onButtonTouched(sender, type); });
    }
    SoundMgr* sound = SoundMgr::getInstance();
    showSwitchState("MusicBT", sound->isMusicOn());
    showSwitchState("EffectBT", sound->isSoundOn());

    // One of the two social buttons is shown, by device language: Chinese gives "WeiBoBT", all
    // others "FacebookBT". They can therefore share one caption text.
    const bool chinese = engine::Device::getCurrentLanguage() == engine::LanguageType::CHINESE;
    if (engine::Node* weibo = DialogFile::find<engine::Node>(m_root, "WeiBoBT", SCENE_FILE))
        weibo->setVisible(chinese);
    if (engine::Node* facebook = DialogFile::find<engine::Node>(m_root, "FacebookBT", SCENE_FILE))
        facebook->setVisible(!chinese);
    setText();
    // This must come after the language choice, because it overrides it. On a Chinese device with
    // the switch off, "WeiBoBT" is first shown and then hidden here; in the reverse order it would
    // reappear.
    if (!ChannelMgr::getInstance()->isKTEnabled()) {
        for (const char* name : kSocialButtons) {
            if (engine::Node* button = DialogFile::find<engine::Node>(m_root, name, SCENE_FILE))
                button->setVisible(false);
        }
    }

    auto* keyboard = engine::EventListenerKeyboard::create();
    keyboard->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);
    return true;
}

void SetUI::setText()
{
    for (const Labelled& entry : kButtons) {
        if (entry.label == nullptr)
            continue;
        if (auto* label = DialogFile::find<engine::ui::Text>(m_root, entry.label, SCENE_FILE))
            label->setString(localString(entry.textId));
    }
}

void SetUI::showSwitchState(const char* buttonName, bool on)
{
    if (engine::Node* button = DialogFile::find<engine::Node>(m_root, buttonName, SCENE_FILE))
        button->setOpacity(on ? kOnOpacity : kOffOpacity);
}

void SetUI::onButtonTouched(engine::Ref* sender, TouchEventType type)
{
    // The effects get every touch phase while the buttons are enabled, but an action runs only on
    // ENDED.
    if (m_buttonsEnabled)
        BaseUI::doBTSpecialEffects(sender, type);
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !m_buttonsEnabled || node == nullptr)
        return;
    // This refers to the string inside the node. Closing the dialog may destroy that node, so
    // nothing may read the name after doBack or openAbout.
    const std::string& name = node->getName();
    SoundMgr* sound = SoundMgr::getInstance();
    if (name == "BackBT") {
        doBack();
    } else if (name == "MusicBT") {
        // The switch is flipped first and its state read back from SoundMgr, so the opacity shows
        // the real setting and not an assumed one.
        sound->musicSwitch(m_owner->getBgMusicFile());
        showSwitchState("MusicBT", sound->isMusicOn());
    } else if (name == "EffectBT") {
        sound->soundSwitch();
        showSwitchState("EffectBT", sound->isSoundOn());
    } else if (name == "MoreGameBT") {
        openLink(StoreLinks::developerPage());
    } else if (name == "WeiBoBT") {
        openLink(MAKER_WEIBO_PAGE_URL);
    } else if (name == "FacebookBT") {
        openLink(MAKER_FACEBOOK_PAGE_URL);
    } else if (name == "EvaluateBT") {
        openLink(StoreLinks::appRatingLink());
    } else if (name == "ShareBT") {
        setNodeEnable(m_buttonsEnabled, false, true, kLockSeconds);
        doShare();
    } else if (name == "AboutBT") {
        openAbout();
    }
}

void SetUI::openLink(const std::string& link)
{
    setNodeEnable(m_buttonsEnabled, false, true, kLockSeconds);
    __Platform::openUrl(link);
}

void SetUI::openAbout()
{
    // The about page is attached before the dialog is removed, since removal may destroy this
    // object and m_owner with it. If the page cannot be created, the dialog closes all the same.
    m_buttonsEnabled = false;
    if (AboutUI* about = AboutUI::create())
        m_owner->addChild(about);
    removeFromParentAndCleanup(true);
}

void SetUI::doShare()
{
    // The dialog is a child of the menu being captured, so it would appear in the picture if it
    // stayed visible. The callback shows it again before the share starts.
    setVisible(false);
    const std::string title = localString("TID_APP_NAME");
    const std::string words = randomShareWords();
    saveToFile(m_owner, SCREENSHOT_FILE, [this, title, words](engine::RenderTexture*, const std::string&) {
        setVisible(true);
        __Share::wechatImage(title, words, UIHelper::storePageLink(), SCREENSHOT_FILE);
    });
}

void SetUI::doBack()
{
    // The gate closes before the removal, so a further tap or back key finds the buttons off.
    // Removal comes last because the object may not survive it.
    m_buttonsEnabled = false;
    removeFromParentAndCleanup(true);
}

void SetUI::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    // Stopped before any check, so other keys, and a back key during the lock, do not reach
    // listeners beneath either.
    event->stopPropagation();
    if (key != engine::KeyCode::KEY_BACK || !m_buttonsEnabled)
        return;
    SoundMgr::getInstance()->playEffect("click.mp3");
    doBack();
}
