/*
 * Builds an inventory item from a small background, a stretchable panel with two texts and a
 * picture, and switches between its two looks. The selected flag drives the switch: setSelected
 * changes it, refresh applies it to the visibility and to the picture's bobbing, and getSize and
 * getShownBox answer by it for the bar's layout. isTouched instead goes by which background is
 * visible, so an item playing its used-up animation takes no touches.
 */
#include "stage/Prop.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace {

constexpr float kLabelFontSize = 20;
constexpr float kNameHeight = 0.68f;
constexpr float kIntroHeight = 0.32f;
// The selected panel holds the picture (w * 1.3) and the longer text.
constexpr float kPanelPictureWidth = 1.3f;
constexpr float kBobHeight = 10;
constexpr float kBobHalfTime = 0.25f;
// One round is two bobs of 0.25 s up and 0.25 s down plus the 0.3 s pause, 1.3 s in all.
constexpr unsigned kBobsPerRound = 2;
constexpr float kBobPause = 0.3f;
constexpr float kUsedScale = 1.2f;
constexpr float kUsedTime = 0.3f;

engine::Vec2 centreOf(const engine::Size& size)
{
    return engine::Vec2(size.width / 2, size.height / 2);
}

} // namespace

Prop* Prop::create(PropDef def)
{
    Prop* prop = new Prop();
    if (!prop->init(std::move(def))) {
        delete prop;
        return nullptr;
    }
    prop->autorelease();
    return prop;
}

bool Prop::init(PropDef propDef)
{
    if (!engine::Node::init())
        return false;
    def = std::move(propDef);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    // A missing background frame is logged by the sprite; the item then
    // goes on with an empty background rather than failing.
    m_normalBg = engine::Sprite::createWithSpriteFrameName(NORMAL_FRAME);
    if (m_normalBg == nullptr)
        m_normalBg = engine::Sprite::create();
    // The small background gives the item its size, and the panel, the texts and the picture are
    // placed from it; the wider panel reaches past the item's right edge.
    setContentSize(m_normalBg->getContentSize());
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    m_normalBg->setPosition(centreOf(getContentSize()));
    addChild(m_normalBg);

    m_selectedBg = engine::Scale9Sprite::createWithSpriteFrameName(SELECTED_FRAME);
    if (m_selectedBg == nullptr)
        m_selectedBg = engine::Scale9Sprite::create();
    m_selectedBg->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_selectedBg->setPosition(engine::Vec2(0, h / 2));
    addChild(m_selectedBg);

    m_nameLabel = engine::Label::createWithSystemFont(def.Name, SYSTEM_FONT_NAME, kLabelFontSize);
    m_nameLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_nameLabel->setPosition(engine::Vec2(w, h * kNameHeight));
    addChild(m_nameLabel);
    m_introLabel = engine::Label::createWithSystemFont(def.Intro, SYSTEM_FONT_NAME, kLabelFontSize);
    m_introLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    m_introLabel->setPosition(engine::Vec2(w, h * kIntroHeight));
    addChild(m_introLabel);

    // The texts start at x = w, and the panel is w * 1.3 plus the longer one: with w = 100 and
    // texts of 80 and 150 it is 280 wide, which leaves 30 after the longer text.
    const float textWidth =
        std::max(m_nameLabel->getContentSize().width, m_introLabel->getContentSize().width);
    m_selectedBg->setPreferredSize(engine::Size(w * kPanelPictureWidth + textWidth, h));

    // Without its picture the item still shows and works by its backgrounds.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(def.Resource)) {
        m_icon = engine::Sprite::createWithSpriteFrame(frame);
        m_icon->setPosition(centreOf(getContentSize()));
        addChild(m_icon);
    } else if (!def.Resource.empty()) {
        // Only a record without any picture name stays silent here. PropMgr::init appends ".png"
        // to the cell, so a table row with an empty cell is logged.
        engine::log("prop %s: no picture frame %s", def.ID.c_str(), def.Resource.c_str());
    }

    refresh();
    return true;
}

void Prop::setPanelVisible(bool visible)
{
    m_selectedBg->setVisible(visible);
    m_nameLabel->setVisible(visible);
    m_introLabel->setVisible(visible);
}

void Prop::setSelected(bool on)
{
    selected = on;
    refresh();
    if (on)
        SoundMgr::getInstance()->playEffect(SELECT_SOUND, false);
    // Posted after refresh, with the item already in its new look: the bar's observer lays the
    // rows out again from getSize and getShownBox.
    engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_PROP_STATE_CHG, this);
}

void Prop::refresh()
{
    setPanelVisible(selected);
    m_normalBg->setVisible(!selected);
    if (m_icon == nullptr)
        return;
    m_icon->stopAllActions();
    // Stopping the bob can leave the picture anywhere on its way, so the deselected look puts it
    // back at the centre.
    if (!selected) {
        m_icon->setPosition(centreOf(getContentSize()));
        return;
    }
    const engine::Vec2 rest = m_icon->getPosition();
    auto* bob = engine::Sequence::create(engine::MoveTo::create(kBobHalfTime, rest + engine::Vec2(0, kBobHeight)),
                                         engine::MoveTo::create(kBobHalfTime, rest));
    auto* round = engine::Sequence::create(engine::Repeat::create(bob, kBobsPerRound),
                                           engine::DelayTime::create(kBobPause));
    m_icon->runAction(engine::RepeatForever::create(round));
}

void Prop::beenUsed(const engine::Vec2& worldPoint)
{
    setPanelVisible(false);
    m_normalBg->setVisible(false);
    if (m_icon == nullptr) {
        removeFromParent();
        return;
    }
    // The picture is a child of the item, so the world point is turned into the item's
    // coordinates. The bob has to stop as well, or its moves would pull the picture away from
    // there.
    m_icon->setPosition(convertToNodeSpace(worldPoint));
    m_icon->stopAllActions();
    m_icon->runAction(engine::Sequence::create(engine::ScaleTo::create(kUsedTime, kUsedScale),
                                               engine::FadeOut::create(kUsedTime),
                                               engine::CallFunc::create([this] { removeFromParent(); })));
}

bool Prop::isTouched(const engine::Touch* touch) const
{
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    return (m_normalBg->isVisible() && m_normalBg->getBoundingBox().containsPoint(point)) ||
           (m_selectedBg->isVisible() && m_selectedBg->getBoundingBox().containsPoint(point));
}

engine::Size Prop::getSize() const
{
    return selected ? m_selectedBg->getContentSize() : m_normalBg->getContentSize();
}

engine::Rect Prop::getShownBox() const
{
    const engine::Node* background = selected ? static_cast<const engine::Node*>(m_selectedBg) : m_normalBg;
    // The background's box is in the item's coordinates; the item's own transform takes it to the
    // parent's, so the result follows a setPosition on the item at once.
    return getNodeToParentTransform().applyToRect(background->getBoundingBox());
}
