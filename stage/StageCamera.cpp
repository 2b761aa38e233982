// Stage: the camera, the hero's road height, the stage's touch handling and
// the touch light.

#include "stage/Stage.h"

#include "stage/Actor.h"
#include "stage/PropUI.h"
#include "stage/SceneObj.h"

#include "engine/actions/FadeActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Director.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kRoadType = "Road";
// Farther than any road of a scene can be from the hero.
constexpr float kNoRoadDistance = 100000;

// The widest screen shape the scenes fill edge to edge, 13:6 (2340 x 1080):
// filling a wider one would cut more of their height than the stages leave
// room for (a hole or an object near the top or bottom edge would lie off
// screen wherever the hero stands). A wider screen shows the scenes as this
// one does, centred between bars at its sides.
constexpr float kWidestFilledAspect = 13.0f / 6.0f;

constexpr float kLightStartScale = 0.5f;
constexpr uint8_t kLightStartOpacity = 160;
constexpr float kLightTime = 0.4f;

} // namespace

void Stage::updateActorOnRoad()
{
    if (m_actor == nullptr)
        return;
    float roadY = m_actor->getPositionY();
    float bestDistance = kNoRoadDistance;
    bool onRoad = false;
    for (SceneObj* obj : m_model.getSceneObjs()) {
        const SceneObj::Obj& road = obj->obj;
        if (road.Space != m_actor->curSpace || road.Type != kRoadType || road.node == nullptr)
            continue;
        onRoad = true;
        const float distance = std::fabs(road.node->getPositionX() - m_actor->getPositionX());
        // Strictly nearer: of two roads as near, the earlier row holds.
        if (distance < bestDistance) {
            bestDistance = distance;
            roadY = road.node->getPositionY();
        }
    }
    m_actor->roadY = roadY;
    m_actor->onRoad = onRoad;
}

void Stage::updateSceneMove()
{
    if (m_actor == nullptr || m_actor->getParent() == nullptr)
        return;
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    const float width = screen.width;
    const float height = screen.height;
    const engine::Vec2 hero =
        m_sceneNode->convertToNodeSpace(m_actor->getParent()->convertToWorldSpace(m_actor->getPosition()));

    if (width > DESIGN_WIDTH) {
        // A screen wider than the design: the scenes are scaled up to fill
        // its width, up to the widest shape they fill, and the camera
        // follows the hero up and down.
        float scale = width / DESIGN_WIDTH;
        if (!(scale > height / DESIGN_HEIGHT))
            scale = height / DESIGN_HEIGHT;
        scale = std::min(scale, kWidestFilledAspect * height / DESIGN_WIDTH);
        m_sceneNode->setScale(scale);
        const float shownWidth = scale * DESIGN_WIDTH;
        if (shownWidth < width)
            m_sceneNode->setPositionX((width - shownWidth) / 2);
        else
            // Kept as the game always computed it: far below a point, so the
            // scenes stay flush with the left edge.
            m_sceneNode->setPositionX(-(width - DESIGN_WIDTH) / width / DESIGN_WIDTH);
        float y = hero.y - scale * height * 0.5f;
        if (y < 0)
            y = 0;
        if (y > scale * height - DESIGN_HEIGHT)
            y = scale * height - DESIGN_HEIGHT;
        m_sceneNode->setPositionY(-y);
        return;
    }
    // A narrower screen shows part of the design's width and follows the
    // hero left and right.
    float x = hero.x - width * 0.5f;
    if (x < 0)
        x = 0;
    if (x > DESIGN_WIDTH - width)
        x = DESIGN_WIDTH - width;
    m_sceneNode->setPositionX(-x);
}

bool Stage::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (m_isLock || !m_isTouchEnable)
        return true;
    // The inventory bar lies over the scenes and looks first.
    if (m_propUI != nullptr && m_propUI->onTouchBegan(touch, event))
        return true;
    showTouchLight(convertToNodeSpace(touch->getLocation()));

    // Only the first object hit counts, also when the hook declines.
    SceneObj* obj = findSceneObjAt(touch->getLocation());
    if (obj == nullptr)
        return true;
    engine::Node* heroParent = m_actor ? m_actor->getParent() : nullptr;
    m_touchPos = heroParent ? heroParent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    if (sceneObjTouchBegan(obj))
        searchPath(obj);
    return true;
}

SceneObj* Stage::findSceneObjAt(const engine::Vec2& worldPoint) const
{
    for (SceneObj* obj : m_model.getSceneObjs()) {
        engine::Node* node = obj->obj.node;
        if (!obj->touchable || node == nullptr || node->getParent() == nullptr)
            continue;
        if (node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(worldPoint)))
            return obj;
    }
    return nullptr;
}

void Stage::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void Stage::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void Stage::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    onTouchEnded(touch, event);
}

void Stage::showTouchLight(const engine::Vec2& point)
{
    if (m_touchLight == nullptr)
        return;
    m_touchLight->stopAllActions();
    m_touchLight->setScale(kLightStartScale);
    m_touchLight->setOpacity(kLightStartOpacity);
    m_touchLight->setPosition(point);
    m_touchLight->runAction(
        engine::Spawn::create(engine::ScaleTo::create(kLightTime, 1.0f), engine::FadeOut::create(kLightTime)));
}
