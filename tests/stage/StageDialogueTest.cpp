// The stage's bubble, the opening and the ending, steps done with their
// achievements, success and failure entry, and the watched-video reward.

#include "tests/stage/StageLayersFixture.h"
#include "tests/stage/TestStageFixture.h"

#include "foundation/GameNames.h"
#include "services/VideoAdsMgr.h"
#include "stage/DialogueUI.h"
#include "stage/FailLayer.h"
#include "stage/SuccessLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Label.h"

#include <algorithm>

namespace test {
namespace {

// The host class under which the recorded level reports are looked up.
constexpr const char* kAnalytics = "com/framework/common/Analytics";

// Runs the dialogue on the test stage, counting time in single frames wherever the exact moment
// matters.
class StageDialogueTest : public TestStageTest {
protected:
    // The video manager outlives a stage, so it is destroyed here; otherwise its firstVideo flag
    // would carry over into the next test.
    void TearDown() override
    {
        VideoAdsMgr::destroyInstance();
        TestStageTest::TearDown();
    }

    // Runs an exact number of frames. The tests count 60 to the second, so 48 frames are 0.8 s.
    static void ticks(int frames)
    {
        for (int i = 0; i < frames; ++i)
            director()->tick();
    }

    // Counts the starts of one sound since the calls were last cleared; other audio operations on
    // the same file don't count.
    static int timesPlayed(const std::string& file)
    {
        const auto& calls = engine::AudioEngine::getCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioEngine::Call& call) {
            return call.operation == engine::AudioEngine::Operation::PLAY && call.file == file;
        }));
    }

    std::string bubbleText() const { return stage()->dialogue()->getText()->getString(); }
};

// 47 frames are just short of 0.8 s and the 48th reaches it. Touch then follows 60 frames later,
// again checked one frame before and on the frame itself.
TEST_F(StageDialogueTest, TheOpeningTextComesAfterPointEightSecondsAndTouchASecondLater)
{
    TestStage* entered = enterStage();
    ticks(47);
    EXPECT_EQ(entered->dialogue()->getOpacity(), 0);
    ticks(1);
    EXPECT_EQ(entered->dialogue()->getOpacity(), 255);
    EXPECT_EQ(bubbleText(), "Where am I?");
    EXPECT_EQ(timesPlayed("pop_text.mp3"), 1);

    ticks(59);
    EXPECT_FALSE(entered->isTouchEnable());
    ticks(1);
    EXPECT_TRUE(entered->isTouchEnable());
    // No auto-hide: the opening text stays.
    ticks(300);
    EXPECT_EQ(entered->dialogue()->getOpacity(), 255);
}

// The hero's box is 100 x 200; the bubble goes in front of his face, or to
// the other side when that would leave the screen.
TEST_F(StageDialogueTest, TheBubbleHangsInFrontOfTheHerosFaceUnlessTheScreenEndsThere)
{
    struct Case {
        const char* name;
        float heroX;
        float scaleX;
        bool flipped;
        bool onTheLeft;
    };
    // A scaleX of 1 means that the hero faces left. The last two cases face an edge with no room
    // for the bubble, so it must change sides and its flip must change with it.
    const Case cases[] = {
        {"facing left, room on the left", 600, 1, false, true},
        {"facing right, room on the right", 600, -1, true, false},
        {"facing left at the left edge", 60, 1, true, false},
        {"facing right at the right edge", 1100, -1, false, true},
    };
    TestStage* entered = enterStageWithTouch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero()->setPosition(c.heroX, 150);
        hero()->setScaleX(c.scaleX);
        entered->showDialogue("Hello there", true);

        DialogueUI* bubble = entered->dialogue();
        // The hero stands inside scenes that can be moved and scaled, while the bubble is placed
        // on the stage, so his position is converted first.
        const engine::Vec2 heroWorld = hero()->getParent()->convertToWorldSpace(hero()->getPosition());
        // 40 points, 0.4 of the hero's width, plus half the bubble's width. The size is read after
        // showDialogue because it may depend on the text.
        const float dx = 0.4f * 100 + 0.5f * bubble->getContentSize().width;
        const float dy = 0.3f * bubble->getContentSize().height + 200;
        EXPECT_EQ(bubble->isFlippedX(), c.flipped);
        EXPECT_FLOAT_EQ(bubble->getPositionX(), heroWorld.x + (c.onTheLeft ? -dx : dx));
        EXPECT_FLOAT_EQ(bubble->getPositionY(), heroWorld.y + dy);
        EXPECT_EQ(bubble->getOpacity(), 255);
    }
}

