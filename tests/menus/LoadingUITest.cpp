/*
 * Checks the loading scene that stands between two screens. It empties the caches 0.1 s after
 * entering, loads the target's textures one after another, and changes scene once both the
 * textures are done and a minimum time has passed. The tests step the director frame by frame and
 * read the order of events from shared records: the log for texture starts and AudioEngine's call
 * list for sounds. Further tests cover the tip text, the layout on wide screens and an unknown
 * target.
 */
#include "menus/LoadingUI.h"
#include "menus/SelectScene.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/UIHelper.h"
#include "menus/ManinMenu.h"

#include "engine/base/Random.h"
#include "engine/nodes/Layer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Text.h"

#include "tests/menus/MenuTestFixture.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::AudioEngine;

constexpr double kFrame = 1.0 / 60;
// The earliest change: 0.1 s to the unloading step, then the 2 s minimum.
constexpr double kMinimumSeconds = 2.1;

class LoadingUITest : public test::MenuTest {
protected:
    // Returns the layer before any frame has run, so the caches are still untouched at this point.
    LoadingUI* enterLoading(int target, int stageId)
    {
        director()->runWithScene(LoadingUI::createScene(target, stageId));
        return runningLayer<LoadingUI>();
    }

    // The ids the texture loader started, in order (it logs each start).
    static std::vector<std::string> startedTextures()
    {
        // The id is the word after the marker, wherever the marker stands in the line. In
        // "startAsync other_ui x" the marker is at 0, the id begins at 11 and the next space is at
        // 19, which gives 8 characters. If no space follows, the count becomes huge and substr
        // stops at the end of the line.
        const std::string marker = "startAsync ";
        std::vector<std::string> ids;
        for (const std::string& line : engine::Log::lines()) {
            const size_t at = line.find(marker);
            if (at == std::string::npos)
                continue;
            const size_t begin = at + marker.size();
            ids.push_back(line.substr(begin, line.find(' ', begin) - begin));
        }
        return ids;
    }
};

TEST_F(LoadingUITest, EmptiesEveryCacheAtTheUnloadingStepAndQueuesTheTargetAfterwards)
{
    // What the previous screen left behind: a parsed scene file, an atlas's
    // frames and texture, a loose texture, music and a preloaded effect.
    ASSERT_NE(engine::SceneReader::getInstance()->createNode("layer_exit.csb"), nullptr);
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("other_ui.plist"));
    ASSERT_NE(engine::TextureCache::getInstance()->addImage("luanch_icon.png"), nullptr);
    SoundMgr::getInstance()->playMusic("bgm_menu.mp3");
    SoundMgr::getInstance()->preload("click.mp3");
    // Forgets the calls made by the setup above, so that the list checked later holds only what
    // the loading scene does.
    AudioEngine::clearCalls();

    enterLoading(LoadingUI::TARGET_MAIN_MENU, LoadingUI::NO_STAGE);
    // Five ticks, one short of the 0.1 s that six frames make. Until then the frames, textures and
    // sounds of the previous screen must stay.
    for (int frame = 1; frame < 6; ++frame)
        director()->tick();
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("exit_panel_bg.png"), nullptr);
    EXPECT_GT(engine::TextureCache::getInstance()->getTextureCount(), 0u);
    EXPECT_TRUE(AudioEngine::getCalls().empty());

    director()->tick();  // 0.1 s after entering
    EXPECT_EQ(engine::SceneReader::getInstance()->getCachedFileCount(), 0u);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("exit_panel_bg.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), 0u);
    ASSERT_EQ(AudioEngine::getCalls().size(), 2u);
    // Playing sounds are stopped before their data is dropped from the cache, and the test holds
    // the scene to this order.
    EXPECT_EQ(AudioEngine::getCalls()[0].operation, AudioEngine::Operation::STOP_ALL);
    EXPECT_EQ(AudioEngine::getCalls()[1].operation, AudioEngine::Operation::UNCACHE_ALL);
    EXPECT_TRUE(AudioEngine::getActiveIds().empty());
    EXPECT_FALSE(AudioEngine::isPreloaded("click.mp3"));
    // Only the first atlas has started in the unloading frame. The loader takes one texture at a
    // time, so game_ui waits until other_ui is done. Starting before the caches are emptied would
    // lose what was loaded.
    EXPECT_EQ(startedTextures(), std::vector<std::string>{"other_ui"});

    // Then the main menu's atlases come in.
    director()->runFor(0.1);
    EXPECT_EQ(startedTextures(), (std::vector<std::string>{"other_ui", "game_ui"}));
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("other_ui.png"), nullptr);
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("game_ui.png"), nullptr);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("exit_panel_bg.png"), nullptr);
}

