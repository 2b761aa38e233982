/*
 * Builds a black layer with a circular hole that follows a scaling sprite. The sprite serves as an
 * inverted stencil, so its scale alone sets the size of the opening: 4 down to 2, a pause, then
 * 30. The last action of that sequence removes the layer, which ends the touch blocking too.
 */
#include "stage/CircleEffect.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scenefile/SceneImage.h"

namespace {

// The three times add up to 0.2 + 0.3 + 0.3 = 0.8 s and must stay equal to CircleEffect::DURATION.
constexpr float kStartScale = 4;
constexpr float kShrunkScale = 2;
constexpr float kShrinkTime = 0.2f;
constexpr float kHoldTime = 0.3f;
constexpr float kOpenScale = 30;
constexpr float kOpenTime = 0.3f;
// Pixels of the circle count for the hole above this alpha.
constexpr float kAlphaThreshold = 0.1f;

} // namespace

CircleEffect* CircleEffect::create(const engine::Vec2& point)
{
    CircleEffect* effect = new CircleEffect();
    if (!effect->init(point)) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

bool CircleEffect::init(const engine::Vec2& point)
{
    if (!BaseLayer::init())
        return false;

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claiming the touch by returning true is what makes swallowing take effect; a refused touch
    // would pass on to whatever lies beneath.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    // The circle is a frame when an atlas has it, else a picture file; a
    // missing one shows the sprite's placeholder and is logged there.
    engine::Sprite* circle = engine::Sprite::create();
    engine::SceneImage::show(circle, CIRCLE_PICTURE);
    // Smoothing keeps the edge soft while the picture is enlarged up to 30 times; the texture may
    // be null, hence the check.
    if (engine::Texture2D* texture = circle->getTexture())
        texture->setAntiAliasTexParameters();
    circle->setPosition(point);

    engine::ClippingNode* clipping = engine::ClippingNode::create();
    // Inverted, the black is drawn where the circle is not; otherwise only the circle itself would
    // be black.
    clipping->setInverted(true);
    addChild(clipping, -1);
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    clipping->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), screen.width, screen.height));
    clipping->setAlphaThreshold(kAlphaThreshold);
    clipping->setStencil(circle);

    circle->setScale(kStartScale);
    // The removal has to be the final step, since it takes the whole effect, circle included, off
    // the stage.
    circle->runAction(engine::Sequence::create(engine::ScaleTo::create(kShrinkTime, kShrunkScale),
                                               engine::DelayTime::create(kHoldTime),
                                               engine::ScaleTo::create(kOpenTime, kOpenScale),
                                               engine::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
    return true;
}
