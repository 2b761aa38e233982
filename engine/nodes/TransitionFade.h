#pragma once

#include "engine/nodes/Scene.h"

namespace engine {

class LayerColor;

// Replaces the running scene through a colour: the old scene fades to the
// colour in the first half, the new one shows from under it in the second.
// The new scene enters at the start; the old one keeps running until the
// end, when it exits and is cleaned up and the director runs the new scene.
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);

    Scene* getInScene() const { return m_inScene; }
    Scene* getOutScene() const { return m_outScene; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    // The old scene, then the new one (neither is a child), each while
    // visible; the cover colour, a child, draws after them.
    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    TransitionFade() = default;
    ~TransitionFade() override;

private:
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    void update(float dt) override;
    void finish();

    Scene* m_inScene = nullptr;
    Scene* m_outScene = nullptr;
    LayerColor* m_cover = nullptr;
    float m_duration = 0;
    double m_elapsed = 0;
    bool m_swapped = false;
    bool m_finished = false;
};

} // namespace engine
