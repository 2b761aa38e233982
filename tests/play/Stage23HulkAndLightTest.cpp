// Stage 23's scenes 2 and 3 played through the harness: the Hulk's talks in
// their order, the second car's words, the light, the exit, and the stage's
// end at "SuccessNode".

#include "Stage23PlayFixture.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/GameScene.h"

namespace {

using test::Stage23PlayTest;

// Plays the walkthrough up to a chosen line, departs from it with a tap or a direct call, and
// checks which words, props, steps and teleporters result. The Hulk's talks are followed through
// the number of times their closing events fire, and the light through its particle nodes and its
// looping sound. Most checks come in pairs: first that an early attempt leaves things as they
// were, then that the same attempt works once its condition is met. The last two tests play the
// walkthrough to its end and read the audio record, with sound effects on and off.
TEST_F(Stage23PlayTest, TheSecondTalkWaitsForThePliersAndTheWheels)
{
    ASSERT_TRUE(play(walkthroughTo("until step GET_PIPE_PROP") + "wait 2\ntap HulkIn2")) << harness().getFailure();
    // The refusal is picked by chance, so any line of the set will do.
    EXPECT_EQ(linesOf(HERO_REFUSALS).count(wordsAfterWalk()), 1u);
    ASSERT_TRUE(harness().wait(3)) << harness().getFailure();
    // The one firing belongs to the first talk, which gave the Pipe; the refused tap must not add
    // a second.
    EXPECT_EQ(timesFired("HulkYesOverCallBack"), 1);
    EXPECT_TRUE(hasProp("Pipe"));
    EXPECT_EQ(bubble(), "");

    // Plays just the rest of the walkthrough, by cutting off the part up to "tap HulkIn2" that was
    // already played. This relies on the shorter text being the exact beginning of the longer one.
    ASSERT_TRUE(play(walkthroughTo("until step HULK_MOVE_CAR").substr(walkthroughTo("tap HulkIn2").size()))) << harness().getFailure();
    EXPECT_TRUE(object("TP20To21")->obj.isTPEnable);
    EXPECT_TRUE(object("CarIn2")->touchable);
    // From the third talk on, touching the Hulk walks to him for a refusal.
    ASSERT_TRUE(play("tap HulkIn2\nuntil step HULK_OPEN_OUTLET timeout 20\nwait 2\ntap HulkIn2")) << harness().getFailure();
    EXPECT_EQ(linesOf(HERO_REFUSALS).count(wordsAfterWalk()), 1u);
    EXPECT_TRUE(object("TP21To22")->obj.isTPEnable);
    // One firing for each of the three talks; neither refusal has added to it.
    EXPECT_EQ(timesFired("HulkYesOverCallBack"), 3);
}

TEST_F(Stage23PlayTest, TheHerosRefusalsComeInTurnsOfOneInThree)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    // Entry 0 is unused, so that a line's number is its index.
    int times[4] = {0, 0, 0, 0};
    for (int call = 0; call < 300; ++call) {
        stage->showDialogWithPeople(false);
        for (int n = 1; n <= 3; ++n)
            if (bubble() == text(format(HERO_REFUSALS, n)))
                ++times[n];
    }
    // A call whose bubble matches none of the three lines would leave the sum short of 300.
    EXPECT_EQ(times[1] + times[2] + times[3], 300);
    // An even pick gives 100 of each with a standard deviation of about 8 (the root of 300 x 1/3 x
    // 2/3), so a margin of 30 leaves chance very little room to fail the test.
    for (int n = 1; n <= 3; ++n)
        EXPECT_NEAR(times[n], 100, 30) << n;
}

