// From start-up through the launch splash and the main menu to the stage
// map, from a stage's button on the map into its comic and on into the
// stage, and from the stage's success layer back to the map, played through
// the real road of every touch.
#include "tools/playharness/PlayEnvironment.h"
#include "tools/playharness/PlayHarness.h"

#include "app/GameApp.h"
#include "foundation/Format.h"
#include "foundation/ResourcePaths.h"
#include "foundation/StageData.h"
#include "menus/ComicScene.h"
#include "menus/SelectScene.h"
#include "stage/Prop.h"
#include "stage/StageMgr.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Button.h"

#include "GameStageFixture.h"
#include "tests/stage/TestStage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string resourceDir()
{
    if (const char* dir = std::getenv("ZARBO_BINARY_DIR"))
        return std::string(dir) + "/resources";
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().string() + "/resources";
}

using test::advanceUntil;
using test::runningLayer;

engine::Vec2 worldPosition(const engine::Node* node)
{
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

// The test stage with a way to finish it: the key from the crate, used on
// the way out, wins. It plays a row of the game's stage table on the test
// stage's own scenes and tables, so the map's button of that row leads
// into it.
class KeyStage : public TestStage {
public:
    static engine::Node* createForRow(const StageCfg& row)
    {
        StageCfg cfg = row;
        cfg.Chapter = TestStage::CHAPTER;
        cfg.Stage = TestStage::NUMBER;
        cfg.SceneNum = TestStage::SCENE_COUNT;
        auto* stage = new KeyStage();
        if (!stage->init(cfg)) {
            delete stage;
            return nullptr;
        }
        stage->autorelease();
        return stage;
    }

protected:
    KeyStage() = default;

    void usePropCallback(Prop* prop) override
    {
        TestStage::usePropCallback(prop);
        if (prop->def.ID == "Key")
            showSuccessedUI();
    }
};

class MapRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_settings.resourceRoot = resourceDir();
        m_environment = std::make_unique<PlayEnvironment>(m_settings);
        ASSERT_EQ(m_environment->getFault(), "");
        StageMgr::getInstance()->reset();
        // Stage 1 finished earlier: stage 2 is open and already revealed.
        StageData::getInstance()->unlockStage(2);
        StageData::getInstance()->setNewStageUnlocked(false);
        m_harness = std::make_unique<PlayHarness>();
        m_app = std::make_unique<GameApp>(m_settings.resourceRoot);
        m_app->launch();
    }

    void TearDown() override
    {
        m_app.reset();
        m_harness.reset();
        m_environment.reset();
    }

    PlayHarness& harness() { return *m_harness; }

    // The launch splash, the main menu's start, the map's opening.
    SelectScene* reachMap()
    {
        EXPECT_TRUE(harness().untilLayer("LayerStart", 15)) << harness().getFailure();
        EXPECT_TRUE(harness().wait(1.0)) << harness().getFailure();
        EXPECT_TRUE(harness().tapWidget("TouchLayout")) << harness().getFailure();
        EXPECT_TRUE(harness().untilLayer("SceneChapter", 15)) << harness().getFailure();
        EXPECT_TRUE(harness().wait(1.0)) << harness().getFailure();
        return runningLayer<SelectScene>();
    }

    // A stage's button on the map, until its comic runs.
    ComicScene* enterComic(int stageId)
    {
        EXPECT_TRUE(harness().tapWidget(format("SelecetBT_%d", stageId))) << harness().getFailure();
        advanceUntil(harness(), [] { return runningLayer<ComicScene>() != nullptr; }, 2);
        return runningLayer<ComicScene>();
    }

    PlaySettings m_settings;
    std::unique_ptr<PlayEnvironment> m_environment;
    std::unique_ptr<PlayHarness> m_harness;
    std::unique_ptr<GameApp> m_app;
};

TEST_F(MapRoadTest, FromStartUpThroughTheMenuToTheMapAndIntoAStagesComic)
{
    SelectScene* map = reachMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getLastStageId(), 0);

    ComicScene* comic = enterComic(2);
    ASSERT_NE(comic, nullptr);
    EXPECT_EQ(comic->getStageCfg().SID, 2);
    EXPECT_TRUE(harness().finish()) << harness().getFailure();
}

