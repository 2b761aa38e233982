/*
 * Shows the video offer over the stage and turns a button press or the back key into closing it.
 * create builds the layer, and init loads the scene file, fades it in and lets setBTsEvent connect
 * the buttons. Button presses pass through onButton, where a shared flag lets only the first one
 * act, and the back key comes in through onKeyReleased. Both ways end in back, which waits for the
 * fade, tells the stage and then removes the layer, so the stage has to outlive it.
 */
#include "stage/StageVideoGiftUI.h"

#include "stage/Stage.h"

#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "services/AdsMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Device.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"

namespace {

// The icon sits beside the title, on the side the language reads from.
constexpr float kIconOffset = 10;
constexpr float kIconScale = 0.5f;

} // namespace

// The returned layer is autoreleased, so the caller must add it to the tree to keep it; null means
// init failed.
StageVideoGiftUI* StageVideoGiftUI::create(Stage* stage)
{
    auto* layer = new StageVideoGiftUI();
    if (layer->init(stage)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool StageVideoGiftUI::init(Stage* stage)
{
    if (!BaseLayer::init())
        return false;
    m_pressEnabled = true;
    m_stage = stage;

    // Set up before the scene file is loaded, so the back key works even when the file is missing.
    // The listener is tied to this layer because its handler captures `this`.
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    m_node = engine::SceneReader::getInstance()->createNode(SCENE_FILE);
    if (m_node == nullptr) {
        // The back key still closes it.
        engine::log("%s: the video offer has no buttons", SCENE_FILE);
        return true;
    }
    engine::ui::LayoutPass::applyToVisibleSize(m_node);
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(SCENE_FILE, "", false))
        m_node->runAction(timeline);
    addChild(m_node);
    // Without the cascade only the root would fade and the buttons would appear at once.
    m_node->setCascadeOpacityEnabled(true);
    m_node->setOpacity(0);
    m_node->runAction(engine::FadeIn::create(FADE_IN_SECONDS));

    setBTsEvent();
    if (auto* text = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(m_node, TEXT_NAME)))
        text->setString(localString("TID_WATCH_TEXT"));
    else
        engine::log("%s: no text '%s'", SCENE_FILE, TEXT_NAME);
    return true;
}

void StageVideoGiftUI::setBTsEvent()
{
    const struct {
        const char* name;
        const char* title;
    } buttons[] = {{NO_BUTTON, "TID_WATCH_NO"}, {WATCH_BUTTON, "TID_WATCH_YES"}};
    // A button missing from the file is logged and skipped, and the other one is still connected.
    for (const auto& entry : buttons) {
        auto* button = dynamic_cast<engine::ui::Button*>(UIHelper::getChild(m_node, entry.name));
        if (button == nullptr) {
            engine::log("%s: no button '%s'", SCENE_FILE, entry.name);
            continue;
        }
        button->setTitleText(localString(entry.title));
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButton(sender, type); });
        // Compared as a string, because comparing two char pointers would test addresses and not
        // the text.
        if (std::string(entry.name) != WATCH_BUTTON)
            continue;
        if (engine::Sprite* icon = engine::Sprite::create(VIDEO_ICON)) {
            const bool chinese = engine::Device::getCurrentLanguage() == engine::LanguageType::CHINESE;
            icon->setScale(kIconScale);
            // Measured from the button's left edge: x is 10 for Chinese and -10 otherwise, at half
            // the button's height.
            icon->setPosition(
                engine::Vec2(chinese ? kIconOffset : -kIconOffset, button->getContentSize().height / 2));
            button->addChild(icon);
        }
    }
}

// The press effect follows every touch phase, but only a finished touch may act.
void StageVideoGiftUI::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED || !m_pressEnabled)
        return;
    // Locked before either branch, so a second tap during the fade cannot start another video or
    // another closing.
    m_pressEnabled = false;
    const std::string& name = static_cast<engine::Node*>(sender)->getName();
    if (name == NO_BUTTON) {
        back();
    } else if (name == WATCH_BUTTON) {
        setNodeEnable(m_pressEnabled, false, true, PRESS_LOCK_SECONDS);
        AdsMgr::getInstance()->showVideo();
        back();
    }
}

void StageVideoGiftUI::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    // Every released key stops here, not just the back key, so listeners further down do not react
    // while the offer is open.
    event->stopPropagation();
    if (key != engine::KeyCode::KEY_BACK)
        return;
    SoundMgr::getInstance()->playEffect("click.mp3");
    back();
}

void StageVideoGiftUI::back()
{
    if (m_node != nullptr)
        m_node->runAction(engine::FadeOut::create(FADE_OUT_SECONDS));
    // Runs on the layer and not on m_node, which is null when the file could not be loaded. The
    // delay equals the fade, and the stage is told before the removal because that may free this
    // layer.
    runAction(engine::Sequence::create(engine::DelayTime::create(FADE_OUT_SECONDS), engine::CallFunc::create([this] {
                                           m_stage->setGiftShowing(false);
                                           removeFromParentAndCleanup(true);
                                       })));
}
