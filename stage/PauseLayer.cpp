/*
 * Builds the pause dialog from its scene file and turns button releases and the back key into
 * actions on the stage. init registers the key listener first and then loads the scene, where the
 * heart display, the buttons and the nodes to hide are looked up by name. Button touches pass
 * through onButton, which ignores them while m_buttonsEnabled is false. Continuing resumes the
 * stage at once and removes the layer after the fade, while restart and menu replace the whole
 * scene. Sharing hides the layer, captures the stage and shows the layer again in the capture's
 * callback.
 */
#include "stage/PauseLayer.h"

#include "stage/Stage.h"

#include "app/__Share.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "menus/LoadingUI.h"
#include "services/ChannelMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"

namespace {

// setBTEvents finds the widgets by these names and onButton picks the action by them, so a new
// button needs an entry in that list and a branch there.
const char* const kContinueButton = "ButtonContinue";
const char* const kRestartButton = "ButtonRestart";
const char* const kMenuButton = "ButtonMenu";
const char* const kShareButton = "ButtonShare";

} // namespace

PauseLayer* PauseLayer::create(Stage* stage)
{
    auto* layer = new PauseLayer();
    if (layer->init(stage)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool PauseLayer::init(Stage* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    createPauseLayer();
    return true;
}

void PauseLayer::createPauseLayer()
{
    m_root = engine::SceneReader::getInstance()->createNode(SCENE_FILE);
    if (m_root == nullptr) {
        // The back key still continues.
        engine::log("%s: the pause layer has no buttons", SCENE_FILE);
        return;
    }
    engine::ui::LayoutPass::applyToVisibleSize(m_root);
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(SCENE_FILE, "", false))
        m_root->runAction(timeline);
    // The fade acts on the root alone; cascading passes its opacity on to the widgets below, which
    // would otherwise show at full strength from the first frame.
    m_root->setCascadeOpacityEnabled(true);
    m_root->setOpacity(0);
    addChild(m_root);
    m_root->runAction(engine::FadeIn::create(FADE_SECONDS));

    m_heartBars = PHNode::findHeartBars(m_root);
    addPHNode();
    setBTEvents();
    setTexts();
}

void PauseLayer::addPHNode()
{
    auto* countdown = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(m_root, "TextTime"));
    m_heartDisplay = PHNode::create(m_heartBars, countdown);
    if (m_heartDisplay == nullptr)
        return;
    // No heart leaves the row by an animation on this layer, so the refill is drawn after the last
    // full heart from the start.
    m_heartDisplay->setLostHeartMoved(true);
    addChild(m_heartDisplay);
}

void PauseLayer::setBTEvents()
{
    for (const char* name : {kContinueButton, kRestartButton, kMenuButton, kShareButton}) {
        auto* button = dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(m_root, name));
        if (button == nullptr) {
            engine::log("%s: no button '%s'", SCENE_FILE, name);
            continue;
        }
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButton(sender, type); });
        // The names are compared as text, not as pointers. isKTEnabled() is asked once, while the
        // layer is built; when it is false the share button stays in place but takes no touches.
        if (std::string(name) == kShareButton)
            button->setTouchEnabled(ChannelMgr::getInstance()->isKTEnabled());
    }
}

void PauseLayer::setTexts()
{
    // The slot for the maker's other games stays empty in this game.
    for (const char* name : {"AdsText", "StopMask"})
        if (engine::Node* node = UIHelper::getChild(m_root, name))
            node->setVisible(false);
    if (engine::Node* round = UIHelper::getChild(m_root, "AdsRound")) {
        round->setVisible(false);
        round->setLocalZOrder(1);
    }
}

void PauseLayer::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Continue, restart and menu clear the flag for good, so a second tap during the fade or the
    // scene change gets neither the press effect nor the action.
    if (!m_buttonsEnabled)
        return;
    doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    const std::string& name = static_cast<engine::Node*>(sender)->getName();
    engine::Director* director = engine::Director::getInstance();
    if (name == kContinueButton) {
        m_buttonsEnabled = false;
        doContinue();
    } else if (name == kRestartButton) {
        m_buttonsEnabled = false;
        director->replaceScene(LoadingUI::createScene(LoadingUI::TARGET_STAGE, m_stage->getCFG().SID));
    } else if (name == kMenuButton) {
        m_buttonsEnabled = false;
        director->replaceScene(LoadingUI::createScene(LoadingUI::TARGET_STAGE_MAP, LoadingUI::NO_STAGE));
    } else if (name == kShareButton) {
        // The layer stays open after a share, so the flag is handed over with a time of 1.5
        // seconds instead of being cleared for good.
        setNodeEnable(m_buttonsEnabled, false, true, SHARE_LOCK_SECONDS);
        doShare();
    }
}

void PauseLayer::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    if (key != engine::KeyCode::KEY_BACK)
        return;
    event->stopPropagation();
    SoundMgr::getInstance()->playEffect("click.mp3", false);
    doContinue();
}

void PauseLayer::doContinue()
{
    // The stage runs again while the dialog is still fading over it. The wait sits on the layer,
    // not on the root, so the layer closes even when the scene file did not load.
    m_stage->resumeCurScene();
    if (m_root != nullptr)
        m_root->runAction(engine::FadeOut::create(FADE_SECONDS));
    runAction(engine::Sequence::create(engine::DelayTime::create(FADE_SECONDS),
                                       engine::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
}

void PauseLayer::doShare()
{
    setVisible(false);
    const std::string title = localString("TID_APP_NAME");
    const std::string words = randomShareWords();
    // The capture asks for this layer: once it has closed (continue by the
    // back key meanwhile) nothing is captured or shared.
    saveToFile(m_stage, SHARE_IMAGE, [this, title, words](engine::RenderTexture*, const std::string&) {
        setVisible(true);
        __Share::wechatImage(title, words, UIHelper::storePageLink(), SHARE_IMAGE);
    });
}
