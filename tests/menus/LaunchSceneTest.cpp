/*
 * Checks the launch scene: a splash picture scaled to cover the screen, then after three seconds a
 * change to the loading scene with the main menu as its target. The last test follows that path to
 * its end with no resource files, where each step must log the missing file and carry on.
 */
#include "menus/LaunchScene.h"
#include "menus/LoadingUI.h"

#include "engine/nodes/Sprite.h"

#include "tests/menus/MenuTestFixture.h"

namespace {

class LaunchSceneTest : public test::MenuTest {};

TEST_F(LaunchSceneTest, SplashCoversTheVisibleArea)
{
    // A 2:1 screen is wider than the picture's 1136 x 640: the width decides.
    director()->getOpenGLView()->setFrameSize(1280, 640);
    director()->runWithScene(LaunchScene::createScene());
    LaunchScene* launch = runningLayer<LaunchScene>();
    ASSERT_NE(launch, nullptr);
    ASSERT_EQ(launch->getChildrenCount(), 1u);
    auto* splash = dynamic_cast<engine::Sprite*>(launch->getChildren().at(0));
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->getPosition(), engine::Vec2(640, 320));
    // The content size stays that of the picture; only the scale grows. At 1280 / 1136, about
    // 1.127, the height becomes about 721, so the picture overlaps the 640 high screen instead of
    // leaving bars.
    EXPECT_EQ(splash->getContentSize(), engine::Size(1136, 640));
    EXPECT_FLOAT_EQ(splash->getScale(), 1280.0f / 1136);
}

TEST_F(LaunchSceneTest, AfterThreeSecondsTheMainMenuIsLoaded)
{
    director()->runWithScene(LaunchScene::createScene());
    // One frame before the change is due, so the tick below must be the one that makes it.
    director()->runFor(3.0 - 1.0 / 60);
    EXPECT_NE(runningLayer<LaunchScene>(), nullptr);

    director()->tick();
    LoadingUI* loading = runningLayer<LoadingUI>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), LoadingUI::TARGET_MAIN_MENU);
    EXPECT_EQ(loading->getStageCfg().SID, 0);
}

TEST_F(LaunchSceneTest, MissingPicturesStillLeadToTheMainMenu)
{
    engine::FileUtils::getInstance()->setSearchPaths({});
    director()->runWithScene(LaunchScene::createScene());
    EXPECT_TRUE(engine::Log::contains("luanch_icon.png"));
    EXPECT_EQ(runningLayer<LaunchScene>()->getChildrenCount(), 0u);

    // Three seconds of splash, then the loading scene's minimum of 2.1 s with 0.1 s to spare.
    director()->runFor(3.0 + 2.2);
    EXPECT_TRUE(engine::Log::contains("layer_loading.csb"));
    // The menu, without its own scene file, is an empty scene.
    EXPECT_EQ(runningLayer<LoadingUI>(), nullptr);
    EXPECT_TRUE(engine::Log::contains("layer_start.csb"));
}

} // namespace
