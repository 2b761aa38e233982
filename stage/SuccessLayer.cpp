/*
 * Runs the end of a stage as a chain of delayed callbacks on this layer. onEnter or the
 * achievement-closed notification builds the panel; 0.3 s later doScreenshot draws the stage into
 * a photo, 1.5 s after that createScreenshot flies it in, and 0.5 s later showPanel fades the
 * panel in and hooks up the buttons. The steps share m_root, the loaded scene file, and the
 * photo's path, which is both file name and texture cache key. Leaving replaces the whole scene,
 * whichever step has been reached.
 */
#include "stage/SuccessLayer.h"

#include "stage/StageMgr.h"

#include "app/__Share.h"
#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/StageData.h"
#include "foundation/UIHelper.h"
#include "menus/AchievementMgr.h"
#include "menus/ComicScene.h"
#include "menus/LoadingUI.h"
#include "services/ChannelMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"

namespace {

const char* const kContinueButton = "ButtonContinue";
const char* const kMenuButton = "ButtonMenu";
const char* const kShareButton = "ButtonShare";
constexpr float kFlyEaseRate = 1.5f;
// Width of the white edge on each side of the photo at full size; it shrinks with the photo during
// the flight.
constexpr float kPhotoBorder = 10;

} // namespace

SuccessLayer* SuccessLayer::create(StageCfg cfg)
{
    auto* layer = new SuccessLayer();
    if (layer->init(std::move(cfg))) {
        layer->autorelease();
        return layer;
    }
    // A layer that failed init was never handed to autorelease, so it has to be deleted here.
    delete layer;
    return nullptr;
}

bool SuccessLayer::init(StageCfg cfg)
{
    if (!BaseLayer::init())
        return false;
    m_cfg = std::move(cfg);
    // Finishing stage 4 unlocks stage 5. This is done in init, so the progress counts even if the
    // player leaves before the panel appears.
    StageData::getInstance()->unlockStage(m_cfg.SID + 1);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    // The second way into createSuccess, used when onEnter found an achievement to show and held
    // the panel back.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { createSuccess(object); }, NOTIFACATION_ACHIEVEMENT_UI_CLOSE);
    return true;
}

SuccessLayer::~SuccessLayer()
{
    // The observer's callback captures this layer, so a notification sent after its end would call
    // into freed memory if it stayed registered.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void SuccessLayer::onEnter()
{
    BaseLayer::onEnter();
    // Asked here and not in init, because getParent() is null until the layer has been added to
    // the stage. A true result leaves the panel to the close notification.
    if (!AchievementMgr::getInstance()->getStageSuccessAchievement(getParent(), m_cfg.SID))
        createSuccess(nullptr);
}

void SuccessLayer::createSuccess(engine::Ref* /*object*/)
{
    // Another close notification would otherwise build a second panel and start the photo chain
    // again. After a failed load m_root is still null, so a later notification tries once more.
    if (m_root != nullptr)
        return;
    m_root = engine::SceneReader::getInstance()->createNode(SCENE_FILE);
    if (m_root == nullptr) {
        // The back key still leaves for the map.
        engine::log("%s: no success panel", SCENE_FILE);
        return;
    }
    engine::ui::LayoutPass::applyToVisibleSize(m_root);
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(SCENE_FILE, "", false))
        m_root->runAction(timeline);
    addChild(m_root);

    // The photo draws the whole parent, this layer included, so the panel is made transparent
    // beforehand. Opacity is used because showPanel fades it back in.
    if (engine::Node* panel = UIHelper::getChild(m_root, "PanelBg"))
        panel->setOpacity(0);
    if (auto* message = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(m_root, "MsgText")))
        message->setString(localString(format("TID_SUCCESS_MSGTEXT%d", engine::Random::arc4random() % 3 + 1)));
    // The engine's panels clip in one way only, so they need no switch of
    // clipping kind before the stage is drawn into the photo.
    runAction(engine::Sequence::create(engine::DelayTime::create(PHOTO_DELAY),
                                       engine::CallFunc::create([this] { doScreenshot(); })));
}

engine::Sprite* SuccessLayer::getQRCode()
{
    engine::Sprite* qr = engine::Sprite::create(QR_PICTURE);
    if (qr == nullptr)
        return nullptr;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size size = qr->getContentSize();
    // A sprite is placed by its centre, so half its size puts it flush in the bottom right corner:
    // a 200 by 200 picture on a 1136 wide view goes to (1036, 100).
    qr->setPosition(visible.width - size.width / 2, size.height / 2);
    return qr;
}

