/*
 * Draws a touch highlight on the scene node a table row is bound to. The sprite is made at the
 * first touch, shown again by later ones, faded on release and dropped when the row's stem
 * changes. The calls share no pointer to it: each finds it by its tag among the node's children.
 */
#include "stage/SceneObj.h"

#include "foundation/Format.h"

#include "engine/actions/FadeActions.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Device.h"
#include "engine/render/SpriteFrameCache.h"

SceneObj* SceneObj::create()
{
    auto* object = new SceneObj();
    if (object->init()) {
        // The pool now owns the object; a caller that keeps it must retain it.
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

bool SceneObj::init()
{
    return engine::Node::init();
}

void SceneObj::touchBegan()
{
    engine::Node* node = obj.node;
    if (obj.Resource.empty() || !node)
        return;
    if (engine::Node* highlight = node->getChildByTag(HIGHLIGHT_TAG)) {
        // A fade from the last release may still be running and would pull the opacity back down.
        highlight->stopAllActions();
        highlight->setOpacity(255);
        return;
    }
    // A stem "door" gives "door_stroke.png".
    const std::string frameName = obj.Resource + HIGHLIGHT_SUFFIX;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        // The designers' check for a highlight they forgot to export.
        engine::Device::messageBox(format("没有找到资源\n%s", frameName.c_str()), "");
        return;
    }
    engine::Sprite* highlight = engine::Sprite::createWithSpriteFrame(frame);
    if (!highlight)
        return;
    const engine::Size size = node->getContentSize();
    // Centred on the node: a 200 by 100 node puts it at (100, 50).
    highlight->setPosition(size.width * 0.5f, size.height * 0.5f);
    node->addChild(highlight, -1, HIGHLIGHT_TAG);
}

void SceneObj::touchEnd()
{
    engine::Node* node = obj.node;
    if (!node)
        return;
    if (engine::Node* highlight = node->getChildByTag(HIGHLIGHT_TAG))
        highlight->runAction(engine::FadeOut::create(0.25f));
}

void SceneObj::setResource(const std::string& stem)
{
    obj.Resource = stem;
    if (engine::Node* node = obj.node)
        node->removeChildByTag(HIGHLIGHT_TAG, true);
}

void SceneObj::setIntroWithTID(const std::string& tid)
{
    obj.Intro = localString(tid);
}
