// Stage 1 built by the stage factory from the game's own packed data.

#include "stages/chapter1/Chapter1Stages.h"
#include "stages/chapter1/Stage1.h"

#include "foundation/DataMgr.h"
#include "foundation/StageData.h"
#include "host/HostRegistry.h"
#include "host/RecordingHost.h"
#include "menus/AchievementMgr.h"
#include "stage/GameScene.h"
#include "stage/SceneObj.h"
#include "stage/StageMgr.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"

#include "tests/stage/StageTestFixture.h"

#include <gtest/gtest.h>

namespace {

class Stage1Test : public test::StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        useResources(test::gameResourceDir());
        host::HostRegistry::getInstance()->reset();
        m_host = host::RecordingHost::install();
        StageData::reset();
        DataMgr::reset();
        AchievementMgr::destroyInstance();
        StageMgr::getInstance()->reset();
        registerChapter1Stages();
        engine::Log::clear();
    }

    void TearDown() override
    {
        AchievementMgr::destroyInstance();
        DataMgr::reset();
        StageData::reset();
        host::HostRegistry::getInstance()->reset();
        StageTest::TearDown();
    }

    // The stage the factory makes for the stage table's first row.
    Stage1* createStage()
    {
        const StageCfg cfg = StageMgr::getInstance()->getCFG(1);
        EXPECT_EQ(cfg.SID, 1);
        EXPECT_EQ(cfg.SceneNum, 2);
        // What the loading scene loads before the stage: its atlases.
        for (const std::string& atlas : StageMgr::getInstance()->textureList(cfg))
            EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas + ".plist")) << atlas;
        engine::Log::clear();
        engine::Scene* scene = StageMgr::getInstance()->createScene(cfg);
        if (scene == nullptr || scene->getChildrenCount() != 1)
            return nullptr;
        return dynamic_cast<Stage1*>(scene->getChildren().at(0));
    }

    static bool logHas(const std::string& part)
    {
        for (const std::string& line : engine::Log::lines())
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::shared_ptr<host::RecordingHost> m_host;
};

TEST_F(Stage1Test, TheFactoryBuildsBothScenesAndBindsEveryObjectToItsNode)
{
    Stage1* stage = createStage();
    ASSERT_NE(stage, nullptr);

    for (int n = 1; n <= 2; ++n) {
        GameScene* layer = stage->getScene(n);
        ASSERT_NE(layer, nullptr) << "scene " << n;
        EXPECT_NE(layer->getCsbRoot(), nullptr) << "scene " << n;
    }
    const auto& objects = stage->getModel().getSceneObjs();
    EXPECT_FALSE(objects.empty());
    for (SceneObj* object : objects)
        EXPECT_NE(object->obj.node, nullptr) << object->obj.ID;
    // No node, frame or picture that the scenes and tables name is missing.
    EXPECT_FALSE(logHas("not found csb node"));
    EXPECT_FALSE(logHas("not found"));
    // The set-up leaves the stage playable: unlocked with touch on.
    EXPECT_FALSE(stage->isLock());
    EXPECT_TRUE(stage->isTouchEnable());
}

} // namespace