void SuccessLayer::doScreenshot()
{
    engine::Node* stage = getParent();
    if (stage == nullptr)
        return;
    engine::Sprite* qr = getQRCode();
    // Added before the stage is drawn so that it lands in the photo. If the picture could not be
    // loaded, the photo is taken without it.
    if (qr != nullptr)
        stage->addChild(qr, UIHelper::TOP_Z_ORDER);

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::RenderTexture* photo =
        engine::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height),
                                      engine::Texture2D::PixelFormat::RGBA8888,
                                      engine::RenderTexture::DepthStencilFormat::DEPTH24_STENCIL8);
    // The thumbnail's texture, cached under the file's path, is made from
    // the picture in memory; the file is written for sharing. Without a
    // picture, the photo of an earlier success must not fly in.
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + PHOTO_FILE;
    if (photo != nullptr) {
        // Between begin and end the stage's drawing goes into the texture instead of the screen,
        // starting from full transparency.
        photo->beginWithClear(0, 0, 0, 0);
        stage->visit();
        photo->end();
        const engine::Image picture = photo->newImage();
        // Written once a success and read only to be shared: the fastest
        // level.
        picture.savePNG(path, true, engine::Image::PNG_LEVEL_FASTEST);
        engine::TextureCache::getInstance()->addImage(picture, path);
    } else {
        engine::TextureCache::getInstance()->removeTextureForKey(path);
    }

    // Created only after the photo is taken, or the white would cover it. The fade lasts 1.2 s and
    // the callback below removes the layer at 1.5 s, when it has been invisible for 0.3 s.
    engine::LayerColor* flash =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), visible.width, visible.height);
    stage->addChild(flash, UIHelper::TOP_Z_ORDER);
    flash->runAction(engine::FadeOut::create(FLASH_SECONDS));
    SoundMgr::getInstance()->playEffect("camera_shoot.mp3", false);
    // The QR picture is for the photo only.
    if (qr != nullptr)
        qr->removeFromParentAndCleanup(true);

    // The callback holds a plain pointer to the flash, which is good as long as the stage keeps it
    // as a child; nothing else may remove it earlier.
    runAction(engine::Sequence::create(engine::DelayTime::create(FLY_IN_DELAY), engine::CallFunc::create([this, flash] {
                                           flash->removeFromParentAndCleanup(true);
                                           createScreenshot();
                                       })));
}

void SuccessLayer::createScreenshot()
{
    engine::Node* frame = UIHelper::getChild(m_root, "ScreenTag");
    // The texture doScreenshot made, or the file when the cache has let go
    // of it.
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + PHOTO_FILE;
    engine::Sprite* photo = nullptr;
    // The photo becomes a sibling of the frame, so the frame must have a parent. Sharing that
    // parent also lets the frame's position serve directly as the target of the flight.
    if (frame != nullptr && frame->getParent() != nullptr) {
        engine::Texture2D* made = engine::TextureCache::getInstance()->getTextureForKey(path);
        photo = made != nullptr ? engine::Sprite::createWithTexture(made) : engine::Sprite::create(path);
    }
    if (photo == nullptr) {
        // No thumbnail and no fly-in; the panel comes at its time all the same.
        engine::log("%s: no photo from '%s'%s", SCENE_FILE, path.c_str(), frame == nullptr ? " (no ScreenTag)" : "");
    } else {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        // With the anchor in the bottom left corner the photo starts out covering the view from
        // (0, 0), and both scaling and moving act on that corner.
        photo->setAnchorPoint(engine::Vec2(0, 0));
        photo->setPosition(0, 0);
        frame->getParent()->addChild(photo, UIHelper::TOP_Z_ORDER);
        m_photo = photo;

        // On a 1136 by 640 view this is a 1156 by 660 white sheet shifted by -10 both ways. As a
        // child at order -1 it is drawn behind the photo and follows its scale and movement.
        engine::LayerColor* border = engine::LayerColor::create(
            engine::Color4B(255, 255, 255, 255), visible.width + 2 * kPhotoBorder, visible.height + 2 * kPhotoBorder);
        border->setPosition(-kPhotoBorder, -kPhotoBorder);
        photo->addChild(border, -1);

        // Only the height is fitted: a frame 160 high on a view 640 high gives 0.25, and a photo
        // 1136 wide lands 284 wide whatever the frame's width.
        const float scale = frame->getContentSize().height / visible.height;
        // Scaling and moving run side by side under one easing, so they stay in step; a rate above
        // 1 starts fast and slows towards the frame.
        photo->runAction(engine::EaseOut::create(engine::Spawn::create(engine::ScaleTo::create(FLY_SECONDS, scale),
                                                                       engine::MoveTo::create(FLY_SECONDS,
                                                                                              frame->getPosition())),
                                                 kFlyEaseRate));
    }
    // Waits as long as the flight takes, but on the layer and not behind the photo's own action,
    // which does not exist when there is no photo.
    runAction(engine::Sequence::create(engine::DelayTime::create(FLY_SECONDS),
                                       engine::CallFunc::create([this] { showPanel(); })));
}

