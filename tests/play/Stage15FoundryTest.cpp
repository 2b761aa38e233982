// Stage 15's foundry through the harness: the casting and what it gives, the
// rod before and after the pump, the treadmill's engine sound, the lift that
// needs oil, and the mould chair and the turntable that work once.

#include "Stage15PlayFixture.h"

#include <vector>

namespace {

using test::Stage15PlayTest;

// Checks the foundry's rules by firing animation events or sending the hero to a named object,
// then reading step flags, touch state, sounds and event counts. Each test calls enterFoundry
// before anything of its own that touches the foundry. count and stops tally what the harness and
// the audio engine have recorded, so a test that must prove nothing happened compares tallies from
// before and after.
class Stage15FoundryTest : public Stage15PlayTest {
protected:
    // In the foundry, the hero on its left floor.
    void enterFoundry()
    {
        // ASSERT_TRUE returns from the enclosing function, so it needs a void one; that is why the
        // helper gives nothing back.
        ASSERT_TRUE(settle()) << harness().getFailure();
        stage->chgScene(5);
        placeHero(50, "ZarboTreadmillPoint");
    }
    int count(const std::string& event)
    {
        const auto& events = harness().getFrameEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    int stops(int audioId) const
    {
        const auto& calls = engine::AudioEngine::getCalls();
        // Only a STOP with this very id counts, so stops of other sounds do not blur the result.
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioEngine::Call& call) {
            return call.operation == engine::AudioEngine::Operation::STOP && call.audioId == audioId;
        }));
    }
};

TEST_F(Stage15FoundryTest, ACastingGivesTheMouldsSwordOnlyFromMoltenIronAndAlwaysEmptiesTheFurnace)
{
    // The two Katana rows differ only in the rod: the sword falls both times, but the treadmill
    // step counts only with the rod pulled. The BigSword row shows a sword that marks no step, and
    // the last two rows lack a mould or the iron.
    const struct {
        int shape;
        bool iron;
        bool rodPulled;
        const char* sword;  // the object that falls out, or none
        const char* step;   // the step the casting marks, or none
        bool treadmillCounts;
    } cases[] = {
        {1, true, true, "NavySword", "NAVY_SWORD_MOULD", true},
        {2, true, false, "Katana", "KATANA_MOULD", false},
        {2, true, true, "Katana", "KATANA_MOULD", true},
        {3, true, true, "BigSword", nullptr, false},
        {0, true, true, nullptr, nullptr, false},
        {1, false, true, nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mould " << c.shape << (c.iron ? " with iron" : " empty")
                                        << (c.rodPulled ? ", rod pulled" : ""));
        // Each row needs a freshly entered stage: row 1 marks NAVY_SWORD_MOULD, and row 2 expects
        // that step undone.
        enterStage();
        enterFoundry();
        if (c.rodPulled)
            stage->doneStep("USE_PULLROD");
        stage->mouldShape = c.shape;
        // This event stands for the filled furnace, so no rod or pump has to be worked here.
        if (c.iron)
            fire("MaterialFullEndCallBack");
        // Set by hand, so that a true read afterwards can only come from the casting.
        obj("Treadmill")->touchable = false;
        fire("CastingEndCallBack");
        // Nothing cast frees the treadmill at once; a sword frees it at its end.
        EXPECT_EQ(obj("Treadmill")->touchable, c.sword == nullptr);
        ASSERT_TRUE(harness().wait(1.6));
        EXPECT_TRUE(obj("Treadmill")->touchable);
        // All three swords are looked at in every row, so a wrong sword falling beside the right
        // one is noticed too.
        for (const char* sword : {"NavySword", "Katana", "BigSword"}) {
            // The null test must come first, since a std::string cannot be built from a null
            // pointer.
            const bool fell = c.sword != nullptr && std::string(c.sword) == sword;
            EXPECT_EQ(objectShown(sword), fell) << sword;
            EXPECT_EQ(obj(sword)->touchable, fell) << sword;
        }
        EXPECT_EQ(node("Katana1111")->isVisible(), c.sword != nullptr && std::string(c.sword) == "Katana");
        for (const char* step : {"NAVY_SWORD_MOULD", "KATANA_MOULD"})
            EXPECT_EQ(stage->isStepDone(step), c.step != nullptr && std::string(c.step) == step) << step;
        // Nobody runs in this test, so where the step is done the casting itself has marked it.
        EXPECT_EQ(stage->isStepDone("USE_TREADMILL"), c.treadmillCounts);

        // The iron went with it: the next casting makes nothing.
        const int swords = count("NavySwordOutEndCallBack") + count("KatanaOutEndCallBack") +
                           count("BigSwordOutEndCallBack");
        fire("CastingEndCallBack");
        ASSERT_TRUE(harness().wait(1.6));
        // Compared with the total taken before the second casting and not with 1, because some
        // rows drop no sword at all.
        EXPECT_EQ(count("NavySwordOutEndCallBack") + count("KatanaOutEndCallBack") + count("BigSwordOutEndCallBack"),
                  swords);
    }
}

