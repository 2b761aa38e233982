// From start-up through the launch splash and the main menu to the stage
// map, and from a stage's button on the map into its comic, played through
// the real road of every touch.
#include "tools/playharness/PlayEnvironment.h"
#include "tools/playharness/PlayHarness.h"

#include "app/GameApp.h"
#include "foundation/StageData.h"
#include "menus/ComicScene.h"
#include "menus/SelectScene.h"
#include "stage/StageMgr.h"

#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

std::string resourceDir()
{
    if (const char* dir = std::getenv("ZARBO_BINARY_DIR"))
        return std::string(dir) + "/resources";
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().string() + "/resources";
}

template <typename T>
T* runningLayer()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene->getChildrenCount() == 0)
        return nullptr;
    return dynamic_cast<T*>(scene->getChildren().at(0));
}

// Frames until `done` holds, at most `seconds` of simulated time.
bool advanceUntil(PlayHarness& harness, const std::function<bool()>& done, double seconds)
{
    engine::Director* director = engine::Director::getInstance();
    const double end = director->getElapsedSeconds() + seconds;
    while (!done() && director->getElapsedSeconds() < end && !harness.hasFailed())
        harness.advanceFrame();
    return done();
}

TEST(MapRoadTest, FromStartUpThroughTheMenuToTheMapAndIntoAStagesComic)
{
    PlaySettings settings;
    settings.resourceRoot = resourceDir();
    PlayEnvironment environment(settings);
    ASSERT_EQ(environment.getFault(), "");
    StageMgr::getInstance()->reset();
    StageData::getInstance()->unlockStage(2);
    StageData::getInstance()->setNewStageUnlocked(false);

    PlayHarness harness;
    GameApp app(settings.resourceRoot);
    app.launch();

    ASSERT_TRUE(harness.untilLayer("LayerStart", 15)) << harness.getFailure();
    ASSERT_TRUE(harness.wait(1.0)) << harness.getFailure();
    ASSERT_TRUE(harness.tapWidget("TouchLayout")) << harness.getFailure();
    ASSERT_TRUE(harness.untilLayer("SceneChapter", 15)) << harness.getFailure();
    SelectScene* map = runningLayer<SelectScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getLastStageId(), 0);

    ASSERT_TRUE(harness.wait(1.0)) << harness.getFailure();
    ASSERT_TRUE(harness.tapWidget("SelecetBT_2")) << harness.getFailure();
    ASSERT_TRUE(advanceUntil(harness, [] { return runningLayer<ComicScene>() != nullptr; }, 2));
    EXPECT_EQ(runningLayer<ComicScene>()->getStageCfg().SID, 2);
    EXPECT_TRUE(harness.finish()) << harness.getFailure();
}

} // namespace