TEST_F(LoadingUITest, QuickTexturesWaitForTheMinimumTime)
{
    LoadingUI* loading = enterLoading(LoadingUI::TARGET_MAIN_MENU, LoadingUI::NO_STAGE);
    engine::Scene* scene = runningScene();
    director()->runFor(0.5);
    // Half a second is enough for the textures but not for the minimum time, so of the two
    // conditions for leaving only one holds here.
    EXPECT_TRUE(loading->isLoadingDone());
    EXPECT_FALSE(loading->isMinTimePassed());

    // Adds the half second already run, so the sum counts from entering. It must lie between 2.1 s
    // and one frame more; the 1e-9 absorbs rounding in the added frame times.
    const double seconds = 0.5 + secondsUntilReplaced(scene, 10);
    EXPECT_GE(seconds, kMinimumSeconds - 1e-9);
    EXPECT_LE(seconds, kMinimumSeconds + kFrame + 1e-9);
    EXPECT_NE(runningLayer<ManinMenu>(), nullptr);
}

TEST_F(LoadingUITest, SlowTexturesKeepTheLoadingSceneUntilTheLoaderIsDone)
{
    LoadingUI* loading = enterLoading(LoadingUI::TARGET_MAIN_MENU, LoadingUI::NO_STAGE);
    engine::Scene* scene = runningScene();
    // Runs up to the step that starts the first texture. Unbinding any earlier would find no
    // callback to remove.
    director()->runFor(0.1);
    // The first texture never reports by itself: the loader is stuck on it.
    engine::TextureCache::getInstance()->unbindAllImageAsync();

    // Brings the total to 5 s, far beyond the 2.1 s minimum, to show that elapsed time alone does
    // not end the loading.
    director()->runFor(4.9);
    EXPECT_EQ(runningScene(), scene);
    EXPECT_TRUE(loading->isMinTimePassed());
    EXPECT_FALSE(loading->isLoadingDone());

    // 5 s after entering the stuck texture reports; the second one follows
    // on the next frame and the scene changes on the frame after.
    TexturesMgr::getInstance()->asyncOver();
    EXPECT_LE(secondsUntilReplaced(scene, 1), 3 * kFrame + 1e-9);
    EXPECT_NE(runningLayer<ManinMenu>(), nullptr);
}

TEST_F(LoadingUITest, TipNumberIsAlwaysOneToFifteen)
{
    // The results follow the remainder by 15, plus 1: 29 leaves 14 and gives 15, and 0x80000000
    // leaves 8 and gives 9. The last two draws have the top bit set. Taken as signed they would
    // leave -1 and -8, and so give the numbers 0 and -7, for which there is no tip.
    const struct {
        uint32_t draw;
        int tip;
    } cases[] = {
        {0, 1}, {14, 15}, {15, 1}, {29, 15}, {std::numeric_limits<uint32_t>::max(), 1}, {0x80000000u, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadingUI::tipNumber(c.draw), c.tip) << "draw " << c.draw;
}

TEST_F(LoadingUITest, ShowsTheDrawnTipInTheDeviceLanguage)
{
    engine::Random::seed(7);
    const int tip = LoadingUI::tipNumber(engine::Random::arc4random());
    // Seeding again with the same value makes the scene repeat the draw just taken, so the
    // expected tip is known. This holds only while the tip is the first number the scene draws.
    engine::Random::seed(7);

    LoadingUI* loading = enterLoading(LoadingUI::TARGET_MAIN_MENU, LoadingUI::NO_STAGE);
    auto* text = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(loading, "LoadingText"));
    ASSERT_NE(text, nullptr);
    const std::string expected = TextMgr::VALUE(format("TID_UI_TIPS%d", tip));
    // A missing text would otherwise let two empty strings compare as equal.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(text->getString(), expected);
}

TEST_F(LoadingUITest, MapTargetLoadsTheChapterAtlasesAndOpensTheMapAtStageZero)
{
    LoadingUI* loading = enterLoading(LoadingUI::TARGET_STAGE_MAP, LoadingUI::NO_STAGE);
    // NO_STAGE is turned into row 0, and that 0 is what the map later reports as its last stage.
    EXPECT_EQ(loading->getStageCfg().SID, 0);
    engine::Scene* scene = runningScene();
    secondsUntilReplaced(scene, 10);

    EXPECT_EQ(startedTextures(), (std::vector<std::string>{"chapter1_1", "chapter2_1", "chapter3_1", "chapter4_1"}));
    ASSERT_NE(runningLayer<SelectScene>(), nullptr);
    EXPECT_EQ(runningLayer<SelectScene>()->getLastStageId(), 0);
}

