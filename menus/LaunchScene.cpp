/*
 * Shows the splash picture and hands over to the loading scene by a timed action. init() places
 * the picture and starts the timer in the same pass, so gotoMainScene() runs whether or not the
 * picture was found.
 */
#include "menus/LaunchScene.h"

#include "menus/LoadingUI.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace {
constexpr const char* kSplashImage = "luanch_icon.png";
}

engine::Scene* LaunchScene::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (LaunchScene* layer = LaunchScene::create())
        scene->addChild(layer);
    return scene;
}

LaunchScene* LaunchScene::create()
{
    auto* layer = new LaunchScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    // Only a layer that passed init() enters the autorelease pool; a failed one was deleted
    // directly.
    layer->autorelease();
    return layer;
}

bool LaunchScene::init()
{
    if (!BaseLayer::init())
        return false;

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (engine::Sprite* splash = engine::Sprite::create(kSplashImage)) {
        splash->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
        addChild(splash);
        const engine::Size picture = splash->getContentSize();
        // Guards the divisions below. The larger ratio covers the screen: a 1000 x 500 picture on
        // 1136 x 640 gets max(1.136, 1.28) = 1.28 and becomes 1280 x 640, with 72 cut off on each
        // side.
        if (picture.width > 0 && picture.height > 0)
            splash->setScale(std::max(visible.width / picture.width, visible.height / picture.height));
    } else {
        // The game still starts: the screen stays empty for the splash time.
        engine::log("launch scene: no splash picture '%s'", kSplashImage);
    }

    runAction(engine::Sequence::create(engine::DelayTime::create(SPLASH_SECONDS),
                                       engine::CallFunc::create([this] { gotoMainScene(); })));
    return true;
}

void LaunchScene::gotoMainScene()
{
    engine::Director::getInstance()->replaceScene(
        LoadingUI::createScene(LoadingUI::TARGET_MAIN_MENU, LoadingUI::NO_STAGE));
}
