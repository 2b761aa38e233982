/*
 * Runs the comic scene on simulated frames and checks when a tap may leave it, where it leads next
 * and what it records. openComic carries a scene past its start delay, and tapAndFade then taps
 * and runs past the fade to the loading scene. Whether a stage was already viewed lives in the
 * StageData singleton, so tests that need a seen comic mark it before opening. The comic's end
 * arrives as a notification, which postFrameEvent can also post by hand.
 */
#include "menus/ComicScene.h"
#include "menus/LoadingUI.h"

#include "foundation/GameNames.h"
#include "foundation/UIHelper.h"

#include "engine/base/StringObject.h"
#include "engine/nodes/TransitionFade.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"

#include "tests/menus/MenuTestFixture.h"

#include <string>

namespace {

using engine::AudioEngine;

// The comics of the game last 120 frames after they are built at 0.1 s.
constexpr double kComicSeconds = 2.0;
// Waits use this plus 0.1 s, 0.9 s in all, so that the frames spent delivering the tap do not
// leave a test inside the transition.
constexpr double kFadeSeconds = 0.8;

class ComicSceneTest : public test::MenuTest {
protected:
    // Opens the comic of `stageId` and lets it build.
    ComicScene* openComic(int stageId)
    {
        // The layer exists as soon as the scene runs, but its contents are built during the delay.
        // Lookups such as startParticle therefore work only on the comic returned after runFor.
        director()->runWithScene(ComicScene::createScene(stageId));
        ComicScene* comic = runningLayer<ComicScene>();
        director()->runFor(ComicScene::START_DELAY);
        return comic;
    }

    static engine::Node* startParticle(ComicScene* comic) { return UIHelper::getChild(comic, "StartParticle"); }

    // Taps and lets the fade run out; the loading scene that follows, or null.
    LoadingUI* tapAndFade()
    {
        tapScreen();
        director()->runFor(kFadeSeconds + 0.1);
        return runningLayer<LoadingUI>();
    }

    // Callers check the comic straight after this, with no frame in between, so they rely on the
    // handler running inside the post.
    static void postFrameEvent(engine::Ref* object)
    {
        engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_TIME_LINE_EVENT, object);
    }
};

TEST_F(ComicSceneTest, StartsTheStageMusicAndTheComicAfterATenthOfASecond)
{
    director()->runWithScene(ComicScene::createScene(3));
    ComicScene* comic = runningLayer<ComicScene>();
    // Stops one frame short of the delay, so the single tick below is the one that must build the
    // comic and start the music. A comic built too early fails the checks before the tick, one
    // built too late those after it.
    director()->runFor(ComicScene::START_DELAY - 1.0 / 60);
    EXPECT_EQ(comic->getChildrenCount(), 0u);
    EXPECT_EQ(SoundMgr::getInstance()->getMusicId(), SoundMgr::INVALID_AUDIO_ID);

    director()->tick();
    EXPECT_EQ(comic->getChildrenCount(), 1u);
    EXPECT_EQ(AudioEngine::getFile(SoundMgr::getInstance()->getMusicId()), "bgm_comic_03.mp3");
    engine::Node* particle = startParticle(comic);
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getParent()->getLocalZOrder(), ComicScene::INVITATION_Z_ORDER);
}

TEST_F(ComicSceneTest, FirstViewingPlaysToItsEndBeforeATapLeaves)
{
    ComicScene* comic = openComic(3);
    EXPECT_FALSE(comic->isSkippable());
    EXPECT_FALSE(startParticle(comic)->isVisible());

    director()->runFor(0.5);
    // Half a second into a two-second comic the end event has not come, so this tap must be
    // ignored. It must not be remembered either: the comic is still running after the next wait.
    tapScreen();
    EXPECT_EQ(runningLayer<ComicScene>(), comic);

    // With the 0.5 s already run this makes at least 2.5 s since the build, past the 2 s the comic
    // lasts. The end event both allows the tap and marks the stage as entered.
    director()->runFor(kComicSeconds);
    EXPECT_TRUE(comic->isSkippable());
    EXPECT_TRUE(startParticle(comic)->isVisible());
    EXPECT_TRUE(StageData::getInstance()->isStageEntered(3));

    LoadingUI* loading = tapAndFade();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), LoadingUI::TARGET_STAGE);
    EXPECT_EQ(loading->getStageCfg().SID, 3);
    EXPECT_EQ(StageData::getInstance()->getLastEnteredStage(), 3);
}

TEST_F(ComicSceneTest, LaterViewingsCanBeLeftWithTheFirstTap)
{
    // Marking the stage as entered beforehand is what makes this a later viewing. The comic is
    // then skippable, and its particle visible, without waiting for the end event.
    StageData::getInstance()->stageEntered(3);
    ComicScene* comic = openComic(3);
    EXPECT_TRUE(comic->isSkippable());
    EXPECT_TRUE(startParticle(comic)->isVisible());

    tapScreen();
    // During the fade the running scene is the transition itself, so finding one here proves that
    // the first tap was accepted. The loading scene is looked for only after the fade has run out.
    EXPECT_NE(dynamic_cast<engine::TransitionFade*>(runningScene()), nullptr);
    director()->runFor(kFadeSeconds + 0.1);
    ASSERT_NE(runningLayer<LoadingUI>(), nullptr);
    EXPECT_EQ(runningLayer<LoadingUI>()->getStageCfg().SID, 3);
}