TEST_F(LoadingUITest, StageTargetPreloadsTheStageSoundsJustBeforeBuildingTheStage)
{
    const StageCfg row = StageMgr::getInstance()->getCFG(3);
    const std::vector<std::string> sounds = StageMgr::soundList(row);
    // The common list and the fixture's own list of stage 3.
    ASSERT_GT(sounds.size(), 2u);
    EXPECT_EQ(sounds.back(), "stage3_alarm.mp3");
    int built = 0;
    std::vector<std::string> preloadedWhenBuilt;
    bool texturesDoneWhenBuilt = false;
    // Replaces the builder of stage 3 with one that notes what has happened by the time it is
    // called: which sounds were preloaded and whether the loader is idle. It writes to the locals
    // above by reference, so it may run only while this test does.
    StageMgr::getInstance()->registerStageClass(3, [&](const StageCfg& cfg) -> engine::Node* {
        ++built;
        EXPECT_EQ(cfg.SID, 3);
        for (const AudioEngine::Call& call : AudioEngine::getCalls())
            if (call.operation == AudioEngine::Operation::PRELOAD)
                preloadedWhenBuilt.push_back(call.file);
        texturesDoneWhenBuilt = !TexturesMgr::getInstance()->isBusy();
        return engine::Layer::create();
    });

    enterLoading(LoadingUI::TARGET_STAGE, 3);
    engine::Scene* scene = runningScene();
    // Just short of the 2.1 s minimum, so the stage cannot have been built yet. No sound may be
    // preloaded by then, even if the textures have long finished.
    director()->runFor(2.0);
    for (const AudioEngine::Call& call : AudioEngine::getCalls())
        EXPECT_NE(call.operation, AudioEngine::Operation::PRELOAD) << call.file;

    secondsUntilReplaced(scene, 10);
    EXPECT_EQ(built, 1);
    // Compares order as well as content, and a sound preloaded twice would fail too.
    EXPECT_EQ(preloadedWhenBuilt, sounds);
    EXPECT_TRUE(texturesDoneWhenBuilt);
    // The tips atlas first (as its row of the texture table names it), then
    // the row's own list.
    std::vector<std::string> expected{TexturesMgr::getInstance()->getDef("stage_01_03_tips").ID};
    expected.insert(expected.end(), row.Res.begin(), row.Res.end());
    EXPECT_EQ(startedTextures(), expected);
    ASSERT_EQ(runningScene()->getChildrenCount(), 1u);
}

TEST_F(LoadingUITest, LayoutIsCentredAndScaledOnlyOnScreensWiderThanTheDesign)
{
    // The frame is 640 high in both cases and only the width changes. At 1136 the layout keeps its
    // corner anchor and a scale of 1. At 1280 it is anchored by its middle at 640, 320 and scaled
    // by about 1.127 in both directions, so the picture is not distorted.
    const struct {
        float frameWidth;
        engine::Vec2 anchor;
        engine::Vec2 position;
        float scale;
    } cases[] = {
        {1136, engine::Vec2(0, 0), engine::Vec2(0, 0), 1},
        {1280, engine::Vec2(0.5f, 0.5f), engine::Vec2(640, 320), 1280.0f / 1136},
    };
    for (const auto& c : cases) {
        director()->getOpenGLView()->setFrameSize(c.frameWidth, 640);
        LoadingUI* loading = enterLoading(LoadingUI::TARGET_MAIN_MENU, LoadingUI::NO_STAGE);
        ASSERT_EQ(loading->getChildrenCount(), 1u);
        engine::Node* layout = loading->getChildren().at(0);
        EXPECT_EQ(layout->getContentSize(), engine::Size(c.frameWidth, 640)) << c.frameWidth;
        EXPECT_EQ(layout->getAnchorPoint(), c.anchor) << c.frameWidth;
        EXPECT_EQ(layout->getPosition(), c.position) << c.frameWidth;
        EXPECT_FLOAT_EQ(layout->getScaleX(), c.scale) << c.frameWidth;
        EXPECT_FLOAT_EQ(layout->getScaleY(), c.scale) << c.frameWidth;
        director()->reset();
    }
}

TEST_F(LoadingUITest, CreatingTheSceneSetsTheFixedHeightDesign)
{
    director()->getOpenGLView()->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FIXED_WIDTH);
    // The scene is only created and never run, so the policy has to change inside createScene
    // itself.
    LoadingUI::createScene(LoadingUI::TARGET_STAGE_MAP, LoadingUI::NO_STAGE);
    EXPECT_EQ(director()->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(director()->getWinSize(), engine::Size(1136, 640));
}

TEST_F(LoadingUITest, UnknownTargetStaysAndLogs)
{
    enterLoading(7, LoadingUI::NO_STAGE);
    engine::Scene* scene = runningScene();
    // Runs well past the 2.1 s at which a known target would have been opened.
    director()->runFor(3);
    EXPECT_EQ(runningScene(), scene);
    EXPECT_TRUE(engine::Log::contains("unknown target 7"));
}

TEST_F(LoadingUITest, LeavingTheLoadingSceneStopsObservingTheLoader)
{
    LoadingUI* loading = enterLoading(LoadingUI::TARGET_MAIN_MENU, LoadingUI::NO_STAGE);
    // Keeps the layer alive after its scene is replaced, so that its address can still be used as
    // the observer key below. The release at the end balances this.
    loading->retain();
    director()->replaceScene(engine::Scene::create());
    director()->tick();
    // The call returns how many registrations it removed. Zero means that the layer had already
    // removed its own on leaving; one left behind would let the loader call a layer that is gone.
    EXPECT_EQ(engine::NotificationCenter::getInstance()->removeAllObservers(loading), 0);
    loading->release();
}

} // namespace