TEST_F(MapRoadTest, ThroughTheMapAndAComicIntoAStageAndFromItsSuccessBackToTheMapThatRevealsTheNextStage)
{
    // The map's stage 2 leads into the test stage, whose scenes and tables
    // are searched after the game's.
    StageMgr::getInstance()->registerStageClass(TestStage::STAGE_ID, &KeyStage::createForRow);
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    for (const std::string& path : ResourcePaths::searchPaths(test::testResourceDir("stage")))
        paths.push_back(path);
    engine::FileUtils::getInstance()->setSearchPaths(paths);

    ASSERT_NE(reachMap(), nullptr);
    ComicScene* comic = enterComic(TestStage::STAGE_ID);
    ASSERT_NE(comic, nullptr);
    // The first viewing plays to its end; then a tap anywhere leaves it.
    ASSERT_TRUE(advanceUntil(harness(), [comic] { return comic->isSkippable(); }, 120));
    const engine::Size frame = engine::Director::getInstance()->getOpenGLView()->getFrameSize();
    engine::InputInjector::tap(engine::Vec2(frame.width / 2, frame.height / 2));
    ASSERT_TRUE(advanceUntil(harness(), [] { return runningLayer<KeyStage>() != nullptr; }, 10))
        << harness().describeState();
    KeyStage* stage = runningLayer<KeyStage>();
    EXPECT_EQ(stage->getCFG().SID, TestStage::STAGE_ID);

    // The hero walks to the crate and takes the key, then over the door to
    // the upper floor, where the key opens the way out.
    ASSERT_TRUE(harness().tap("Crate")) << harness().getFailure();
    ASSERT_TRUE(advanceUntil(harness(), [stage] { return stage->getModel().getProp("Key") != nullptr; }, 10))
        << harness().describeState();
    ASSERT_TRUE(harness().select("Key")) << harness().getFailure();
    ASSERT_TRUE(harness().tap("ExitTo2")) << harness().getFailure();
    ASSERT_TRUE(harness().untilLayer("LayerGameSuccess", 10)) << harness().getFailure();
    EXPECT_EQ(stage->usedProps, (std::vector<std::string>{"Key"}));
    EXPECT_TRUE(StageData::getInstance()->isStageCompleted(TestStage::STAGE_ID));

    // Its buttons answer once the photo has flown in and the panel faded in.
    ASSERT_TRUE(advanceUntil(harness(), test::isSuccessPanelShown, 10));
    ASSERT_TRUE(harness().tapWidget("ButtonMenu")) << harness().getFailure();
    ASSERT_TRUE(harness().untilLayer("SceneChapter", 15)) << harness().getFailure();
    SelectScene* map = runningLayer<SelectScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getLastStageId(), TestStage::STAGE_ID);
    ASSERT_TRUE(map->isRevealPending());
    const int next = TestStage::STAGE_ID + 1;
    engine::ui::Button* revealed = map->getStageButton(next);
    ASSERT_NE(revealed, nullptr);
    EXPECT_EQ(StageData::getInstance()->getUnlockedStage(), next);
    EXPECT_EQ(revealed->getNormalFile(), format("c_01_stage_%02d_03.png", next));

    // The figure leaves stage 2, the path is drawn, stage 3 shakes, opens
    // and the figure shows up there.
    ASSERT_TRUE(advanceUntil(harness(), [map] { return !map->isRevealPending(); }, 15));
    ASSERT_TRUE(harness().wait(1.5)) << harness().getFailure();
    EXPECT_EQ(revealed->getNormalFile(), format("c_01_stage_%02d_01.png", next));
    EXPECT_LT(worldPosition(map->getZarboNode()).distance(worldPosition(revealed)), 0.01f);

    ComicScene* nextComic = enterComic(next);
    ASSERT_NE(nextComic, nullptr);
    EXPECT_EQ(nextComic->getStageCfg().SID, next);
    EXPECT_TRUE(harness().finish()) << harness().getFailure();
}

} // namespace
