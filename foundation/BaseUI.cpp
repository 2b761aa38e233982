/*
 * Shared UI helpers: localized texts, press feedback for buttons, and screenshots of a node saved
 * to a file. A screenshot runs in stages: a shield with a spinner covers the running scene and
 * blocks touches, a delayed action removes it and draws the node into a render target, and the
 * save then reports to the caller's callback. One shared request object keeps the nodes alive
 * through all stages and tells whether the asking layer has left the stage.
 */
#include "foundation/BaseUI.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/TextMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrameCache.h"

#include <memory>

namespace {

constexpr int kShieldZOrder = 100;
constexpr uint8_t kShieldOpacity = 160;
const char* const kSpinnerImage = "loading_bar_00.png";
// 20 degrees every 0.1 seconds is 200 degrees a second, a full turn in 1.8 seconds.
constexpr float kSpinnerStepSeconds = 0.1f;
constexpr float kSpinnerStepDegrees = 20.0f;

// Holds the node to capture and the node that asked until the capture is
// over, whichever way it ends (the shield's actions dropped with a replaced
// scene included).
class ScreenshotRequest {
public:
    // `node` must not be null; saveToFile checks that first.
    ScreenshotRequest(engine::Node* node, engine::Node* requester) : m_node(node)
    {
        m_node->retain();
        // Only a requester on the stage can leave it.
        if (requester != nullptr && requester->isRunning()) {
            m_requester = requester;
            m_requester->retain();
        }
    }
    ~ScreenshotRequest()
    {
        m_node->release();
        if (m_requester != nullptr)
            m_requester->release();
    }
    ScreenshotRequest(const ScreenshotRequest&) = delete;
    ScreenshotRequest& operator=(const ScreenshotRequest&) = delete;

    engine::Node* node() const { return m_node; }
    // Without a requester nobody can be gone, so the capture goes ahead.
    bool isRequesterGone() const { return m_requester != nullptr && !m_requester->isRunning(); }

private:
    engine::Node* m_node;
    engine::Node* m_requester = nullptr;
};

// A frame of that name when an atlas holds one, else the image file.
engine::Sprite* createSpinner()
{
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kSpinnerImage) != nullptr)
        return engine::Sprite::createWithSpriteFrameName(kSpinnerImage);
    return engine::Sprite::create(kSpinnerImage);
}

engine::LayerColor* createShield()
{
    engine::LayerColor* shield = engine::LayerColor::create(engine::Color4B(0, 0, 0, kShieldOpacity));
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claiming each touch, together with swallowing, keeps it from the widgets beneath while the
    // shield is up.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, shield);

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Without a spinner image the shield still dims and blocks.
    if (engine::Sprite* spinner = createSpinner()) {
        spinner->setPosition(visible.width / 2, visible.height / 2);
        spinner->runAction(engine::RepeatForever::create(
            engine::RotateBy::create(kSpinnerStepSeconds, kSpinnerStepDegrees)));
        shield->addChild(spinner);
    }
    return shield;
}

void capture(const std::shared_ptr<ScreenshotRequest>& request, const std::string& fileName,
             const BaseUI::SaveCallback& callback)
{
    // The layer may have left during the delay. On this and the other early returns the callback
    // is not run.
    if (request->isRequesterGone()) {
        engine::log("screenshot %s: the layer that asked for it is gone; nothing captured", fileName.c_str());
        return;
    }
    engine::Node* node = request->node();
    // Fractions are cut off: 99.9 becomes 99, and a side of 0.5 becomes 0 and is refused below.
    const int width = static_cast<int>(node->getContentSize().width);
    const int height = static_cast<int>(node->getContentSize().height);
    if (width < 1 || height < 1) {
        engine::log("screenshot %s: node '%s' is %d x %d; nothing captured", fileName.c_str(),
                    node->getName().c_str(), width, height);
        return;
    }
    engine::RenderTexture* target =
        engine::RenderTexture::create(width, height, engine::Texture2D::PixelFormat::RGBA8888,
                                      engine::RenderTexture::DepthStencilFormat::DEPTH24_STENCIL8);
    if (target == nullptr) {
        engine::log("screenshot %s: no render target of %d x %d", fileName.c_str(), width, height);
        return;
    }
    // The anchor shifts what is drawn: at (0.5, 0.5) a 200 x 100 node starts 100 left of and 50
    // below its position. It is set to zero for the capture and put back at the end.
    const engine::Vec2 anchor = node->getAnchorPoint();
    target->begin();
    node->setAnchorPoint(engine::Vec2(0, 0));
    node->visit();
    target->end();
    // Capturing the request keeps both nodes alive until the save has reported. The requester is
    // checked again, as it may leave between the drawing and this call.
    target->saveToFile(fileName, true, [request, callback](engine::RenderTexture* written, const std::string& path) {
        if (request->isRequesterGone()) {
            engine::log("screenshot %s: the layer that asked for it is gone; not handed on", path.c_str());
            return;
        }
        if (callback)
            callback(written, path);
    });
    node->setAnchorPoint(anchor);
}

} // namespace

std::string BaseUI::localString(const std::string& id) const
{
    return TextMgr::VALUE(id);
}

std::string BaseUI::randomShareWords() const
{
    // The remainder is 0 to 4, so the ids run from 1 to 5: a random 7 gives 7 % 5 + 1 = 3,
    // TID_UI_SHARE_WORDS3.
    return localString(format("TID_UI_SHARE_WORDS%u", engine::Random::arc4random() % 5 + 1));
}

void BaseUI::doBTSpecialEffects(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // A sender that is not a node gets no opacity change, but ENDED still plays the click.
    auto* node = dynamic_cast<engine::Node*>(sender);
    switch (type) {
    case engine::ui::Widget::TouchEventType::BEGAN:
        if (node != nullptr)
            node->setOpacity(PRESSED_OPACITY);
        break;
    case engine::ui::Widget::TouchEventType::ENDED:
        SoundMgr::getInstance()->playEffect("click.mp3", false);
        if (node != nullptr)
            node->setOpacity(255);
        break;
    case engine::ui::Widget::TouchEventType::CANCELED:
        if (node != nullptr)
            node->setOpacity(255);
        break;
    case engine::ui::Widget::TouchEventType::MOVED:
        // A finger that slides off leaves the pressed look until ENDED or CANCELED.
        break;
    }
}

void BaseUI::saveToFile(engine::Node* node, const std::string& fileName, SaveCallback callback)
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (node == nullptr || scene == nullptr) {
        engine::log("screenshot %s: %s; nothing captured", fileName.c_str(),
                    node == nullptr ? "no node given" : "no scene is running");
        return;
    }
    // BaseUI is not a node itself; the cast finds the node part of classes such as BaseLayer and
    // is null for others. The request is made now, so that both nodes are held through the delay.
    auto request = std::make_shared<ScreenshotRequest>(node, dynamic_cast<engine::Node*>(this));
    engine::LayerColor* shield = createShield();
    scene->addChild(shield, kShieldZOrder);
    // The action belongs to the shield: if the scene is replaced first, it is dropped with the
    // shield, the request lets its nodes go and no callback comes.
    shield->runAction(engine::Sequence::create(
        engine::DelayTime::create(SCREENSHOT_DELAY), engine::CallFunc::create([shield, request, fileName, callback] {
            // Taken away before the capture, or a screenshot of the running scene itself would
            // show the shield.
            shield->removeFromParentAndCleanup(true);
            capture(request, fileName, callback);
        })));
}
