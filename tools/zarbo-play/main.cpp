// The headless player. Until the game can start, it shows what the engine
// does: a scene with a few nodes run for two simulated seconds.
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"

#include <cstdio>

int main() {
    using namespace engine;
    Director* director = Director::getInstance();
    director->setOpenGLView(GLView::create("GameKit"));
    director->getOpenGLView()->setDesignResolutionSize(1136, 640, ResolutionPolicy::FIXED_HEIGHT);
    Scene* scene = Scene::create();
    for (int i = 0; i < 10; ++i) {
        LayerColor* layer = LayerColor::create(Color4B(40, 80, 120, 255), 50, 50);
        layer->setPosition(Vec2(60.0f * i, 100));
        scene->addChild(layer, i);
    }
    director->runWithScene(scene);
    director->runFor(2.0);
    Size win = director->getWinSize();
    std::printf("zarbo-play: %llu frames, %.2f simulated seconds, window %.1f x %.1f, %zu nodes on screen\n",
                static_cast<unsigned long long>(director->getTotalFrames()), director->getElapsedSeconds(),
                win.width, win.height, scene->getChildrenCount());
    return 0;
}