TEST_F(Stage23PlayTest, TheSecondCarSaysWhatItStillNeeds)
{
    struct Case {
        const char* what;
        const char* upToLine;
        const char* textId;
    };
    const Case cases[] = {
        {"the lock open, no wheels", "until step USE_PLLERS_PROP", "TID_S_05_03_CAR4_MSG"},
        {"both, the Hulk not yet asked", "until step USE_COUMPOUND_WHEELIN2", "TID_S_05_03_CAR3_MSG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts over, because walkthroughTo gives the steps from the beginning.
        ASSERT_NO_FATAL_FAILURE(enterStage());
        ASSERT_TRUE(play(walkthroughTo(c.upToLine) + "\nwait 2\ntap CarIn2")) << harness().getFailure();
        EXPECT_EQ(wordsAfterWalk(), text(c.textId));
        // Words alone are not enough: the way on from the car must still be shut.
        EXPECT_FALSE(object("TP20To21")->obj.isTPEnable);
    }
}

TEST_F(Stage23PlayTest, TheLightWantsTheTransmitterMovedAndTheExitTheCaptainSaved)
{
    ASSERT_TRUE(play(walkthroughTo("until step GOTO_UPSTAIRS") + "wait 2\nselect CupIn3Full\ntap Light")) << harness().getFailure();
    EXPECT_EQ(wordsAfterWalk(), text("TID_S_05_03_LIGHT_MSG"));
    ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
    // A refused use must not spend the cup, which is needed again below.
    EXPECT_TRUE(hasProp("CupIn3Full"));
    EXPECT_EQ(timesPlayed("electricityair_spawn.mp3"), 0);
    EXPECT_EQ(nodesNamed("stage_05_03_boom.plist"), 0);

    ASSERT_TRUE(play("tap End")) << harness().getFailure();
    EXPECT_EQ(wordsAfterWalk(), text("TID_S_05_03_END_MSG"));
    ASSERT_TRUE(harness().wait(3)) << harness().getFailure();
    EXPECT_FALSE(stepDone("SUCCESS"));
    // The end of the stage locks it, so an unlocked stage shows that the visit goes on.
    EXPECT_FALSE(stage->isLock());

    // PullOne moves the transmitter; the light then lights.
    ASSERT_TRUE(play("tap PullOne\nuntil step MOVE_TRANSMITTER timeout 10\nselect CupIn3Full\ntap Light"))
        << harness().getFailure();
    // Stops on the frame in which the sound starts, or gives up after 600. The checks below need
    // that moment: the sparks are there and the cup is spent, but the step is not yet done.
    for (int frame = 0; frame < 600 && timesPlayed("electricityair_spawn.mp3") == 0; ++frame)
        harness().advanceFrame();
    EXPECT_EQ(nodesNamed("stage_05_03_boom.plist"), 2);
    EXPECT_EQ(nodesNamed("stage_05_03_smoke.plist"), 2);
    EXPECT_FALSE(hasProp("CupIn3Full"));
    EXPECT_FALSE(stepDone("USE_FULLCUP_PROP"));
    ASSERT_TRUE(play("until step USE_FULLCUP_PROP timeout 10")) << harness().getFailure();
    // The sparks are gone once they have burnt out.
    ASSERT_TRUE(harness().wait(3)) << harness().getFailure();
    EXPECT_EQ(nodesNamed("stage_05_03_boom.plist") + nodesNamed("stage_05_03_smoke.plist"), 0);
    // With its text emptied, the exit no longer has a reason to refuse the hero.
    EXPECT_TRUE(object("End")->obj.Intro.empty());
    // A later word to the Hulk's shared counter ends nothing: its answer
    // after PullOne's talk is no answer.
    fire("HulkYesOverCallBack");
    ASSERT_TRUE(harness().wait(3)) << harness().getFailure();
    EXPECT_EQ(timesFired("HulkPullOverCallBack"), 1);
    EXPECT_EQ(timesFired("HulkStrakeOverCallBack"), 1);
    // The Pipe came with the first talk's answer, so this shows that the extra event doesn't hand
    // it out again.
    EXPECT_FALSE(hasProp("Pipe"));
}

TEST_F(Stage23PlayTest, TheWalkthroughEndsAtTheSuccessNodeWithTheSceneStillAndTheSparksSilent)
{
    ASSERT_TRUE(play(wholeWalkthrough())) << harness().getFailure();
    EXPECT_TRUE(stepDone("SUCCESS"));
    EXPECT_TRUE(stage->isLock());
    EXPECT_TRUE(stage->getCurScene()->isPaused());
    // -1 stands for no sound seen yet. The calls are read in the order they were made, so the id
    // is known by the time its STOP comes; a STOP for some other sound doesn't count.
    int electricity = -1;
    bool stopped = false;
    for (const engine::AudioEngine::Call& call : engine::AudioEngine::getCalls()) {
        if (call.operation == engine::AudioEngine::Operation::PLAY && call.file == "electricityair_spawn.mp3") {
            EXPECT_TRUE(call.loop);
            electricity = call.audioId;
        }
        stopped = stopped || (call.operation == engine::AudioEngine::Operation::STOP && call.audioId == electricity);
    }
    EXPECT_NE(electricity, -1);
    EXPECT_TRUE(stopped);
}

TEST_F(Stage23PlayTest, WithSoundEffectsOffTheLightHasNoSoundToStop)
{
    SoundMgr::getInstance()->soundSwitch();
    // soundSwitch toggles, so this makes sure that the result is off and not on.
    ASSERT_FALSE(SoundMgr::getInstance()->isSoundOn());
    ASSERT_TRUE(play(wholeWalkthrough())) << harness().getFailure();
    EXPECT_TRUE(stepDone("SUCCESS"));
    for (const engine::AudioEngine::Call& call : engine::AudioEngine::getCalls()) {
        EXPECT_FALSE(call.operation == engine::AudioEngine::Operation::PLAY && call.file == "electricityair_spawn.mp3");
        // No STOP of any kind may be recorded: the light never started a sound, so there is no id
        // to stop.
        EXPECT_NE(call.operation, engine::AudioEngine::Operation::STOP);
    }
}

} // namespace
