/*
 * Checks the stage map from opening to leaving it: scroll position and music, the look of buttons
 * and paths, taps, the back key, counters, and the reveal of a newly unlocked stage. Tests that
 * need a certain progress save it before openMap, because the map reads it while opening; an
 * unlockStage call after setProgress is what makes a reveal pending. Places are compared in the
 * coordinates of the scroll view's inner container, and dots are counted by their texture. A scene
 * change takes effect in a later frame, so a tick stands between a tap and the look at the comic
 * it opens.
 */
#include "menus/ComicScene.h"
#include "menus/LoadingUI.h"
#include "menus/SelectScene.h"
#include "menus/ShopUI.h"

#include "foundation/Format.h"

#include "engine/base/GLView.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Text.h"

#include "tests/menus/SelectSceneTestFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::AudioEngine;

constexpr float kVisibleWidth = 1136;

class SelectSceneMapTest : public test::SelectSceneTest {
protected:
    // Dots of one kind in the landscape.
    static int dotsShown(SelectScene* map, const char* file)
    {
        // Identifies a dot by its texture pointer rather than a name, which works because the
        // cache hands out one texture per file.
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
        int count = 0;
        for (engine::Node* child : map->getScrollView()->getInnerContainer()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite != nullptr && sprite->getTexture() == texture)
                ++count;
        }
        return count;
    }

    // The dots a path between the two buttons has.
    static int dotsBetween(SelectScene* map, int from, int to)
    {
        const engine::Vec2 a = inContainer(map, map->getStageButton(from));
        const engine::Vec2 b = inContainer(map, map->getStageButton(to));
        // Cut to whole units before the division by 30, so 45 apart gives one dot and 20 gives
        // none.
        const int distance = static_cast<int>(a.distance(b));
        return distance < 30 ? 0 : distance / 30;
    }

    static bool figureAt(SelectScene* map, int stage)
    {
        const engine::Vec2 figure = inContainer(map, map->getZarboNode());
        const engine::Vec2 button = inContainer(map, map->getStageButton(stage));
        return figure.distance(button) < 0.01f;
    }

    // Lets the figure's "In" at the old stage play to its frame event.
    static void finishIn() { tick(31); }
};

TEST_F(SelectSceneMapTest, OpensCentredOnTheLastEnteredStageAsFarAsTheLandscapeGoes)
{
    struct Case {
        int lastEntered;
        int centredButton;
    };
    // The final comic's row centres on the stage before it.
    for (const Case& c : {Case{1, 1}, Case{7, 7}, Case{25, 25}, Case{26, 25}}) {
        SCOPED_TRACE(c.lastEntered);
        // Progress is saved, so without the reset a case would start from what the one before
        // left.
        StageData::reset();
        setProgress(26, c.lastEntered);
        SelectScene* map = openMap(0);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getCurButton(), map->getStageButton(c.centredButton));
        const float buttonX = inContainer(map, map->getCurButton()).x;
        const float range = map->getScrollView()->getInnerContainerSize().width - kVisibleWidth;
        // The container's x runs from -range, its right end, to 0, its left end. A button at x =
        // 1000 asks for 568 - 1000 = -432; one at 300 asks for +268, which is held at 0 and leaves
        // the button left of centre.
        const float expected = std::max(-range, std::min(0.0f, kVisibleWidth / 2 - buttonX));
        EXPECT_NEAR(containerX(map), expected, 0.01f);
        // The figure comes out at that stage.
        EXPECT_TRUE(figureAt(map, c.centredButton));
        EXPECT_TRUE(map->getZarboTimeline()->isPlaying());
        EXPECT_TRUE(map->isTouchOn());
    }
}

