/*
 * Lays a dark sheet with a hole over the scene and waits for the touch that closes it. init loads
 * the guide file, hides its mask sprite, copies it into a stencil and puts an inverted clipping
 * node behind the file's own nodes; placeText fits the frame round the text. The hidden mask stays
 * the measure for touches: onTouchBegan tests its box, and setStencilPostion moves it along with
 * the stencil and the light so that hole and touch area stay together.
 */
#include "stage/GuideUI.h"

#include "foundation/GameNames.h"
#include "foundation/UIHelper.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/ImageView.h"

#include <algorithm>

namespace {

// Above the clipping node, which is added without an order of its own, so the light, arrow and
// frame are not darkened.
constexpr int kFileZOrder = 10;
constexpr float kFontSizeOnDesignWidth = 30;
constexpr float kDesignWidth = 1136;
// On screens wider than 2:1 a hole near the top would sit under the notch
// area of the art; it moves down to three quarters of the height.
constexpr float kWideAspect = 2.0f;
constexpr float kHighHoleY = 550;
constexpr float kWideHoleHeight = 0.75f;
// The text frame: a little larger than the text, never tiny.
constexpr float kFrameWidthRoom = 1.1f;
constexpr float kFrameHeightRoom = 1.2f;
constexpr float kFrameMinShare = 0.1f;
constexpr uint8_t kDarkOpacity = 180;
constexpr float kAlphaThreshold = 0.1f;

} // namespace

GuideUI* GuideUI::create(const std::string& file, const std::string& text, bool closeOnAnyTouch)
{
    GuideUI* guide = new GuideUI();
    if (!guide->init(file, text, closeOnAnyTouch)) {
        delete guide;
        return nullptr;
    }
    guide->autorelease();
    return guide;
}

bool GuideUI::init(const std::string& file, const std::string& text, bool closeOnAnyTouch)
{
    if (!BaseLayer::init())
        return false;
    // Without its file the overlay would swallow every touch with no way
    // out, so it is not made at all.
    engine::Node* root = engine::SceneReader::getInstance()->createNode(file);
    if (root == nullptr) {
        engine::log("GuideUI: guide file '%s' cannot be loaded", file.c_str());
        return false;
    }
    m_closeOnAnyTouch = closeOnAnyTouch;

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    addChild(root, kFileZOrder);
    m_light = UIHelper::getChild(root, "Light");
    m_mask = dynamic_cast<engine::Sprite*>(UIHelper::getChild(root, "Mask"));
    if (m_mask == nullptr) {
        // No hole to aim at: any touch closes the overlay.
        engine::log("GuideUI: guide file '%s' has no sprite named Mask", file.c_str());
        // Also keeps onTouchBegan from using the null m_mask, which it reads only while this flag
        // is false.
        m_closeOnAnyTouch = true;
    }

    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* stencil = nullptr;
    if (m_mask != nullptr) {
        m_mask->setVisible(false);
        // A mask at y 600 on a 1400 by 640 screen (about 2.19:1) moves to 480; on 1136 by 640
        // (about 1.78:1) it stays. This precedes the stencil, which copies the final position.
        if (m_mask->getPositionY() > kHighHoleY && screen.width / screen.height > kWideAspect) {
            m_mask->setPositionY(kWideHoleHeight * screen.height);
            if (m_light != nullptr)
                m_light->setPositionY(kWideHoleHeight * screen.height);
        }
        // A mask without a sprite frame gets an empty sprite, so there is still a stencil to
        // place.
        stencil = m_mask->getSpriteFrame() ? engine::Sprite::createWithSpriteFrame(m_mask->getSpriteFrame())
                                           : engine::Sprite::create();
        // The numbers are carried over from the mask's parent to the clipping node, so hole and
        // touch box match only while those two share an origin.
        stencil->setPosition(m_mask->getPosition());
        stencil->setRotation(m_mask->getRotation());
    }

    // Needs the file's root to be a child already, because getFrame searches below this layer.
    placeText(text);

    m_clipping = engine::ClippingNode::create();
    // Inverted, the sheet is drawn where the stencil is not, which makes the stencil the hole.
    m_clipping->setInverted(true);
    addChild(m_clipping);
    const engine::Size& fileSize = root->getContentSize();
    // The larger of file and screen in each direction: a file of 1136 by 640 on a 1400 by 640
    // screen gives a sheet of 1400 by 640.
    engine::LayerColor* dark = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDarkOpacity),
                                                          std::max(fileSize.width, screen.width),
                                                          std::max(fileSize.height, screen.height));
    m_clipping->addChild(dark);
    // Only stencil pixels more opaque than this count, so the hole follows the mask's shape and
    // not its rectangle.
    m_clipping->setAlphaThreshold(kAlphaThreshold);
    m_clipping->setStencil(stencil);
    return true;
}

void GuideUI::placeText(const std::string& text)
{
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    // 30 at a width of 1136, 60 at 2272: the text keeps its share of the screen's width.
    const float fontSize = kFontSizeOnDesignWidth * screen.width / kDesignWidth;
    engine::Label* label = engine::Label::createWithSystemFont(text, SYSTEM_FONT_NAME, fontSize);
    auto* frame = dynamic_cast<engine::ui::ImageView*>(getFrame());
    if (frame == nullptr) {
        engine::log("GuideUI: the guide file has no image widget named Frame; the text is not shown");
        return;
    }
    frame->setScale9Enabled(true);
    const engine::Size& textSize = label->getContentSize();
    // On a 1136 by 640 screen a text of 400 by 40 gets a frame of 440 by 64: the width follows the
    // text, the height is held at a tenth of the screen.
    frame->setContentSize(engine::Size(std::max(kFrameWidthRoom * textSize.width, kFrameMinShare * screen.width),
                                       std::max(kFrameHeightRoom * textSize.height, kFrameMinShare * screen.height)));
    // Half of the frame's new size, so this has to follow setContentSize.
    label->setPosition(engine::Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
    frame->addChild(label);
}

engine::Node* GuideUI::getStencil() const
{
    return m_clipping ? m_clipping->getStencil() : nullptr;
}

engine::Node* GuideUI::getArrow()
{
    return UIHelper::getChild(this, "Arrow");
}

engine::Node* GuideUI::getFrame()
{
    return UIHelper::getChild(this, "Frame");
}

void GuideUI::setStencilPostion(const engine::Vec2& point)
{
    if (engine::Node* stencil = getStencil())
        stencil->setPosition(point);
    if (m_light != nullptr)
        m_light->setPosition(point);
    if (m_mask != nullptr)
        m_mask->setPosition(point);
}

bool GuideUI::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    // m_mask is not null past this test, as init sets the flag when the mask is missing. A touch
    // outside the box is claimed but closes nothing.
    if (!m_closeOnAnyTouch) {
        const engine::Vec2 point = m_mask->getParent()->convertToNodeSpace(touch->getLocation());
        if (!m_mask->getBoundingBox().containsPoint(point))
            return true;
    }
    engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_GUIDE);
    // Removal can free the overlay, so the notification is posted before it and no member is used
    // after it.
    removeFromParentAndCleanup(true);
    event->stopPropagation();
    return true;
}
