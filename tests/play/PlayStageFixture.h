#pragma once

// Shared by the play tests on a stage: the stage tests' test stage
// (tests/stage/TestStage.h, its data packed from tests/stage/assets) made by
// the stage factory and entered in a play environment, with the pictures
// its bar and its in-stage pieces draw.

#include "PlayTestFixture.h"

#include "tests/foundation/FoundationTestFixture.h"
#include "tests/stage/StageTestFixture.h"
#include "tests/stage/TestStage.h"

#include "foundation/ResourcePaths.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"
#include "stage/StageMgr.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"

#include <string>
#include <vector>

namespace test {

class PlayStageTest : public PlayTest {
protected:
    void SetUp() override { startStage(PlaySettings()); }

    // A new environment on the test stage's resources, and the stage
    // entered in it (touch still off for its first 1.8 s).
    void startStage(PlaySettings settings)
    {
        settings.resourceRoot = testResourceDir("stage");
        startEnvironment(settings);
        enterStage();
    }

    // The stage made and entered in the environment there is, for a test
    // that sets the host's answers up first.
    void enterStage()
    {
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("stage_ui.plist"));
        ItemFrames::add();
        TestStage::registerWithFactory();
        scene = StageMgr::getInstance()->createScene(TestStage::cfg());
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        stage = dynamic_cast<TestStage*>(scene->getChildren().at(0));
        ASSERT_NE(stage, nullptr);
        engine::Director::getInstance()->runWithScene(scene);
    }

    // The game's own packed resources searched after the test stage's: the
    // layers over a stage (balloon, video offer, success, failure) and the
    // atlas they draw from.
    void useGameLayers()
    {
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        const std::vector<std::string> game = ResourcePaths::searchPaths(gameResourceDir());
        paths.insert(paths.end(), game.begin(), game.end());
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game_ui.plist"));
    }

    // A new item in the inventory, as the stage adds one.
    Prop* give(const std::string& id)
    {
        PropDef def;
        def.ID = id;
        def.Resource = "key.png";
        def.Name = id;
        Prop* prop = Prop::create(def);
        stage->getModel().pushBackProp(prop);
        return prop;
    }

    TestStage* stage = nullptr;

private:
    // The inventory item's pictures, as the stage tests make them.
    struct ItemFrames : StageTest {
        static void add() { addItemFrames(); }
        void TestBody() override {}
    };
};

} // namespace test