TEST_F(Stage15FoundryTest, TheRunHidesTheHeroAndCountsOnlyOnceTheRodAndANavySwordOrKatanaAreDone)
{
    enterFoundry();
    Actor* hero = stage->getActor();
    // The rod's step is marked directly; with no sword step beside it, the run below must not
    // count.
    stage->doneStep("USE_PULLROD");
    arrive("ZarboTreadmillPoint");
    EXPECT_FALSE(hero->isVisible());
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_FALSE(stage->isStepDone("USE_TREADMILL")) << "no sword cast yet";
    // The run hands back what it took at its start: the hero is visible again and touches work.
    ASSERT_TRUE(harness().untilEvent("RunTreadmillEndCallBack", 6)) << harness().getFailure();
    EXPECT_TRUE(hero->isVisible());
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(hero->curSpace, 50);
    EXPECT_EQ(hero->getScaleX(), 1);
    EXPECT_EQ(hero->getLocalZOrder(), 2147482647);

    // The big sword is no sword of the way.
    stage->mouldShape = 3;
    // The furnace has to be full first, or the casting would make nothing and the check below
    // would hold for the wrong reason.
    fire("MaterialFullEndCallBack");
    fire("CastingEndCallBack");
    EXPECT_FALSE(stage->isStepDone("USE_TREADMILL"));
    stage->doneStep("KATANA_MOULD");
    // The step is read without waiting for the run's end event, so it has to be marked at the
    // start of the run.
    arrive("ZarboTreadmillPoint");
    EXPECT_TRUE(stage->isStepDone("USE_TREADMILL"));
}

TEST_F(Stage15FoundryTest, TheRodSpillsTheIronBeforeThePumpAndFillsTheFurnaceAfterIt)
{
    enterFoundry();
    arrive("PullRod1");
    EXPECT_FALSE(obj("PullRod1")->touchable);
    // Without the pump the pull ends in the spill event: the iron lies there to be touched, the
    // rod is free again, and neither the rod's step nor the full furnace follows.
    ASSERT_TRUE(harness().untilEvent("IronComeOutEndCallBack", 3)) << harness().getFailure();
    EXPECT_FALSE(stage->isStepDone("USE_PULLROD"));
    EXPECT_EQ(timesPlayed("metal_move.mp3"), 1);
    EXPECT_TRUE(objectShown("Iron") && obj("Iron")->touchable);
    EXPECT_TRUE(obj("PullRod1")->touchable);
    EXPECT_EQ(count("MaterialFullEndCallBack"), 0);

    arrive("Plump");
    EXPECT_TRUE(stage->isStepDone("CONNECT_PLUMP"));
    EXPECT_FALSE(obj("Plump")->touchable);
    // The same pull now ends in the full furnace, and only this one marks USE_PULLROD. The sound
    // tally runs on from the first pull, hence 2.
    arrive("PullRod1");
    ASSERT_TRUE(harness().untilEvent("MaterialFullEndCallBack", 3)) << harness().getFailure();
    EXPECT_TRUE(stage->isStepDone("USE_PULLROD"));
    EXPECT_EQ(timesPlayed("metal_move.mp3"), 2);
    EXPECT_TRUE(obj("PullRod1")->touchable);

    // Full, the rod only says so.
    const int pulls = count("PullRod1EndCallBack");
    arrive("PullRod1");
    EXPECT_EQ(bubble(), text("TID_S_03_05_SWICH2_INTRO"));
    ASSERT_TRUE(harness().wait(1));
    EXPECT_EQ(count("PullRod1EndCallBack"), pulls);
}

TEST_F(Stage15FoundryTest, TheEngineLoopStopsAtTheFirstWorkSoundOnly)
{
    enterFoundry();
    fire("RunTreadmillStartCallBack");
    const int loop = lastPlayed("engine_run_tracktor_loop.mp3");
    ASSERT_NE(loop, -1);
    EXPECT_TRUE(isPlaying(loop));
    // The length of the whole call log is kept, so a stray stop with any other id would show up
    // below as well.
    const size_t calls = engine::AudioEngine::getCalls().size();
    fire("FurnaceWorkSoundCallBack");
    EXPECT_FALSE(isPlaying(loop));
    EXPECT_EQ(stops(loop), 1);
    fire("FurnaceWorkSoundCallBack");
    EXPECT_EQ(stops(loop), 1);
    EXPECT_EQ(engine::AudioEngine::getCalls().size(), calls + 1) << "the second stops nothing at all";
}