TEST_F(SelectSceneMapTest, MusicBandsHaveExclusiveBounds)
{
    struct Case {
        float x;
        int band;
    };
    // A value on a bound belongs to no band and gives -1: -590 closes band 0 and -591 already lies
    // in band 1. Band 6 reaches down to -99709, with -99710 as its own excluded bound.
    for (const Case& c : {Case{0.5f, 0}, Case{1, -1}, Case{5, -1}, Case{-590, -1}, Case{-591, 1}, Case{-1700, -1},
                          Case{-3000, 2}, Case{-4000, 3}, Case{-6000, 4}, Case{-7000, 5}, Case{-7701, 6},
                          Case{-99709, 6}, Case{-99710, -1}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(MapMusic::bandAt(c.x), c.band);
    }
}

TEST_F(SelectSceneMapTest, OnlyTheTrackOfTheScrolledBandIsAudible)
{
    SelectScene* map = openMap(0);
    ASSERT_NE(map, nullptr);
    const std::vector<int>& ids = map->getMusic().ids();
    ASSERT_EQ(ids.size(), 7u);
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(AudioEngine::getFile(ids[i]), MapMusic::TRACKS[i]);
        EXPECT_TRUE(AudioEngine::isLoop(ids[i]));
    }
    // All seven tracks keep playing and the volume alone decides what is heard, so the lambda
    // collects those above 0. It reads ids through a reference into the map's music and must not
    // be called once the map is gone.
    auto audible = [&ids] {
        std::vector<int> loud;
        for (size_t i = 0; i < ids.size(); ++i)
            if (AudioEngine::getVolume(ids[i]) > 0)
                loud.push_back(static_cast<int>(i));
        return loud;
    };
    EXPECT_EQ(audible(), std::vector<int>{0});

    engine::ui::ScrollView* view = map->getScrollView();
    view->setInnerContainerPosition(engine::Vec2(-590, 0));
    EXPECT_EQ(audible(), std::vector<int>{0});  // on a bound: no change
    view->setInnerContainerPosition(engine::Vec2(-591, 0));
    EXPECT_EQ(audible(), std::vector<int>{1});
    EXPECT_EQ(map->getCurMusicId(), ids[1]);
    view->setInnerContainerPosition(engine::Vec2(-8000, 0));
    EXPECT_EQ(audible(), std::vector<int>{6});

    // A drag back to the left end plays the first track again.
    view->scrollToPercentHorizontal(0, 0.5f, false);
    director()->runFor(0.6);
    EXPECT_EQ(audible(), std::vector<int>{0});

    // Leaving the map stops all seven.
    director()->replaceScene(engine::Scene::create());
    tick(2);
    EXPECT_TRUE(AudioEngine::getActiveIds().empty());
}

TEST_F(SelectSceneMapTest, WithMusicOffTheMapStaysSilent)
{
    // Must come before openMap, because the tracks are started while the map opens.
    SoundMgr::getInstance()->musicSwitch("");
    SelectScene* map = openMap(0);
    ASSERT_NE(map, nullptr);
    // -1 stands for a track that was not started; the later scroll into band 2 must not start one
    // either.
    for (int id : map->getMusic().ids())
        EXPECT_EQ(id, -1);
    map->getScrollView()->setInnerContainerPosition(engine::Vec2(-3000, 0));
    EXPECT_EQ(map->getCurMusicId(), -1);
}

TEST_F(SelectSceneMapTest, ButtonsShowOpenOrLockedAndPathsDoneUpToTheUnlockedStage)
{
    setProgress(3, 3);
    SelectScene* map = openMap(0);
    ASSERT_NE(map, nullptr);
    // The suffix gives the look: _01 open, _02 open and pressed, _03 locked. A locked button uses
    // _03 for both states, so a press shows no change.
    EXPECT_EQ(map->getStageButton(2)->getNormalFile(), "c_01_stage_02_01.png");
    EXPECT_EQ(map->getStageButton(2)->getPressedFile(), "c_01_stage_02_02.png");
    EXPECT_EQ(map->getStageButton(3)->getNormalFile(), "c_01_stage_03_01.png");
    EXPECT_EQ(map->getStageButton(4)->getNormalFile(), "c_01_stage_04_03.png");
    EXPECT_EQ(map->getStageButton(4)->getPressedFile(), "c_01_stage_04_03.png");
    EXPECT_EQ(map->getStageButton(25)->getNormalFile(), "c_05_stage_05_03.png");
    EXPECT_EQ(map->getStageButton(26)->getNormalFile(), "c_final_comic.png");  // the file's own look

    int done = 0;
    int total = 0;
    // Path i joins stage i to stage i + 1. With stage 3 unlocked only paths 1 and 2 are done, and
    // the remaining 23 of the 25 show the other dot.
    for (int i = 1; i < 26; ++i) {
        total += dotsBetween(map, i, i + 1);
        if (i < 3)
            done += dotsBetween(map, i, i + 1);
    }
    EXPECT_EQ(dotsShown(map, SelectScene::DOT_DONE_FILE), done);
    EXPECT_EQ(dotsShown(map, SelectScene::DOT_TODO_FILE), total - done);
}