TEST_F(StageDialogueTest, AnAutoHiddenBubbleFadesAndEmptyTextChangesNothing)
{
    TestStage* entered = enterStageWithTouch();
    entered->showDialogueWithTID("TID_DOOR_INTRO", true);
    EXPECT_EQ(bubbleText(), "The door is locked");
    // Drops the sound of the first bubble, so that the count below covers only the empty texts.
    engine::AudioEngine::clearCalls();

    // An empty text (or a text id without text) leaves the bubble as it is.
    entered->showDialogue("", true);
    entered->showDialogueWithTID("TID_NO_SUCH_TEXT", false);
    entered->showDialogue("TID_NO_SUCH_TEXT", engine::Vec2(100, 100), true, false);
    // The hide timer of the first bubble must survive these calls too, even those that ask for no
    // auto-hide: the fade below still comes on time.
    EXPECT_EQ(bubbleText(), "The door is locked");
    EXPECT_EQ(timesPlayed("pop_text.mp3"), 0);

    // 1.5 s shown, then a 0.3 s fade-out.
    ticks(89);
    // 89 frames are just under 1.5 s; with 19 more it is 108 frames, or 1.8 s, the end of the
    // fade.
    EXPECT_EQ(entered->dialogue()->getOpacity(), 255);
    ticks(19);
    EXPECT_EQ(entered->dialogue()->getOpacity(), 0);

    entered->showDialogue("Still here", false);
    // Hiding by hand takes effect at once, without a fade or a frame in between.
    entered->hideDialogue();
    EXPECT_EQ(entered->dialogue()->getOpacity(), 0);
}

// The point lies at the bubble's side and lower edge: unflipped, the middle is half a width to the
// left of 500; flipped, half a width to the right.
TEST_F(StageDialogueTest, TheBubbleAtAPointSitsBesideItOnTheAskedSide)
{
    TestStage* entered = enterStageWithTouch();
    DialogueUI* bubble = entered->dialogue();
    for (bool flipped : {false, true}) {
        entered->showDialogue("TID_WINDOW_INTRO", engine::Vec2(500, 300), flipped, false);
        const engine::Size size = bubble->getContentSize();
        EXPECT_EQ(bubble->isFlippedX(), flipped);
        EXPECT_FLOAT_EQ(bubble->getPositionX(), 500 + (flipped ? 0.5f : -0.5f) * size.width);
        EXPECT_FLOAT_EQ(bubble->getPositionY(), 300 + 0.5f * size.height);
    }
}

TEST_F(StageDialogueTest, TheEndingLocksAtOnceAndCallsTheCompletionHookASecondLater)
{
    TestStage* entered = enterStageWithTouch();
    entered->showCompletedDialogue();
    EXPECT_TRUE(entered->isLock());
    EXPECT_EQ(bubbleText(), "Out at last!");

    // Touches are ignored from now on (a tap takes one frame).
    tap(screenPointOf("Crate"));
    ticks(1);
    EXPECT_TRUE(entered->touchedObjects.empty());

    ticks(57);
    // The tap's frame, the one after it and these 57 make 59; the next is the 60th, a full second
    // after the ending began.
    EXPECT_EQ(entered->completedDialogueCalls, 0);
    ticks(1);
    EXPECT_EQ(entered->completedDialogueCalls, 1);
    EXPECT_EQ(entered->dialogue()->getOpacity(), 255);
    director()->runFor(0.8);
    EXPECT_EQ(entered->dialogue()->getOpacity(), 0);
    // The hook must not be called again while the bubble goes away.
    EXPECT_EQ(entered->completedDialogueCalls, 1);
}