TEST_F(Stage15FoundryTest, TheLiftStaysRustedUntilTheOilIsPouredOnItOnce)
{
    enterFoundry();
    placeHero(51, "Lifter5DownPoint");
    // Fetched from the text table and not from the object, whose Intro is emptied once the oil is
    // poured.
    const std::string rusted = text("TID_S_03_05_LIFTER5_INTRO");
    ASSERT_TRUE(harness().tap("Lifter15Stick5")) << harness().getFailure();
    ASSERT_TRUE(harness().wait(1));
    EXPECT_EQ(bubble(), rusted);
    // Three seconds in all pass after the tap before the lift is declared unmoved.
    ASSERT_TRUE(harness().wait(2));
    EXPECT_EQ(count("Lifter5UpEndCallBack"), 0);
    EXPECT_FALSE(stage->isStepDone("USE_LIFTER5"));

    stage->giveProp("OilBottle");
    // The model's prop is selected directly, without a tap in the bag.
    stage->getModel().getProp("OilBottle")->setSelected(true);
    ASSERT_TRUE(harness().tap("Lifter15Stick5")) << harness().getFailure();
    ASSERT_TRUE(harness().untilStep("USE_OIL_TO_LIFTER5", 3)) << harness().getFailure();
    EXPECT_FALSE(hasProp("OilBottle"));
    EXPECT_TRUE(obj("Lifter15Stick5")->obj.Intro.empty());
    EXPECT_EQ(count("Lifter5UpEndCallBack"), 0) << "the oil is all the first visit does";

    ASSERT_TRUE(harness().wait(1));
    // The bottle is gone and nothing is selected for this tap; it is the step done before that
    // lets the lift carry the hero from space 51 to 52.
    ASSERT_TRUE(harness().tap("Lifter15Stick5")) << harness().getFailure();
    ASSERT_TRUE(harness().untilEvent("Lifter5UpEndCallBack", 6)) << harness().getFailure();
    EXPECT_TRUE(stage->isStepDone("USE_LIFTER5"));
    EXPECT_EQ(stage->getActor()->curSpace, 52);
}

TEST_F(Stage15FoundryTest, TheMouldChairAndTheTurntableEachWorkOnce)
{
    enterFoundry();
    arrive("MouldChair");
    ASSERT_TRUE(harness().untilEvent("MouldOutEndCallBack", 2)) << harness().getFailure();
    EXPECT_TRUE(obj("Mould")->touchable);
    arrive("MouldChair");
    ASSERT_TRUE(harness().wait(1));
    EXPECT_EQ(count("MouldOutEndCallBack"), 1);

    // Firing the end of the turntable's rise makes it touchable without playing what leads up to
    // it.
    fire("TurnTable15UpEndCallBack");
    EXPECT_TRUE(obj("Turntable15")->touchable);
    arrive("Turntable15");
    EXPECT_TRUE(stage->isStepDone("USE_TURNTABLE"));
    // One turn leads through the hub and back, so the state of both scenes is read only after this
    // last event.
    ASSERT_TRUE(harness().untilEvent("Door7Lock3EndCallBack", 8)) << harness().getFailure();
    // The whole ladder stands in the hub, and the foundry is back.
    EXPECT_TRUE(objectShown("WholeLadder") && obj("WholeLadder")->touchable);
    EXPECT_FALSE(objectShown("Ladder0"));
    EXPECT_FALSE(node("Scene2LadderDown")->isVisible());
    EXPECT_TRUE(obj("TP23To24")->obj.isTPEnable);
    EXPECT_TRUE(stage->getScene(5)->isVisible());
    EXPECT_FALSE(stage->getScene(2)->isVisible());
    EXPECT_TRUE(stage->isTouchEnable());

    const int turns = timesPlayed("winder_turn_loop.mp3");
    // The second arrival must neither start the winder sound again nor bring a second lock event.
    arrive("Turntable15");
    ASSERT_TRUE(harness().wait(3));
    EXPECT_EQ(timesPlayed("winder_turn_loop.mp3"), turns);
    EXPECT_EQ(count("Door7Lock3EndCallBack"), 1);
}

} // namespace
