/*
 * Announces one earned achievement with its texts and picture, and lets the player share the
 * picture or close the layer. init fills the scene from the definition and then wires two buttons
 * and the back key. Both ways of closing meet in doback, which posts the notification that others
 * wait for. m_buttonsEnabled starts true, is off for a while during a share and stays off once the
 * layer closes.
 */
#include "menus/ShowAchievementUI.h"

#include "app/__Share.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"

namespace {

// Tells whether a picture's frame is in the cache. Both places that use a frame by name ask this
// first, so an unknown name is logged instead of used.
bool hasFrame(const std::string& name)
{
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
}

} // namespace

ShowAchievementUI* ShowAchievementUI::create(const AchievementDef& def)
{
    // Only a layer that was set up fully is handed to the autorelease pool; a failed one is
    // deleted at once.
    auto* layer = new ShowAchievementUI();
    if (layer->init(def)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool ShowAchievementUI::init(const AchievementDef& def)
{
    if (!BaseLayer::init())
        return false;
    // Kept as a copy, because doShare needs the texts and the picture name long after the caller's
    // reference may have ended.
    m_def = def;
    SoundMgr::getInstance()->playEffect("new_level_show.mp3", false);

    engine::Node* root = engine::SceneReader::getInstance()->createNode(SCENE_FILE);
    if (root == nullptr) {
        engine::log("achievement %s: no announcement without %s", def.id.c_str(), SCENE_FILE);
        return false;
    }
    engine::ui::LayoutPass::applyToVisibleSize(root);
    // The animation is optional: without a timeline the layer simply appears at rest.
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(SCENE_FILE, "", false))
        root->runAction(timeline);
    addChild(root);

    // The cast gives null for a missing child as well as for one of another type; the text from
    // the scene file then stays.
    if (auto* title = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(root, "TitleText")))
        title->setString(localString(def.title));
    if (auto* message = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(root, "MsgText")))
        message->setString(localString(def.msg));
    // The log below covers two cases, no sprite node and no such frame. In both the layer still
    // opens, with the picture left as the scene file has it.
    auto* picture = dynamic_cast<engine::Sprite*>(UIHelper::getChild(root, "AchievementSprite"));
    if (picture != nullptr && hasFrame(def.resource))
        picture->setSpriteFrame(def.resource);
    else
        engine::log("achievement %s: no picture '%s'", def.id.c_str(), def.resource.c_str());
    // Must follow addChild(root), since setBTsEvent searches from this layer and would find no
    // buttons before the scene hangs under it.
    setBTsEvent();

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void ShowAchievementUI::setBTsEvent()
{
    for (const char* name : {"CloseBT", "ShareBT"}) {
        auto* button = dynamic_cast<engine::ui::Button*>(UIHelper::getChild(this, name));
        if (button == nullptr) {
            engine::log("%s: no button '%s'", SCENE_FILE, name);
            continue;
        }
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButton(sender, type); });
        // Wrapped in a string so that the characters are compared and not the pointers.
        if (std::string(name) == "ShareBT")
            button->setTitleText(localString("TID_CJ_SHARE_BT"));
    }
}

void ShowAchievementUI::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Checked before the effects, so a locked button gives no feedback at all.
    if (!m_buttonsEnabled)
        return;
    doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    // The plain cast relies on this listener being attached to buttons only, as setBTsEvent does.
    const std::string& name = static_cast<engine::Node*>(sender)->getName();
    if (name == "CloseBT")
        doback();
    else if (name == "ShareBT")
        doShare();
}

void ShowAchievementUI::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    // Every key release stops here, also those that do nothing, so layers beneath do not react to
    // the back key.
    event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK && m_buttonsEnabled)
        doback();
}

void ShowAchievementUI::doback()
{
    // Closed for good: a second tap or key in the same frame does nothing.
    m_buttonsEnabled = false;
    // Observers are told before the layer is removed, because it may not exist afterwards.
    engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_ACHIEVEMENT_UI_CLOSE);
    SoundMgr::getInstance()->playEffect("ui_close.mp3", false);
    removeFromParentAndCleanup(true);
}

void ShowAchievementUI::doShare()
{
    // The lock comes before the picture check, so it applies even when there is nothing to share.
    setNodeEnable(m_buttonsEnabled, false, true, SHARE_LOCK_SECONDS);
    if (!hasFrame(m_def.resource)) {
        engine::log("achievement %s: no picture '%s' to share", m_def.id.c_str(), m_def.resource.c_str());
        return;
    }
    // A separate sprite is made just for the image file, so the picture is saved alone, without
    // the layer's texts and buttons.
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(m_def.resource);
    const std::string title = localString(m_def.title);
    const std::string message = localString(m_def.msg);
    // The texts are captured by value and this is not captured, so the callback does not depend on
    // the layer still being open.
    saveToFile(picture, SHARE_IMAGE, [title, message](engine::RenderTexture*, const std::string&) {
        __Share::shareToWeiXin(title, message, UIHelper::storePageLink(), SHARE_IMAGE);
    });
}
