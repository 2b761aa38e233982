#pragma once

#include "foundation/BaseLayer.h"

#include <string>

// One scene of a stage: a layer holding the scene file
// "scene_CC_SS_NN.csb". The stage tags it with its scene number.
class GameScene : public BaseLayer {
public:
    // The node of the scene file that holds the scene's pieces, and the hero.
    static constexpr const char* ROOT_PANEL = "RootPanel";

    // `name` without ".csb". A file that cannot be loaded still gives a layer,
    // an empty one, so the stage stays playable without that scene.
    static GameScene* create(const std::string& name);
    using engine::Layer::init;
    virtual bool init(const std::string& name);

    // Adds `node` to the scene file's root panel at the node's own z-order.
    virtual void addChildToCsb(engine::Node* node);

    // The root node of the scene file; null when it could not be loaded.
    engine::Node* getCsbRoot() const { return m_csbRoot; }

protected:
    GameScene() = default;

private:
    engine::Node* m_csbRoot = nullptr;
};
