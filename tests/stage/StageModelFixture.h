#pragma once

// The fixture stage of the model tests: chapter 1, stage 3, with two scene
// files (tests/stage/assets/scenes/scene/stage_01_03) and the scene-object
// table SceneObj_01_03.csv. Scene 1 holds "Door", "Twin" (twice, once
// nested), "Shared" and the start points of scene 1; scene 2 holds "Shared",
// "Window" and the start points of scene 2.

#include "stage/GameModel.h"
#include "stage/GameScene.h"
#include "stage/SceneObj.h"

#include "foundation/Format.h"

#include "tests/stage/StageTestFixture.h"

#include "engine/nodes/Scene.h"

#include <string>

namespace test {

class StageModelTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("stage_01_03_strokes.plist");
    }

    // Scene layers 1 and 2, tagged and listed like the stage does, then the
    // scene objects bound to them.
    void buildStage()
    {
        for (int number = 1; number <= 2; ++number) {
            GameScene* layer = GameScene::create(format("scene_01_03_%02d", number));
            layer->setTag(number);
            m_scene->addChild(layer);
            m_model.pushBackScene(layer);
        }
        m_model.loadSceneObjs("SceneObj_01_03");
    }

    void TearDown() override
    {
        // The model lets go of its layers and objects while the engine runs.
        m_model = GameModel();
        StageTest::TearDown();
    }

    // The root panel of scene layer `number`, reached by its known path.
    engine::Node* rootPanel(int number)
    {
        GameScene* layer = m_model.getScene(number);
        return layer && layer->getCsbRoot() ? layer->getCsbRoot()->getChildByName("RootPanel") : nullptr;
    }

    engine::Scene* m_scene = nullptr;
    GameModel m_model;
};

} // namespace test
