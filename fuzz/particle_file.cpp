// Fuzzes the particle file reader: any text must read as a configuration or
// an error, and what it reads must stay within the documented ranges, make a
// system that keeps at most MAX_PARTICLES, runs and draws.
#include "fuzz/common/FuzzWorld.h"

#include "engine/base/Director.h"
#include "engine/nodes/ParticleConfig.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool inRange(float value, float min, float max) { return value >= min && value <= max; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    engine::Scene* scene = fuzz::runningScene();
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::ParticleConfig config;
    std::string error;
    if (!engine::ParticleConfig::parse(text, "fuzz.plist", config, error)) {
        if (error.empty())
            __builtin_trap();
        return 0;
    }
    if (!inRange(static_cast<float>(config.totalParticles), 0, engine::ParticleConfig::MAX_PARTICLES) ||
        !inRange(config.duration, -1, 1e6f) || !inRange(config.life, 0, 1e6f) || !inRange(config.startColor.a, 0, 1))
        __builtin_trap();

    engine::ParticleSystem* system = engine::ParticleSystem::createWithConfig(config);
    // Held here too: an auto-removing system may leave the scene mid-run.
    system->retain();
    system->setPosition(fuzz::VIEW_WIDTH / 2.0f, fuzz::VIEW_HEIGHT / 2.0f);
    scene->addChild(system);
    engine::Director* director = engine::Director::getInstance();
    for (int frame = 0; frame < 8; ++frame) {
        director->tick();
        if (system->getParticleCount() > static_cast<size_t>(engine::ParticleConfig::MAX_PARTICLES))
            __builtin_trap();
    }
    (void)engine::Renderer::render(scene, fuzz::VIEW_WIDTH, fuzz::VIEW_HEIGHT, engine::Color4B(0, 0, 0, 255));
    system->removeFromParent();
    system->release();
    director->tick();
    return 0;
}
