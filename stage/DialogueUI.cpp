#include "stage/DialogueUI.h"

#include "foundation/GameNames.h"

#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>

namespace {

// The text's size follows the screen width, 30 points on the design width.
constexpr float kFontSizeOnDesignWidth = 30;
constexpr float kDesignWidth = 1136;
// Room around the text, as shares of the picture's own height.
constexpr float kSideRoom = 0.3f;
constexpr float kTopBottomRoom = 0.5f;
// How far the text sits off centre, as a share of the bubble's height.
constexpr float kTextOffset = 0.05f;

} // namespace

DialogueUI* DialogueUI::create()
{
    DialogueUI* dialogue = new DialogueUI();
    if (!dialogue->init()) {
        delete dialogue;
        return nullptr;
    }
    dialogue->autorelease();
    return dialogue;
}

bool DialogueUI::init()
{
    if (!BaseNode::init())
        return false;
    // A missing bubble frame shows the sprite's placeholder (and is logged
    // there), so the bubble still speaks.
    m_bubble = engine::Scale9Sprite::create();
    m_bubble->setSpriteFrame(BUBBLE_FRAME);
    m_pictureSize = m_bubble->getContentSize();
    addChild(m_bubble);

    const float fontSize = kFontSizeOnDesignWidth * engine::Director::getInstance()->getVisibleSize().width / kDesignWidth;
    m_text = engine::Label::createWithSystemFont("", SYSTEM_FONT_NAME, fontSize);
    addChild(m_text);

    setCascadeOpacityEnabled(true);
    return true;
}

void DialogueUI::setMsg(const std::string& text)
{
    m_text->setString(text);
    const engine::Size& own = m_pictureSize;
    const engine::Size& textSize = m_text->getContentSize();
    const float width = std::max(own.width, textSize.width + kSideRoom * own.height);
    const float height = std::max(own.height, textSize.height + kTopBottomRoom * own.height);
    m_bubble->setPreferredSize(engine::Size(width, height));
    setContentSize(m_bubble->getPreferredSize());
    m_text->setPositionY((m_flippedY ? -kTextOffset : kTextOffset) * getContentSize().height);
}

void DialogueUI::setFlippedX(bool flipped)
{
    m_flippedX = flipped;
    m_bubble->setFlippedX(flipped);
}

void DialogueUI::setFlippedY(bool flipped)
{
    m_flippedY = flipped;
    m_bubble->setFlippedY(flipped);
}

void DialogueUI::setFrame(const std::string& frameName)
{
    m_bubble->setSpriteFrame(frameName);
    if (engine::SpriteFrame* frame = m_bubble->getSpriteFrame())
        m_pictureSize = frame->getOriginalSize();
}