TEST_F(SelectSceneMapTest, TapOnAnOpenStageShowsItsComic)
{
    setProgress(3, 3);
    SelectScene* map = openMap(0);
    ASSERT_NE(map, nullptr);
    tapNode(map->getStageButton(2));
    tick(1);
    auto* comic = runningLayer<ComicScene>();
    ASSERT_NE(comic, nullptr);
    EXPECT_EQ(comic->getStageCfg().SID, 2);
    engine::GLView* view = director()->getOpenGLView();
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_WIDTH);
    // The map's sprite frames are out of the cache once the comic runs, so nothing there may count
    // on them.
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("c_01_stage_02_01.png"), nullptr);
    EXPECT_EQ(countOf(playedFiles(), "click.mp3"), 1u);
}

TEST_F(SelectSceneMapTest, ALockedStageShakesSidewaysAndOpensNothing)
{
    setProgress(3, 3);
    SelectScene* map = openMap(0);
    ASSERT_NE(map, nullptr);
    engine::ui::Button* locked = map->getStageButton(4);
    const engine::Vec2 home = locked->getPosition();
    tapNode(locked);
    tick(1);
    EXPECT_EQ(runningLayer<SelectScene>(), map);
    EXPECT_FALSE(locked->isTouchEnabled());
    // The shake stays within a tenth of the button's width to either side: 8 units for a button 80
    // wide.
    const float strength = locked->getContentSize().width * 0.1f;
    bool moved = false;
    for (int frame = 0; frame < 40; ++frame) {
        tick(1);
        EXPECT_EQ(locked->getPosition().y, home.y);
        EXPECT_LE(std::fabs(locked->getPosition().x - home.x), strength);
        moved = moved || locked->getPosition().x != home.x;
    }
    EXPECT_TRUE(moved);
    // A tap while it shakes does nothing.
    tapNode(locked);
    tick(1);
    EXPECT_EQ(runningLayer<SelectScene>(), map);
    director()->runFor(0.5);
    EXPECT_EQ(locked->getPosition(), home);
    EXPECT_TRUE(locked->isTouchEnabled());
    EXPECT_TRUE(map->isTouchOn());
}

TEST_F(SelectSceneMapTest, BackKeyReturnsToTheMainMenuThroughTheLoadingScene)
{
    SelectScene* map = openMap(0);
    ASSERT_NE(map, nullptr);
    engine::InputInjector::pressBack();
    tick(1);
    auto* loading = runningLayer<LoadingUI>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), LoadingUI::TARGET_MAIN_MENU);
    EXPECT_FALSE(map->isTouchOn());
    EXPECT_EQ(countOf(playedFiles(), "click.mp3"), 1u);
}

