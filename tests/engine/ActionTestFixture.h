#pragma once

#include "EngineTestFixture.h"

#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

// A running scene to put nodes in: actions of nodes outside a running scene
// wait until they enter one.
class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
    }

    engine::Node* addNode() {
        engine::Node* node = engine::Node::create();
        m_scene->addChild(node);
        return node;
    }

    engine::Scene* m_scene = nullptr;
};
