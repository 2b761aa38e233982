// Stage 21 played through the harness on the game's packed data: the
// touch rules, the arrivals, the talks and their answers, the lift, the
// grail and the ending. Each test plays the walkthrough up to where it
// starts.

#include "Stage21PlayFixture.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"

#include "engine/base/Random.h"
#include "engine/ui/Text.h"

#include <set>
#include <vector>

namespace {

class Stage21Test : public test::Stage21PlayTest {
protected:
    // Asked twice, the speaker `id` refuses both times and, his refusal
    // played out (`refusalEnd`), can be asked again.
    void expectRefusedEveryTime(const std::string& id, const std::string& refusalEnd)
    {
        // The second round is what proves the point: a refusal that used the speaker up would pass
        // the first and fail here.
        for (int ask = 1; ask <= 2; ++ask) {
            SCOPED_TRACE(ask);
            // A failed ASSERT leaves only this helper, not the test that called it, so callers
            // wrap the call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_TRUE(play("tap " + id + "\nuntil event " + refusalEnd + " timeout 15")) << harness().getFailure();
            EXPECT_TRUE(saidOneOf(HERO_REFUSALS)) << lastWords();
            EXPECT_TRUE(object(id)->touchable);
        }
    }
};

TEST_F(Stage21Test, TheGrailOpensTheSuccessLayerHalfASecondAfterItsPickUpWithTouchOffMeanwhile)
{
    ASSERT_TRUE(playWalkthroughThrough("EndGail")) << harness().getFailure();
    ASSERT_TRUE(harness().untilStep("GET_GRAIL", 10)) << harness().getFailure();
    // The time is taken as soon as the step is seen, so the delay measured below runs from the
    // pick-up and not from the tap that led to it.
    const double picked = now();
    EXPECT_FALSE(stage->isTouchEnable());
    // Touch being off and the stage being locked are separate states. During the half second only
    // touch is off; the lock is expected once the success layer is there.
    EXPECT_FALSE(stage->isLock());
    EXPECT_EQ(lastWords(), text("TID_S_05_01_GAILEND_MSG"));
    EXPECT_EQ(timesPlayed("flower_growup.mp3"), 1);
    EXPECT_FALSE(object("EndGail")->obj.node->isVisible());
    ASSERT_TRUE(harness().untilLayer("LayerGameSuccess", 2)) << harness().getFailure();
    // The tolerance is 1.5 / 60 = 0.025 seconds, one and a half frames at sixty a second, so
    // anything from 0.475 to 0.525 passes.
    EXPECT_NEAR(now() - picked, 0.5, 1.5 / 60);
    EXPECT_TRUE(stage->isLock());
}

TEST_F(Stage21Test, TouchStaysOffOnEitherLadderWhateverTurnsItOnAndComesBackAtTheTop)
{
    struct Case {
        const char* from;   // the walkthrough through this
        const char* tap;    // the object whose walk climbs a ladder
        int ladder;
        int end;
    };
    // In the first row the hero goes from the platform over space 13 to the ground, space 10. In
    // the second, the walk to the primitive leads him over space 11 to space 12.
    const Case cases[] = {
        {"GET_LADDER_PROP", "Ladder2", 13, 10},
        {"LedderLeftOpenEndCallBack", "PrimitiveEIn1", 11, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        ASSERT_NO_FATAL_FAILURE(enterStage());
        ASSERT_TRUE(playWalkthroughThrough(c.from)) << harness().getFailure();
        ASSERT_TRUE(harness().tap(c.tap)) << harness().getFailure();
        int framesOnLadder = 0;
        // The limit of 600 frames keeps a hero who never arrives from hanging the test; the check
        // of his space after the loop then fails instead.
        for (int frame = 0; frame < 600 && heroSpace() != c.end; ++frame) {
            harness().advanceFrame();
            // Frames before and after the ladder are skipped, as the rule about touch holds only
            // while the hero is in the ladder's space.
            if (heroSpace() != c.ladder)
                continue;
            EXPECT_FALSE(stage->isTouchEnable()) << "frame " << frame;
            // Something turns it on: the next frame turns it off again.
            stage->setTouchEnable(true);
            ++framesOnLadder;
        }
        // Without this, a hero who reached the end without passing the ladder's space would go
        // through with no check made in the loop.
        EXPECT_GT(framesOnLadder, 10);
        EXPECT_EQ(heroSpace(), c.end);
        // Touch isn't expected back at the very moment of arrival; one more frame is played before
        // it is checked.
        harness().advanceFrame();
        EXPECT_TRUE(stage->isTouchEnable());
    }
}

TEST_F(Stage21Test, TheGrailIsSeenOnceWalkingLeftOnTheLedge)
{
    ASSERT_TRUE(playWalkthroughThrough("SCENE3_FOUND_GRAIL")) << harness().getFailure();
    EXPECT_EQ(lastWords(), text("TID_S_05_01_SEEGAIL_MSG"));
    EXPECT_FALSE(stage->isTouchEnable());
    // The sign of the horizontal scale is the way the hero faces: 1 here, -1 when he turns the
    // other way in the lift tests below.
    EXPECT_EQ(stage->getActor()->getScaleX(), 1);
    // Kept for the end of the test, where the hero must get past this point without being stopped
    // again.
    const float stoppedAt = stage->getActor()->getPositionX();
    EXPECT_LT(stoppedAt, node("ZarboGetPostNode")->getPositionX());
    // The sight holds touch off only briefly; 0.6 seconds later the player must be in control
    // again.
    ASSERT_TRUE(harness().wait(0.6)) << harness().getFailure();
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(node("ZarboGround")->getOpacity(), 0);

    // Across the ledge and back: no second sight stops the walk.
    const int lines = timesPlayed("pop_text.mp3");
    ASSERT_TRUE(play("tap Ground31East\nwait 3\ntap Ground31West\nwait 3")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 31);
    EXPECT_TRUE(stage->isTouchEnable());
    // More than 20 to the left of the first stop shows that he walked on through the place where
    // the grail had halted him.
    EXPECT_LT(stage->getActor()->getPositionX(), stoppedAt - 20);
    // Counting the sound of the speech bubble catches even a repeat of the same words, which a
    // comparison of the last words would miss.
    EXPECT_EQ(timesPlayed("pop_text.mp3"), lines);
}

// Only a touch of "Ladder2" from the platform, or of "StairsIn3" from the
// ground once the primitive holds it, goes on over the ladder; the space
// that counts is the one the touch came from.
TEST_F(Stage21Test, TheLaddersGoOnOnlyFromTheSpaceTheirTouchCameFrom)
{
    struct Case {
        const char* from;
        const char* lines;
        int end;
    };
    // The same object appears from both sides: Ladder2 ends in 15 from the ground but in 10 from
    // the platform, and StairsIn3 ends in 30 from the ledge but in 31 from the ground.
    const Case cases[] = {
        {"LedderLeftOpenEndCallBack", "tap Ladder2\nwait 8", 15},  // up from the ground and no further
        {"GET_LADDER_PROP", "tap Ladder2\nwait 4", 10},             // from the platform, down
        {"SCENE3_FOUND_GRAIL", "wait 0.6\ntap StairsIn3\nwait 5", 30},  // from the ledge: down, and no climb
        {"PrimitiveJumpOverCallBack", "tap StairsIn3\nwait 5", 31},     // from the ground: up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        ASSERT_NO_FATAL_FAILURE(enterStage());
        ASSERT_TRUE(playWalkthroughThrough(c.from)) << harness().getFailure();
        // The scripts end in plain waits rather than waiting for a space, so that a hero who
        // wrongly went on over the ladder would have time to do so and be found in the wrong
        // place.
        ASSERT_TRUE(play(c.lines)) << harness().getFailure();
        EXPECT_EQ(heroSpace(), c.end);
        EXPECT_TRUE(stage->isTouchEnable());
    }
}

TEST_F(Stage21Test, ThePrimitiveOfScene2IsCalledFromAboveAtOnceAndLowersTheHeroOnce)
{
    ASSERT_TRUE(playWalkthroughThrough("ElevatorUpOverCallBack")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 23);
    const engine::Vec2 above = stage->probe().heroPosition;
    ASSERT_TRUE(harness().tap("PrimitiveEIn2")) << harness().getFailure();
    // Read straight after the tap: from above he speaks where he stands, with his position
    // unchanged, instead of walking first.
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboSpeak");
    EXPECT_EQ(stage->probe().heroPosition, above);
    EXPECT_EQ(stage->getActor()->getScaleX(), -1);

    // He sends the hero to the lift and lets him down, once; before the
    // keypad nobody has walked away.
    ASSERT_TRUE(harness().untilEvent("ElevatorDownOverCallBack", 15)) << harness().getFailure();
    // Two more seconds give a second lowering the chance to happen, so that the count of 1 below
    // means something.
    ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
    EXPECT_EQ(timesFired("ElevatorDownOverCallBack"), 1);
    EXPECT_EQ(heroSpace(), 22);
    EXPECT_TRUE(stage->isTouchEnable());
    // Neither the step nor the line that goes with it may come yet. The next test covers the same
    // ride after the keypad, where both are expected.
    EXPECT_FALSE(stepDone("LET_PRIMITIVE_WALKAWAY"));
    EXPECT_NE(lastWords(), text("TID_S_05_01_DOWN_MSG"));

    // From below the hero walks to him, and before the rotten ladder is
    // known he only gets a refusal.
    ASSERT_TRUE(harness().tap("PrimitiveEIn2")) << harness().getFailure();
    // The same tap from below must not start the speech at once, as the hero has to walk to the
    // primitive first.
    EXPECT_NE(stage->probe().heroAnimation, "ZarboSpeak");
    ASSERT_TRUE(harness().wait(3)) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 21);
    EXPECT_TRUE(saidOneOf(HERO_REFUSALS)) << lastWords();
    EXPECT_TRUE(object("PrimitiveEIn2")->touchable);
}

TEST_F(Stage21Test, LoweredAfterTheKeypadTheHeroLetsThePrimitiveGo)
{
    ASSERT_TRUE(playWalkthroughThrough("ElevatorDownOverCallBack")) << harness().getFailure();
    EXPECT_TRUE(stepDone("LET_PRIMITIVE_WALKAWAY"));
    EXPECT_EQ(lastWords(), text("TID_S_05_01_DOWN_MSG"));
    EXPECT_EQ(heroSpace(), 22);
    // The lift's own space must follow the ride too: it stands at 22, where the hero has just been
    // let down.
    EXPECT_EQ(object("LiftIn2")->obj.Space, 22);
}

TEST_F(Stage21Test, TheLiftSaysWhereItStandsAndALaterLineReplacesAnEarlier)
{
    struct Case {
        const char* what;
        const char* from;
        // Posted before the tap: a lift ride's end.
        const char* event;
        const char* says;
        // The expected horizontal scale of the hero, or 0 where the row makes no claim about which
        // way he faces.
        float facing;
    };
    const Case cases[] = {
        {"below, before the keypad", "DoorIn1To2", nullptr, "TID_S_05_01_HELP_MSG", 0},
        {"above, with the hero", "ElevatorUpOverCallBack", nullptr, "TID_S_05_01_ZARBOWORDDOWN_MSG", -1},
        {"below, the primitive gone", "ElevatorDownOverCallBack", nullptr, "TID_S_05_01_CANTUP_MSG", 0},
        {"above, the primitive gone", "ElevatorDownOverCallBack", "ElevatorUpOverCallBack",
         "TID_S_05_01_ZARBOWORDDOWN_MSG", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(enterStage());
        ASSERT_TRUE(playWalkthroughThrough(c.from)) << harness().getFailure();
        // The std::string makes this a comparison of text; two plain char pointers would be
        // compared by address. This row's walkthrough ends with the tap on the door, so the
        // arrival in scene 2 still has to be waited for.
        if (c.from == std::string("DoorIn1To2")) {
            ASSERT_TRUE(harness().untilScene(2, 15)) << harness().getFailure();
        }
        // The last row first plays the ride down and then posts the end of a ride up, which puts
        // the lift above after the primitive has gone.
        if (c.event != nullptr)
            fire(c.event);
        // The second before the tap lets anything still running from the walkthrough or the posted
        // event play out, so that the last words are the lift's.
        ASSERT_TRUE(play("wait 1\ntap LiftIn2\nwait 3")) << harness().getFailure();
        EXPECT_EQ(lastWords(), text(c.says));
        if (c.facing != 0) {
            EXPECT_EQ(stage->getActor()->getScaleX(), c.facing);
        }
    }
}

TEST_F(Stage21Test, AnyTouchAfterTheRideUpAloneTakesTheHeroDownToTheFootOfTheLift)
{
    ASSERT_TRUE(playWalkthroughThrough("ElevatorZarboUpOverCallBack")) << harness().getFailure();
    EXPECT_EQ(heroSpace(), 25);
    EXPECT_TRUE(stepDone("TRY_SCENE2_ELEVATOR"));
    EXPECT_TRUE(stage->isTouchEnable());
    // The door is chosen because its normal effect is easy to see: had the touch counted as a
    // walk, the hero would be on his way to scene 1 instead of riding down.
    ASSERT_TRUE(harness().tap("DoorIn2To1")) << harness().getFailure();
    EXPECT_TRUE(stage->isTouchEnable());
    ASSERT_TRUE(harness().untilEvent("ElevatorZarboDownOverCallBack", 5)) << harness().getFailure();
    ASSERT_TRUE(harness().wait(2)) << harness().getFailure();
    // Still scene 2 two seconds after the ride: the touch was spent on the descent and wasn't
    // carried out afterwards as well.
    EXPECT_EQ(stage->probe().curScene, 2);
    EXPECT_EQ(heroSpace(), 21);
    EXPECT_EQ(lastWords(), text("TID_S_05_01_HELP_MSG"));
    EXPECT_TRUE(object("LiftSwich")->touchable);
    // The lift rests in space 22 while the hero stands beside it in 21, so the two have to be set
    // apart at the end of the ride.
    EXPECT_EQ(object("LiftIn2")->obj.Space, 22);

    // The next touch walks as any other.
    ASSERT_TRUE(play("tap DoorIn2To1\nuntil scene 1 timeout 10")) << harness().getFailure();
}

TEST_F(Stage21Test, TheKeypadOpensAfreshAtEveryArrivalUntilTheNumberIsInAndScene1IsLookedAt)
{
    ASSERT_TRUE(playWalkthroughThrough(KEYPAD)) << harness().getFailure();
    // A 4 is entered and left unconfirmed before the keypad is closed. When it opens again it must
    // show 0, not the old 4.
    ASSERT_TRUE(play("tapWidget Keyboard4\ntapWidget BackBT\ntap PasswordBox\nuntil layer LayerElevatorPasswordUI"))
        << harness().getFailure();
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(dialogNode("KeyboardText"))->getString(), "0");

    // Taken before the number is confirmed, to show below that looking at scene 1 moves only the
    // view and not the hero.
    const engine::Vec2 hero = stage->probe().heroPosition;
    ASSERT_TRUE(play("tapWidget Keyboard4\ntapWidget Keyboard1\ntapWidget Keyboard2\ntapWidget SureBT"))
        << harness().getFailure();
    // Scene 1 on show in place of scene 2, the hero and the scene number
    // where they were.
    EXPECT_TRUE(onShow("Scene_05_01_01"));
    EXPECT_FALSE(onShow("Scene_05_01_02"));
    // The scene number stays at 2 although scene 1 is on show, so code that asks for the current
    // scene during this look still gets the hero's scene.
    EXPECT_EQ(stage->probe().curScene, 2);
    EXPECT_EQ(stage->probe().heroPosition, hero);
    EXPECT_FALSE(stage->isTouchEnable());
    // The event marks the end of the look: scene 2 comes back on show and touch is returned
    // together with it.
    ASSERT_TRUE(harness().untilEvent("LeftUpIn1VoerCallBack", 5)) << harness().getFailure();
    EXPECT_TRUE(onShow("Scene_05_01_02"));
    EXPECT_FALSE(onShow("Scene_05_01_01"));
    EXPECT_TRUE(stage->isTouchEnable());

    // The keypad is done with: its box no longer takes touches.
    EXPECT_FALSE(object("PasswordBox")->touchable);
}

TEST_F(Stage21Test, TheDoorToTheLiftHallWaitsForTheCarryAndTheMenLoadTheBulldozerOnce)
{
    ASSERT_TRUE(playWalkthroughThrough("CaptainIn1")) << harness().getFailure();
    ASSERT_TRUE(harness().untilStep("SCENE1_CAPTAIN_HELP", 5)) << harness().getFailure();
    // While the men are carrying, neither they nor the things they work with take touches, so no
    // talk can cut into the scene.
    for (const char* id : {"CaptainIn1", "CyclopiaIn1", "Bulldozer", "BatteryBox"})
        EXPECT_FALSE(object(id)->touchable) << id;
    // Before the carry is over, three seconds after a tap on the door the hero must still be in
    // scene 1.
    ASSERT_TRUE(play("tap DoorIn1To2\nwait 3")) << harness().getFailure();
    EXPECT_EQ(stage->probe().curScene, 1);

    // The script goes through the door once the carry has ended, watches the loading, walks back
    // to scene 1 and returns. The last four seconds in scene 2 leave time for a second loading,
    // which the counts below would show.
    ASSERT_TRUE(play("until event PirateIn1CarryOverCallBack timeout 10\ntap DoorIn1To2\nuntil scene 2 timeout 10\n"
                     "until event UpToCarOverCallBack timeout 5\ntap Ground21West\nwait 5\ntap DoorIn2To1\n"
                     "until scene 1 timeout 10\ntap DoorIn1To2\nuntil scene 2 timeout 10\nwait 4"))
        << harness().getFailure();
    EXPECT_EQ(timesFired("CellOutCallBack"), 1);
    EXPECT_EQ(timesFired("UpToCarOverCallBack"), 1);
    EXPECT_TRUE(object("CaptainIn2")->touchable);
    EXPECT_FALSE(object("Battery")->obj.node->isVisible());
}

TEST_F(Stage21Test, TheBulldozerAndItsBatteryBoxCheckTheBulldozerOnlyTheBatteryChecksTheBattery)
{
    struct Case {
        const char* lines;
        // The one step of the two that the row's touch must mark; the other has to stay undone.
        const char* marks;
    };
    const Case cases[] = {
        {"tap Battery\nwait 6", "CHECK_BATTERY"},
        {"tap DoorIn1To2\nuntil scene 2 timeout 10\ntap Bulldozer\nwait 6", "CHECK_BULLDOZER"},
        {"tap DoorIn1To2\nuntil scene 2 timeout 10\ntap BatteryBox\nwait 6", "CHECK_BULLDOZER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        ASSERT_NO_FATAL_FAILURE(enterStage());
        ASSERT_TRUE(play(std::string("wait 2\n") + c.lines)) << harness().getFailure();
        // Both steps are checked in every row. For the battery box, CHECK_BULLDOZER must be done
        // and CHECK_BATTERY not, so a touch that marked both would fail.
        for (const char* step : {"CHECK_BATTERY", "CHECK_BULLDOZER"})
            EXPECT_EQ(stepDone(step), c.marks == std::string(step)) << step;
    }
}

TEST_F(Stage21Test, AWayStillShutSaysWhyAtItsTeleporter)
{
    struct Case {
        // Null means the stage as it is entered, with no walkthrough played.
        const char* from;  // the walkthrough through this, or the start
        const char* lines;
        const char* says;
    };
    const Case cases[] = {
        {nullptr, "wait 2\ntap Ground15\nwait 5", "TID_S_05_01_WALK_MSG"},
        {nullptr, "wait 2\ntap PrimitiveEIn1\nwait 5", "TID_S_05_01_WALK_MSG"},
        {"HulkHelpEndCallBack", "tap Ground10West\nwait 3", "TID_S_05_01_WALK_MSG"},
        {"DoorIn1To2", "until scene 2 timeout 10\ntap Ground20\nwait 8", "TID_S_05_01_WALK_MSG"},
        {"DoorIn1To2", "until scene 2 timeout 10\ntap Ground24\nwait 5", "TID_S_05_01_CANTTOUCH_MSG"},
        {"SCENE3_CHECK_BADLADDER", "tap Ground31East\nwait 4", "TID_S_05_01_UP_MSG"},
        // The gap to the grail, before and after it was seen.
        {"PrimitiveJumpOverCallBack", "tap Ground32\nwait 6\ntap Grail\nwait 3", "TID_S_05_01_WALK_MSG"},
        {"SCENE3_FOUND_GRAIL", "wait 0.6\ntap Grail\nwait 5", "TID_S_05_01_GRAIL_MSG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from != nullptr ? c.from : "the start") + ": " + c.lines);
        ASSERT_NO_FATAL_FAILURE(enterStage());
        if (c.from != nullptr) {
            ASSERT_TRUE(playWalkthroughThrough(c.from)) << harness().getFailure();
        }
        // Each script ends in a wait long enough for the hero to walk up to the closed way, since
        // the words are due there and not at the tap.
        ASSERT_TRUE(play(c.lines)) << harness().getFailure();
        // Only the last line spoken is compared, so in the row with two taps, Ground32 and then
        // Grail, it is the answer to the second that counts.
        EXPECT_EQ(lastWords(), text(c.says));
    }
}

TEST_F(Stage21Test, TheHulkPromisesThenLiftsWithoutAWordThenRefusesUntilTheGrailIsSeen)
{
    ASSERT_TRUE(playWalkthroughThrough("HULK_PROMISE_HELP")) << harness().getFailure();
    EXPECT_TRUE(saidOneOf(HERO_THANKS)) << lastWords();
    // He can't be asked again while he is still giving his promise; touch on him returns with
    // HulkHelpYesEndCallBack.
    EXPECT_FALSE(object("HulkIn1")->touchable);
    ASSERT_TRUE(playWalkthroughThrough("HulkHelpYesEndCallBack")) << harness().getFailure();
    EXPECT_TRUE(object("HulkIn1")->touchable);

    // The second talk (after the tablet): onto the platform, and no line.
    ASSERT_TRUE(playWalkthroughThrough("HulkIn1")) << harness().getFailure();
    // The count is taken after the tap on the Hulk and before the lift is over, so any line spoken
    // while he lifts the hero would raise it.
    const int lines = timesPlayed("pop_text.mp3");
    ASSERT_TRUE(playWalkthroughThrough("HulkHelpEndCallBack")) << harness().getFailure();
    EXPECT_TRUE(stepDone("ZARBO_UP_PLATFORM"));
    EXPECT_EQ(timesPlayed("pop_text.mp3"), lines);
    // Space 15 is the platform, the same space that Ladder2 leads up to from the ground.
    EXPECT_EQ(heroSpace(), 15);
    EXPECT_TRUE(stage->isTouchEnable());

    // Down again, he refuses every time.
    ASSERT_TRUE(playWalkthroughBefore("stairs")) << harness().getFailure();
    ASSERT_NO_FATAL_FAILURE(expectRefusedEveryTime("HulkIn1", "HulkDoubtEndCallBack"));
    // However often he refuses, the step for his help in scene 3 must stay undone, or the refusals
    // would open the way early.
    EXPECT_FALSE(stepDone("HULK_TOSCENE3_HELP"));
}

TEST_F(Stage21Test, TheCaptainOfTheYardRefusesBeforeTheBatteryTheNumberAndTheBulldozerAndIsAskedAgain)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    // Nothing but the opening wait has been played, so none of the things the captain waits for
    // has been done.
    ASSERT_NO_FATAL_FAILURE(expectRefusedEveryTime("CaptainIn1", "CaptainDoubtOverCallBack"));
    EXPECT_FALSE(stepDone("SCENE1_CAPTAIN_HELP"));
    // A refusal must not set off the carry either, which would load the bulldozer before its time.
    EXPECT_EQ(timesFired("PirateIn1CarryOverCallBack"), 0);
}

TEST_F(Stage21Test, TheHerosLinesAreEachOfTheThreeOfAFamily)
{
    for (const bool thanks : {true, false}) {
        std::set<std::string> seen;
        // Each seed gives one line, and the set gathers the different ones. Sixty draws are ample
        // to meet all three, and as the seeds are fixed the result is the same on every run.
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            engine::Random::seed(seed);
            stage->showDialogWithPeople(thanks);
            seen.insert(lastWords());
        }
        // Comparing whole sets checks both directions: no line of the family is left out, and none
        // from the other family slips in.
        EXPECT_EQ(seen, linesOf(thanks ? HERO_THANKS : HERO_REFUSALS));
    }
}

TEST_F(Stage21Test, AnUnknownEventOrASpeechEndWithNobodySpokenToChangesNothing)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    const StageProbe before = stage->probe();
    const std::string said = lastWords();
    // The last name ends in Callback with a small b, where the other events end in CallBack. The
    // checks on Ladder2 and TP10To15 below see that it opens nothing.
    for (const char* event : {"NoSuchCallBack", "ZarboSpeakOverCallBack", "LedderRightOpenEndCallback"})
        fire(event);
    // One frame is played before the second look, so that an effect which shows only at the next
    // update is caught too.
    harness().advanceFrame();
    const StageProbe after = stage->probe();
    // The whole state is compared through its description, so a change in any part that it covers
    // fails the test.
    EXPECT_EQ(after.describe(), before.describe());
    EXPECT_EQ(lastWords(), said);
    EXPECT_FALSE(object("Ladder2")->touchable);
    EXPECT_FALSE(object("TP10To15")->obj.isTPEnable);
}

} // namespace