TEST_F(StageDialogueTest, ADoneStepAsksForItsAchievementEvenWhenTheTableLacksIt)
{
    TestStage* entered = enterStageWithTouch();
    entered->doneStep("OPEN_CRATE");
    EXPECT_TRUE(entered->probe().isStepDone("OPEN_CRATE"));
    EXPECT_TRUE(DataMgr::getInstance()->isGetAchievement("test_step_crate"));

    // A name that is not in the step table marks no other step as done, yet its achievement is
    // still given.
    entered->doneStep("NO_SUCH_STEP");
    EXPECT_FALSE(entered->probe().isStepDone("REACH_SCENE_3"));
    EXPECT_TRUE(DataMgr::getInstance()->isGetAchievement("test_step_ghost"));
}

TEST_F(StageDialogueTest, EveryWatchedVideoGivesOneHint)
{
    enterStageWithTouch();
    // The count is compared with this start value, so the test doesn't depend on how many hints a
    // new player gets.
    const int hints = DataMgr::getInstance()->getHint();
    engine::AudioEngine::clearCalls();
    for (int i = 0; i < 2; ++i)
        engine::NotificationCenter::getInstance()->postNotification(NOTIFICATION_VIDEO_COMPLETED);
    EXPECT_EQ(DataMgr::getInstance()->getHint(), hints + 2);
    EXPECT_EQ(timesPlayed("buy_hint_success_remind.mp3"), 2);
    EXPECT_FALSE(VideoAdsMgr::getInstance()->firstVideo);
}

class StageEndingLayersTest : public StageLayersTest {
protected:
    // Counts the stage's direct children that are a T or derived from it; layers nested deeper are
    // not seen.
    template <typename T>
    static size_t layersOf(Stage* stage)
    {
        size_t count = 0;
        for (engine::Node* child : stage->getChildren())
            if (dynamic_cast<T*>(child) != nullptr)
                ++count;
        return count;
    }
};

// Several catchers arriving, several closing events: one layer, one report.
TEST_F(StageEndingLayersTest, SuccessAndFailureEachOpenTheirLayerOncePerPlay)
{
    TestStage* entered = enterStageWithTouch();
    entered->showFailedUI();
    entered->showFailedUI();
    EXPECT_TRUE(entered->isLock());
    EXPECT_EQ(layersOf<FailLayer>(entered), 1u);
    EXPECT_EQ(hostCallsTo(kAnalytics, "failLevel").size(), 1u);

    // The stage must not be completed yet, or the check after the success would prove nothing. It
    // also shows that a failure doesn't complete it.
    ASSERT_FALSE(StageData::getInstance()->isStageCompleted(TestStage::STAGE_ID));
    // Success still opens after a failure in the same play, so each ending keeps its own once-only
    // guard.
    entered->showSuccessedUI();
    entered->showSuccessedUI();
    EXPECT_TRUE(StageData::getInstance()->isStageCompleted(TestStage::STAGE_ID));
    EXPECT_EQ(layersOf<SuccessLayer>(entered), 1u);
    const auto finishes = hostCallsTo(kAnalytics, "finishLevel");
    ASSERT_EQ(finishes.size(), 1u);
    // The size is asserted before the first argument is read; the report carries nothing but the
    // stage's id, as text.
    ASSERT_EQ(finishes[0].args.size(), 1u);
    EXPECT_EQ(finishes[0].args[0].asString(), "2");
}

} // namespace
} // namespace test
