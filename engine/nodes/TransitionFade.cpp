/*
 * Raises a colour layer over the running scene to full opacity, swaps which scene is visible
 * beneath it, then lowers the layer again. Initialisation retains both scenes, onEnter starts the
 * incoming one hidden, and update works out swap and opacity from the elapsed time until finish
 * hands over to the director. Neither scene is a child, so draw visits both by hand, and onExit
 * and cleanup pass the call on to the old one.
 */
#include "engine/nodes/TransitionFade.h"

#include "engine/base/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* transition = new TransitionFade();
    if (transition->initWithDuration(duration, scene, color)) {
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

TransitionFade::~TransitionFade() {
    if (m_inScene) m_inScene->release();
    if (m_outScene) m_outScene->release();
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    if (!scene || !Scene::init()) return false;
    // A negative duration counts as 0, for which the first update swaps and finishes at once.
    m_duration = std::max(duration, 0.0f);
    assignRetained(m_inScene, scene);
    // May be null when no scene is running, so m_outScene is checked before each use.
    assignRetained(m_outScene, Director::getInstance()->getRunningScene());
    m_cover = LayerColor::create(Color4B(color.r, color.g, color.b, 0));
    return m_cover != nullptr;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    m_inScene->setVisible(false);
    m_inScene->onEnter();
    addChild(m_cover, 1);
    scheduleUpdate();
}

void TransitionFade::update(float dt) {
    m_elapsed += dt;
    double half = m_duration / 2;
    // The small tolerance lets summed frame times that land just short of the midpoint still
    // count.
    if (!m_swapped && m_elapsed + 1e-6 >= half) {
        m_swapped = true;
        if (m_outScene) m_outScene->setVisible(false);
        m_inScene->setVisible(true);
    }
    // With a duration of 2, half is 1: at 0.5 s progress is 0.5 on the way up and at 1.5 s it is
    // 0.5 on the way down, both giving opacity 128. A zero half skips the division.
    double progress = half > 0 ? (m_swapped ? (m_elapsed - half) / half : m_elapsed / half) : 1.0;
    // A long frame can overshoot its half; without the clamp the opacity would leave the range of
    // uint8_t.
    progress = std::clamp(progress, 0.0, 1.0);
    double alpha = m_swapped ? 1.0 - progress : progress;
    m_cover->setOpacity(static_cast<uint8_t>(alpha * 255 + 0.5));
    if (m_elapsed + 1e-6 >= m_duration) finish();
}

void TransitionFade::finish() {
    if (m_finished) return;
    m_finished = true;
    unscheduleUpdate();
    m_inScene->setVisible(true);
    Director::getInstance()->finishTransition(this);
}

void TransitionFade::onExit() {
    Scene::onExit();
    // The check skips an old scene that has already exited.
    if (m_outScene && m_outScene->isRunning()) m_outScene->onExit();
}

void TransitionFade::cleanup() {
    Scene::cleanup();
    if (m_outScene) m_outScene->cleanup();
}

void TransitionFade::draw(Renderer& renderer, const AffineTransform& toWorld, float /*opacity*/) {
    if (m_outScene) renderer.visit(m_outScene, toWorld, 1.0f);
    renderer.visit(m_inScene, toWorld, 1.0f);
}

} // namespace engine