TEST_F(SelectSceneMapTest, ForADialogsFirstSecondAndAHalfTheMapTakesNoBackKey)
{
    SelectScene* map = openMap(0);
    ASSERT_NE(map, nullptr);
    map->showShopUI();
    ASSERT_FALSE(map->isTouchOn());
    // Called on the map directly, since a key sent through the dispatcher could be taken by the
    // dialog and would not show that the map itself refuses it.
    map->onKeyReleased(engine::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(runningLayer<SelectScene>(), map);
    director()->runFor(1.6);
    EXPECT_TRUE(map->isTouchOn());
}

TEST_F(SelectSceneMapTest, RevealDrawsTheNewPathDotByDotThenOpensTheStage)
{
    setProgress(3, 3);
    StageData::getInstance()->unlockStage(4);  // stage 3 just finished
    SelectScene* map = openMap(3);
    ASSERT_NE(map, nullptr);
    engine::ui::Button* revealed = map->getStageButton(4);
    EXPECT_TRUE(map->isRevealPending());
    EXPECT_EQ(revealed->getNormalFile(), "c_01_stage_04_03.png");
    // The button stays disabled until the figure's frame event, while the map as a whole still
    // takes touches; from that event on it is the other way round.
    EXPECT_FALSE(revealed->isEnabled());
    EXPECT_TRUE(figureAt(map, 3));
    EXPECT_TRUE(map->isTouchOn());  // other stages may still be entered

    finishIn();
    EXPECT_FALSE(map->isTouchOn());
    EXPECT_TRUE(revealed->isEnabled());
    const int dots = dotsBetween(map, 3, 4);
    ASSERT_GE(dots, 4);
    // Counted before the new dots, so that later counts rise by one for each dot drawn.
    const int doneBefore = dotsShown(map, SelectScene::DOT_DONE_FILE);

    // The back key does nothing while the path is drawn.
    engine::InputInjector::pressBack();
    tick(1);
    EXPECT_EQ(runningLayer<SelectScene>(), map);

    // Dot j comes (j - 1) * 0.3 s after the first, so this stops just after the last but one: with
    // 6 dots, 1.25 s in, five are drawn. The map is given back at that dot and not at the end of
    // the path.
    director()->runFor((dots - 2) * 0.3 + 0.05);
    EXPECT_EQ(dotsShown(map, SelectScene::DOT_DONE_FILE), doneBefore + dots - 1);
    EXPECT_EQ(countOf(playedFiles(), "ui_select_light.mp3"), static_cast<size_t>(dots - 1));
    EXPECT_TRUE(map->isTouchOn());
    EXPECT_FALSE(map->isRevealPending());
    // The saved mark is cleared by the same step, not when the button opens.
    EXPECT_FALSE(StageData::getInstance()->isNewStageUnlocked());

    director()->runFor(0.9);
    EXPECT_EQ(dotsShown(map, SelectScene::DOT_DONE_FILE), doneBefore + dots);
    EXPECT_EQ(revealed->getNormalFile(), "c_01_stage_04_01.png");
    EXPECT_EQ(countOf(playedFiles(), "new_level_show.mp3"), 1u);
    EXPECT_TRUE(figureAt(map, 4));

    tapNode(revealed);
    tick(1);
    ASSERT_NE(runningLayer<ComicScene>(), nullptr);
    EXPECT_EQ(runningLayer<ComicScene>()->getStageCfg().SID, 4);
}

TEST_F(SelectSceneMapTest, ARevealedStageOpensItsComicWhileItStillShakes)
{
    setProgress(3, 3);
    StageData::getInstance()->unlockStage(4);
    SelectScene* map = openMap(3);
    ASSERT_NE(map, nullptr);
    engine::ui::Button* revealed = map->getStageButton(4);
    const engine::Vec2 still = revealed->getPosition();
    finishIn();
    // Just past the step that gives the map back: the shake has begun.
    director()->runFor((dotsBetween(map, 3, 4) - 2) * 0.3 + 0.1);
    ASSERT_TRUE(map->isTouchOn());
    ASSERT_NE(revealed->getPosition(), still);
    // Unlike a locked button, which ignores taps during its shake, a revealed one has to accept
    // them at once.
    tapNode(revealed);
    tick(1);
    ASSERT_NE(runningLayer<ComicScene>(), nullptr);
    EXPECT_EQ(runningLayer<ComicScene>()->getStageCfg().SID, 4);
}

TEST_F(SelectSceneMapTest, ARevealPathOfNoDotOrOneDotStillGivesTheMapBack)
{
    struct Case {
        float distance;
        int dots;
        int revealed;  // progress is saved, so each case opens a stage further
    };
    // Here the step at the last dot but one does not exist: 20 / 30 gives 0 dots and 45 / 30 gives
    // 1, so the map has to be given back without it.
    for (const Case& c : {Case{20, 0, 4}, Case{45, 1, 5}}) {
        SCOPED_TRACE(c.dots);
        setProgress(c.revealed - 1, c.revealed - 1);
        StageData::getInstance()->unlockStage(c.revealed);
        SelectScene* map = openMap(c.revealed - 1);
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->isRevealPending());
        // The new button right beside the old one before the path is drawn.
        engine::ui::Button* revealed = map->getStageButton(c.revealed);
        revealed->setPosition(map->getStageButton(c.revealed - 1)->getPosition() + engine::Vec2(c.distance, 0));
        ASSERT_EQ(dotsBetween(map, c.revealed - 1, c.revealed), c.dots);

        finishIn();
        director()->runFor(0.1);
        EXPECT_TRUE(map->isTouchOn());
        EXPECT_FALSE(map->isRevealPending());
        EXPECT_FALSE(StageData::getInstance()->isNewStageUnlocked());
        director()->runFor(0.9);
        EXPECT_EQ(revealed->getNormalFile(), format("c_01_stage_%02d_01.png", c.revealed));
        EXPECT_TRUE(figureAt(map, c.revealed));
    }
}

