#pragma once

#include "foundation/BaseLayer.h"

namespace engine {
class Scene;
}

// The first screen: the splash picture, covering the screen, for 3 s; then
// the loading scene for the main menu.
class LaunchScene : public BaseLayer {
public:
    static constexpr float SPLASH_SECONDS = 3.0f;

    static engine::Scene* createScene();
    static LaunchScene* create();

    bool init() override;

    // Replaces the running scene with the loading scene for the main menu.
    void gotoMainScene();

protected:
    LaunchScene() = default;
};