void SuccessLayer::showPanel()
{
    SoundMgr::getInstance()->playEffect("finished_level.mp3", false);
    if (engine::Node* panel = UIHelper::getChild(m_root, "PanelBg"))
        panel->runAction(engine::FadeIn::create(PANEL_FADE_SECONDS));
    // The buttons get their listeners only now, so none of them reacts while the photo is being
    // taken or is still flying.
    setBTsEvent();
}

void SuccessLayer::setBTsEvent()
{
    for (const char* name : {kContinueButton, kMenuButton, kShareButton}) {
        auto* button = dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(m_root, name));
        if (button == nullptr) {
            engine::log("%s: no button '%s'", SCENE_FILE, name);
            // One missing button must not cost the others their listeners.
            continue;
        }
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButton(sender, type); });
        // Compared as a std::string so that the characters count and not the pointers. The channel
        // is asked once, when the panel appears; if it says no, the share button ignores touches.
        if (std::string(name) == kShareButton)
            button->setTouchEnabled(ChannelMgr::getInstance()->isKTEnabled());
    }
}

void SuccessLayer::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Checked before the effects too, so a locked panel gives no touch feedback either.
    if (!m_buttonsEnabled)
        return;
    // Runs for each touch phase, before the filter below, so that pressing and cancelling can have
    // their effect while only a finished tap acts.
    doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    const std::string& name = static_cast<engine::Node*>(sender)->getName();
    if (name == kContinueButton) {
        // Cleared and not set again here, so a second tap cannot replace the scene twice.
        m_buttonsEnabled = false;
        engine::Director::getInstance()->replaceScene(LoadingUI::createScene(LoadingUI::TARGET_STAGE, m_cfg.SID));
    } else if (name == kMenuButton) {
        m_buttonsEnabled = false;
        doToSelect();
    } else if (name == kShareButton) {
        // Sharing keeps the player on this panel, so the flag goes through setNodeEnable with
        // SHARE_LOCK_SECONDS instead of being cleared for good as above.
        setNodeEnable(m_buttonsEnabled, false, true, SHARE_LOCK_SECONDS);
        doShare();
    }
}

void SuccessLayer::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    if (key != engine::KeyCode::KEY_BACK)
        return;
    // Keeps the same key press from reaching listeners that come after this one.
    event->stopPropagation();
    SoundMgr::getInstance()->playEffect("click.mp3", false);
    doToSelect();
}

void SuccessLayer::doShare()
{
    const std::string title = localString("TID_APP_NAME");
    // The words are drawn anew for each share, so two shares of one photo can differ.
    const std::string words = randomShareWords();
    __Share::wechatImage(title, words, UIHelper::storePageLink(), PHOTO_FILE);
}

void SuccessLayer::doToSelect()
{
    engine::Director* director = engine::Director::getInstance();
    const int rows = StageMgr::getInstance()->getRowCount();
    // Stage ids count from 0 here: with 20 rows, stage 19 gives 19 + 1 == 20 and leads to the
    // comic, while stage 18 goes to the map.
    if (StageData::getInstance()->isNewStageUnlocked() && m_cfg.SID + 1 == rows) {
        // Set before createScene runs, so the comic is laid out for the new resolution. With
        // FIXED_WIDTH the width stays 1136 and the height follows the screen's shape.
        director->getOpenGLView()->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FIXED_WIDTH);
        director->replaceScene(ComicScene::createScene(rows));
        return;
    }
    director->replaceScene(LoadingUI::createScene(LoadingUI::TARGET_STAGE_MAP, m_cfg.SID));
}