TEST_F(SelectSceneMapTest, AfterTheLastStageThePathToTheFinalComicIsDrawnAtOnce)
{
    setProgress(25, 25);
    StageData::getInstance()->unlockStage(26);
    SelectScene* map = openMap(25);
    ASSERT_NE(map, nullptr);
    // No finishIn here: this path begins with the opening, without waiting for the figure's frame
    // event, so the map is closed to touches from the start.
    EXPECT_FALSE(map->isTouchOn());
    EXPECT_EQ(map->getCurButton(), map->getStageButton(25));
    EXPECT_TRUE(figureAt(map, 25));

    const int dots = dotsBetween(map, 25, 26);
    director()->runFor((dots - 2) * 0.3 + 0.05);
    EXPECT_TRUE(map->isTouchOn());
    EXPECT_FALSE(map->isRevealPending());
    director()->runFor(1.0);
    // The final comic's button has no locked look to change from, and its reveal ends without the
    // sound that a stage gets.
    EXPECT_EQ(countOf(playedFiles(), "new_level_show.mp3"), 0u);
    EXPECT_EQ(map->getStageButton(26)->getNormalFile(), "c_final_comic.png");

    tapNode(map->getStageButton(26));
    tick(1);
    ASSERT_NE(runningLayer<ComicScene>(), nullptr);
    EXPECT_EQ(runningLayer<ComicScene>()->getStageCfg().SID, 26);
}

TEST_F(SelectSceneMapTest, IdleChoiceWrapsTheProductAt32Bits)
{
    EXPECT_STREQ(SelectScene::idleAnimation(0), "Breathing");
    EXPECT_STREQ(SelectScene::idleAnimation(1), "Sleep");            // 1000 % 7 = 6
    // 4294970 * 1000 = 4294970000, which wraps to 2704 at 32 bits; 2704 % 7 = 2 gives "Breathing".
    // Unwrapped, the remainder would be 6, the same as for an argument of 1.
    EXPECT_STREQ(SelectScene::idleAnimation(4294970u), "Breathing");  // 64-bit product would give "Sleep"
}

TEST_F(SelectSceneMapTest, CountersShowHintsAndMaxHeartsHalfASecondAfterAChange)
{
    SelectScene* map = openMap(0);
    ASSERT_NE(map, nullptr);
    director()->runFor(0.6);
    auto* hints = nodeIn<engine::ui::Text>(map, "TipsBuyText");
    auto* hearts = nodeIn<engine::ui::Text>(map, "HPBuyText");
    ASSERT_NE(hints, nullptr);
    ASSERT_NE(hearts, nullptr);
    EXPECT_EQ(hints->getString(), std::to_string(DataMgr::DEFAULT_HINT));
    EXPECT_EQ(hearts->getString(), "MAX");
    EXPECT_EQ(nodeIn<engine::ui::Text>(map, "ChapterHpText")->getString(), "Hearts");

    DataMgr::getInstance()->setHint(9);
    // 0.75 s after the change the old number still stands and at 0.85 s the new one does, so a
    // reader must not expect the text to follow setHint at once.
    director()->runFor(0.3 + 0.45);
    EXPECT_EQ(hints->getString(), std::to_string(DataMgr::DEFAULT_HINT));
    director()->runFor(0.1);
    EXPECT_EQ(hints->getString(), "9");
}

TEST_F(SelectSceneMapTest, ATouchAnywhereClosesTheFullHeartsTipAndTheHeartsButtonDoesNotReopenIt)
{
    SelectScene* map = openMap(0);
    ASSERT_NE(map, nullptr);
    director()->runFor(0.5);
    engine::Node* hpButton = nodeIn(map, "HPBuyBT");
    tapNode(hpButton);
    tick(1);
    EXPECT_TRUE(map->isHpTipOpen());
    // This tap lands on the hearts button and closes the tip as any touch does; the button must
    // not open it again with the same tap.
    tapNode(hpButton);
    tick(1);
    EXPECT_FALSE(map->isHpTipOpen());
    director()->runFor(0.6);
    tapAt(engine::Vec2(568, 600));
    tick(1);
    EXPECT_FALSE(map->isHpTipOpen());
}

TEST_F(SelectSceneMapTest, TheHintsButtonOpensTheHintDialogOverTheMap)
{
    SelectScene* map = openMap(0);
    ASSERT_NE(map, nullptr);
    director()->runFor(0.5);
    tapNode(nodeIn(map, "TipsBuyBT"));
    tick(1);
    int dialogs = 0;
    // The dialog is looked for among the map's direct children, where a double opening would count
    // 2.
    for (engine::Node* child : map->getChildren())
        dialogs += dynamic_cast<ShopUI*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(map->isTouchOn());
    EXPECT_EQ(countOf(playedFiles(), "tap_icon.mp3"), 1u);
}

} // namespace