TEST_F(ComicSceneTest, FinalComicLeadsToTheStageMap)
{
    // The last row of the stage table is the final comic, and its id equals the row count. Pinning
    // 26 makes a changed table fail here and not in a less obvious check below.
    const int finalRow = StageMgr::getInstance()->getRowCount();
    ASSERT_EQ(finalRow, 26);
    StageData::getInstance()->stageEntered(finalRow);
    openComic(finalRow);

    LoadingUI* loading = tapAndFade();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), LoadingUI::TARGET_STAGE_MAP);
    // The stage id still travels with the request although the target is the map and not a stage.
    EXPECT_EQ(loading->getStageCfg().SID, finalRow);
    EXPECT_EQ(StageData::getInstance()->getLastEnteredStage(), finalRow);
}

TEST_F(ComicSceneTest, OnlyTheEndEventMakesTheComicSkippable)
{
    ComicScene* comic = openComic(3);
    engine::Node* notAString = engine::Node::create();
    // The handler must accept any object: null, a node that is no string, the right text with one
    // more letter, and the right text in lower case. The event name thus has to match exactly,
    // neither by prefix nor without regard to case. The casts give the braced list the single
    // element type it needs.
    for (engine::Ref* object : {static_cast<engine::Ref*>(nullptr), static_cast<engine::Ref*>(notAString),
                                static_cast<engine::Ref*>(engine::StringObject::create("ComicActionStopCallBackX")),
                                static_cast<engine::Ref*>(engine::StringObject::create("comicactionstopcallback"))})
        postFrameEvent(object);
    EXPECT_FALSE(comic->isSkippable());
    EXPECT_FALSE(startParticle(comic)->isVisible());
    EXPECT_FALSE(StageData::getInstance()->isStageEntered(3));

    postFrameEvent(engine::StringObject::create("ComicActionStopCallBack"));
    EXPECT_TRUE(comic->isSkippable());
    EXPECT_TRUE(StageData::getInstance()->isStageEntered(3));
}

TEST_F(ComicSceneTest, LeavingSetsTheFixedHeightDesign)
{
    // The stage map opens comics with the fixed-width policy.
    director()->getOpenGLView()->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FIXED_WIDTH);
    // A stage already entered lets the single tap below leave at once. The policy is checked right
    // after that tap, without running the fade, so it must change when leaving starts.
    StageData::getInstance()->stageEntered(2);
    openComic(2);
    tapScreen();
    EXPECT_EQ(director()->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(director()->getWinSize(), engine::Size(1136, 640));
}

TEST_F(ComicSceneTest, ComicThatCannotBeShownIsSkippableAtOnce)
{
    const struct {
        int stageId;
        int row;
        const char* file;
        const char* fault;
    } cases[] = {
        // An id outside the stage table gives row 0, which has no comic.
        {99, 0, "layer_comic_00.csb", "cannot be shown"},
        // The fixture's comic 5 never fires the end event.
        {5, 5, "layer_comic_05.csb", "no frame event 'ComicActionStopCallBack'"},
    };
    for (const auto& c : cases) {
        // Each case needs an empty log, or a message from the case before could satisfy the
        // contains checks.
        engine::Log::clear();
        ComicScene* comic = openComic(c.stageId);
        EXPECT_TRUE(comic->isSkippable()) << c.file;
        EXPECT_TRUE(engine::Log::contains(c.file)) << c.file;
        EXPECT_TRUE(engine::Log::contains(c.fault)) << c.file;

        EXPECT_NE(tapAndFade(), nullptr) << c.file;
        // Not seen, so not marked as seen.
        EXPECT_FALSE(StageData::getInstance()->isStageEntered(c.row)) << c.file;
        // Drops the loading scene reached by this case so that the next one starts with a fresh
        // director.
        director()->reset();
    }
}

TEST_F(ComicSceneTest, TheFinalComicsCaptionIsInTheDeviceLanguage)
{
    const struct {
        engine::LanguageType language;
        const char* caption;
    } cases[] = {{engine::LanguageType::OTHER, "The End"}, {engine::LanguageType::CHINESE, "剧终"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        engine::Device::setCurrentLanguage(c.language);
        // The texts have to be loaded again after the language changes. Without the reset the
        // second case could still see the captions of the first.
        TextMgr::reset();
        ComicScene* comic = openComic(StageMgr::getInstance()->getRowCount());
        auto* caption = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(comic, "Caption"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), c.caption);
        director()->reset();
    }
    // A stage's comic keeps its numbers as drawn.
    ComicScene* comic = openComic(7);
    auto* caption = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(comic, "Caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "2 - 2");
}

} // namespace
