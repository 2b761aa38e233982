// Stage 12 played through the harness on the game's packed data: the set-up,
// the shark of the hold, the jellyfish that hides, the bottle and the bait,
// the shelter's door, the net and the shrimps, the rocks and the crack.

#include "GameStagePlayFixture.h"

#include "stages/chapter3/Stage12.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Replays the stage's scripted walkthrough up to a chosen line, appends a few script lines that do
// one thing differently, and then checks the stage's probe, objects, nodes and inventory. The
// prefix decides the state a test starts from, so the same tap can be played before and after the
// step that changes its meaning. Every script is asserted to have run, with the harness's failure
// text as the message, because later checks mean nothing on a script that stopped early. Words are
// read straight after the tap that causes them, before the wait that follows. Tests that loop over
// separate cases enter the stage again for each one.
const char* const kShrimps[] = {"Shrimp1", "Shrimp2", "Shrimp3"};

class Stage12PlayTest : public test::GameStagePlayTest<Stage12> {
protected:
    Stage12PlayTest() : GameStagePlayTest(12) {}

    // The walkthrough up to and with its first line that begins with
    // `last`, without the lines that begin with any of `dropped`, nor the
    // achievement a player meets as the tenth stage he enters (this stage
    // is the first one entered here).
    std::string upTo(const std::string& last, std::vector<std::string> dropped = {}) const
    {
        // The list is taken by value, so these additions stay out of the caller's copy, and
        // `noOxygen` below can be reused between cases. Left in, the first line would wait for a
        // layer that does not come up here.
        dropped.push_back("until layer LayerShowAchievement");
        dropped.push_back("tapWidget CloseBT");
        return walkthroughTo(last, dropped);
    }

    int itemsOf(const std::string& id) const
    {
        // A const reference bound to a member of a returned temporary keeps the whole temporary
        // alive, so the items stay valid through the count even if the probe is returned by value.
        const auto& items = stage->probe().inventory;
        return static_cast<int>(
            std::count_if(items.begin(), items.end(), [&](const StageProbe::Item& item) { return item.id == id; }));
    }

    // The hero stopped `dx` to the right of where the jellyfish lives, as a
    // swim that ended there leaves him, and one frame played.
    void putHeroBesideJelly(float dx)
    {
        // Only x is offset, so the hero's distance from the jellyfish is `dx` itself and a test
        // can place him right at a threshold. The frame that follows lets the stage react to the
        // new position; without it the checks would still see the old state.
        hero()->setPosition(node("JellyFishNode")->getPosition() + engine::Vec2(dx, 0));
        harness().advanceFrame();
    }
    float jellyScale() const { return node("Jelly")->getScale(); }
};

TEST_F(Stage12PlayTest, TheShrimpsAreSeenButNotTakenAndTheFrontOfTheSeaBedCoversTheHeroInHisBrokenSuit)
{
    // Being touchable and being visible are separate states: the shrimps and the second rock start
    // in view but dead to taps, while the bottle's object starts both hidden and dead.
    for (const char* shrimp : kShrimps) {
        EXPECT_FALSE(object(shrimp)->touchable) << shrimp;
        EXPECT_TRUE(object(shrimp)->obj.node->isVisible()) << shrimp;
    }
    EXPECT_FALSE(object("CatchBottle")->touchable);
    EXPECT_FALSE(object("CatchBottle")->obj.node->isVisible());
    for (const char* waiting : {"Rock2", "S2Window_1"}) {
        EXPECT_FALSE(object(waiting)->touchable) << waiting;
        EXPECT_TRUE(object(waiting)->obj.node->isVisible()) << waiting;
    }
    // One above the hero's own order makes these nodes draw over him.
    for (const char* front : {"Anchor", "Scene1Core", "KelpNode"})
        EXPECT_EQ(node(front)->getLocalZOrder(), Actor::HERO_Z_ORDER + 1) << front;
    EXPECT_EQ(hero()->getLocalZOrder(), Actor::HERO_Z_ORDER);
    EXPECT_EQ(hero()->getSkinName(), SKIN_SWIM_BROKEN);

    // Before the spear the passage only has its words; a swim ends in the
    // stage's own pose.
    ASSERT_TRUE(play("wait 2\ntap S1ToS2Door")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_03_02_PASSAGE_INTRO"));
    // Five seconds leave time for a scene change, so still being in scene 1 shows that the tap did
    // not take him through the passage.
    ASSERT_TRUE(play("wait 5")) << harness().getFailure();
    EXPECT_EQ(stage->probe().curScene, 1);
    EXPECT_EQ(stage->probe().heroAnimation, ANIM_ZARBO_SWIM_STAND);
}

TEST_F(Stage12PlayTest, SwimmingPastTheSharksPointBeforeTheInkIsCaughtMidWayAndFailsOnce)
{
    ASSERT_TRUE(play(upTo("until event ShrinkCapturedCallBack") + "wait 1")) << harness().getFailure();
    // The window out lies past the shark: the hero is caught on his way.
    ASSERT_TRUE(play("tap S2Window_2\nuntil locked timeout 10")) << harness().getFailure();
    const float attackX = node("SharkEatPT")->getPositionX();
    // Strictly greater, since standing exactly on the point is still safe. The position is
    // compared frame by frame, so he is caught slightly past the point, by less than one frame's
    // travel.
    EXPECT_GT(hero()->getPositionX(), attackX);
    EXPECT_LT(hero()->getPositionX(), attackX + 3);  // one frame's swim
    EXPECT_EQ(stage->probe().heroSpace, 22);
    // The hero and the swimming shark are both hidden while the eating animation plays in their
    // place; leaving either visible would show it twice.
    EXPECT_FALSE(hero()->isVisible());
    EXPECT_FALSE(node("SharkSwimNode")->isVisible());
    EXPECT_EQ(nodesNamed("anim_03_02_shark_eat"), 1);
    EXPECT_FALSE(onShow("LayerGameFail"));

    // The two seconds after the failure layer give a second catch time to happen. Counts that are
    // still 1 show that the hero, though past the point, is not caught again.
    ASSERT_TRUE(play(std::string("until event SharkAttackEndCallBack timeout 5\n") + TO_THE_FAILURE_LAYER + "wait 2"))
        << harness().getFailure();
    EXPECT_EQ(nodesNamed("LayerGameFail"), 1);
    EXPECT_EQ(nodesNamed("anim_03_02_shark_eat"), 1);
}

TEST_F(Stage12PlayTest, AtTheSharksPointItselfTheHeroIsSafeAndJustPastItHeIsCaught)
{
    // The tap on the left of space 22 brings the hero into the hold without crossing the shark's
    // point, so the loop below can place him by hand.
    ASSERT_TRUE(play(upTo("until event ShrinkCapturedCallBack") + "tap Space22 left\nwait 3"))
        << harness().getFailure();
    ASSERT_EQ(stage->probe().heroSpace, 22);
    const float attackX = node("SharkEatPT")->getPositionX();
    const struct {
        float dx;
        bool caught;
    } places[] = {{-1, false}, {0, false}, {0.5f, true}};
    for (const auto& place : places) {
        hero()->setPositionX(attackX + place.dx);
        ASSERT_TRUE(play("wait 0.5")) << place.dx << ": " << harness().getFailure();
        EXPECT_EQ(stage->isLock(), place.caught) << place.dx;
        EXPECT_EQ(hero()->isVisible(), !place.caught) << place.dx;
    }
}

TEST_F(Stage12PlayTest, BeforeTheInkTheHeroLeavesTheDeckByTheWindowHeCameIn)
{
    // The hatch lies outside: the way to it from the deck goes out through
    // the broken window, not past the shark.
    ASSERT_TRUE(play(upTo("until event ShrinkCapturedCallBack") + "tap S2DoorUp\nwait 5")) << harness().getFailure();
    EXPECT_FALSE(stage->isLock());
    EXPECT_EQ(stage->probe().heroSpace, 20);
    // Ending to the left of the hatch fits leaving by the near window; the way past the shark
    // would have locked the stage.
    EXPECT_LT(hero()->getPositionX(), node("S2DoorUp")->getPositionX());
}

TEST_F(Stage12PlayTest, AfterTheInkTheHoldIsSwumThroughFreely)
{
    // The same tap that gets the hero caught before the ink; only the walkthrough prefix differs.
    ASSERT_TRUE(play(upTo("until step USE_INKFISH") + "tap S2Window_2\nwait 5")) << harness().getFailure();
    EXPECT_FALSE(stage->isLock());
    // Out of the far window: he crossed the hold past the shark's point.
    EXPECT_EQ(stage->probe().heroSpace, 20);
    // Space 20 alone would also fit a swim around the wreck. The last space being 22 shows that he
    // came through the hold.
    EXPECT_EQ(stage->probe().heroLastSpace, 22);
    EXPECT_TRUE(node("SharkSwimNode")->isVisible());
    EXPECT_EQ(nodesNamed("anim_03_02_shark_eat"), 0);
}

TEST_F(Stage12PlayTest, WithTheInkFishTheHatchSendsTheHeroToTheInkPointOnlyFromInsideTheWreck)
{
    // From the sea bed the hero swims to the hatch itself, past the
    // shark's x but outside its hold.
    ASSERT_TRUE(play(upTo("until step PICK_INKFISH") + "select InkFish\ntap S2DoorUp")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_03_02_DOORUP_INTRO"));
    ASSERT_TRUE(play("wait 3")) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroSpace, 20);
    EXPECT_FALSE(stage->isLock());
    EXPECT_FALSE(stepDone("USE_INKFISH"));
    EXPECT_EQ(itemsOf("InkFish"), 1);

    // From the deck he stops at the ink point and lets the ink out.
    ASSERT_TRUE(play("tap S2Window_1\nwait 4\nselect InkFish\ntap S2DoorUp\nuntil step USE_INKFISH timeout 10"))
        << harness().getFailure();
    EXPECT_EQ(stage->probe().heroSpace, 22);
    // He stops exactly at the ink point, short of the hatch he was sent to, and a horizontal scale
    // of -1 means he is mirrored.
    EXPECT_FLOAT_EQ(hero()->getPositionX(), node("InkjetPT")->getPositionX());
    EXPECT_FLOAT_EQ(hero()->getScaleX(), -1);
    EXPECT_EQ(nextWords(), text("TID_S_03_02_SHARK_MSG"));
    EXPECT_EQ(itemsOf("InkFish"), 0);
    EXPECT_TRUE(node("InkCloud")->isVisible());
    // Using the ink also replaces the hatch's own words, so later taps on it no longer give the
    // earlier intro.
    EXPECT_EQ(object("S2DoorUp")->obj.Intro, text("TID_S_03_02_DOOR4_MSG"));
}

TEST_F(Stage12PlayTest, TheJellyfishHidesNearerThan100AndComesOutOnlyFartherThan120)
{
    ASSERT_TRUE(play(upTo("until scene 3") + "wait 1")) << harness().getFailure();
    // The order of the rows is part of the test, since the outcome depends on the state before.
    // Coming nearer, 120 and 100 leave the jellyfish out and 99.5 hides it; going away, the same
    // 100 and 120 keep it hidden and 120.5 brings it out. The gap between the two limits stops it
    // flickering when the hero rests near one of them.
    const struct {
        float distance;
        bool out;
    } swims[] = {{121, true}, {120, true}, {100, true}, {99.5f, false}, {100, false}, {120, false}, {120.5f, true}};
    for (const auto& swim : swims) {
        putHeroBesideJelly(swim.distance);
        // Touchability changes in the very frame the limit is crossed, while the scale animation
        // takes longer. Hiding means shrinking and ignoring taps; the node itself stays visible.
        EXPECT_EQ(object("Jelly")->touchable, swim.out) << swim.distance;
        EXPECT_TRUE(object("Jelly")->obj.node->isVisible()) << swim.distance;
    }
    // Each change plays its animation once, to its end.
    putHeroBesideJelly(50);
    ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    EXPECT_FLOAT_EQ(jellyScale(), 0.4f);
    putHeroBesideJelly(200);
    ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    EXPECT_FLOAT_EQ(jellyScale(), 1);
    EXPECT_TRUE(object("Jelly")->touchable);
}

TEST_F(Stage12PlayTest, TheJellyfishIsLeftAloneOutsideItsSceneAndOnceTheBaitIsDown)
{
    // On the sea bed, right where it lives in scene 3.
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    // In scene 3 a distance of 0 would hide it, so an unchanged scale and touch state show that
    // the rule depends on the scene.
    putHeroBesideJelly(0);
    ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    EXPECT_TRUE(object("Jelly")->touchable);
    EXPECT_FLOAT_EQ(jellyScale(), 1);

    enterStage();
    ASSERT_TRUE(play(upTo("until event JellyEatEndCallBack"))) << harness().getFailure();
    // One distance beyond each limit: 300 would make the jellyfish touchable again and 0 would
    // shrink it to 0.4. Untouchable at full scale is neither of the two resting states, so the
    // check catches the rule running in either direction.
    for (float distance : {300.0f, 0.0f}) {
        putHeroBesideJelly(distance);
        ASSERT_TRUE(play("wait 1")) << distance << ": " << harness().getFailure();
        EXPECT_FALSE(object("Jelly")->touchable) << distance;
        EXPECT_FLOAT_EQ(jellyScale(), 1) << distance;
    }
}

TEST_F(Stage12PlayTest, TheJellyTouchedWithoutABottleOnlyDrawsTheHeroToIt)
{
    ASSERT_TRUE(play(upTo("until scene 3") + "wait 1")) << harness().getFailure();
    // A copy taken before the tap, so that the inventory's size can be compared afterwards.
    const auto before = stage->probe();
    ASSERT_TRUE(play("tap Jelly")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_03_02_JELLY_INTRO"));
    ASSERT_TRUE(play("wait 3")) << harness().getFailure();
    // Nearer than 100 is within the hiding distance, which is why the jellyfish is untouchable
    // after this swim.
    EXPECT_LT(hero()->getPosition().distance(node("JellyFishNode")->getPosition()), 100);
    EXPECT_FALSE(object("Jelly")->touchable);  // hidden from him
    EXPECT_FALSE(stepDone("PLACE_BAIT"));
    EXPECT_EQ(stage->probe().inventory.size(), before.inventory.size());
    EXPECT_FALSE(object("CatchBottle")->touchable);
    EXPECT_FALSE(node("ShrinkInBottleNode")->isVisible());
}

TEST_F(Stage12PlayTest, TheEmptyBottlePlacedBelowTheJellyfishIsTakenBackAsItWas)
{
    // Dropping these three lines leaves the shrimp and the bottle uncombined, so the plain bottle
    // can be selected and placed without bait.
    ASSERT_TRUE(play(upTo("until scene 3", {"select Shrink", "select Bottle", "until step ASSEMBLE_SHRIMP_BOTTLE"}) +
                "wait 1\nselect Bottle\ntap Jelly\nwait 4"))
        << harness().getFailure();
    EXPECT_FLOAT_EQ(hero()->getPositionX(), node("PutBottlePT")->getPositionX());
    EXPECT_FLOAT_EQ(hero()->getScaleX(), 1);
    EXPECT_EQ(itemsOf("Bottle"), 0);
    EXPECT_TRUE(object("CatchBottle")->touchable);
    EXPECT_TRUE(object("CatchBottle")->obj.node->isVisible());
    EXPECT_FALSE(node("ShrinkInBottleNode")->isVisible());
    EXPECT_FALSE(stepDone("PLACE_BAIT"));
    EXPECT_TRUE(object("Jelly")->touchable);

    ASSERT_TRUE(play("tap CatchBottle\nwait 3")) << harness().getFailure();
    // Taking it back returns the plain item, not the one with a jellyfish in it, and the placed
    // object goes back to hidden and dead.
    EXPECT_EQ(itemsOf("Bottle"), 1);
    EXPECT_EQ(itemsOf("BottleWithJelly"), 0);
    EXPECT_FALSE(object("CatchBottle")->touchable);
    EXPECT_FALSE(object("CatchBottle")->obj.node->isVisible());
    EXPECT_TRUE(stepDone("PICK_BOTTLE"));
}

TEST_F(Stage12PlayTest, TheShelterSpeaksOfTheSuitUntilTheOxygenThenOfTheDarkUntilTheLight)
{
    // Without these lines the hero reaches the shelter still in his broken suit.
    const std::vector<std::string> noOxygen = {"tap GoodOxygen", "until step PICK_OXYGEN"};
    const struct {
        const char* what;
        // The walkthrough line to stop at, handed to the fixture's method of the same name.
        const char* upTo;
        bool oxygen;
        const char* words;
        const char* suit;
    } cases[] = {
        {"neither", "until scene 3", false, "TID_S_03_02_SHELTER1_MSG", SKIN_SWIM_BROKEN},
        {"the light only", "until step USE_BOTTLE_JELLY", false, "TID_S_03_02_SHELTER1_MSG", SKIN_SWIM_BROKEN},
        {"the oxygen only", "until scene 3", true, "TID_S_03_02_SHELTER2_MSG", SKIN_SWIM},
    };
    for (const auto& c : cases) {
        enterStage();
        const std::string lines = c.oxygen ? upTo(c.upTo) : upTo(c.upTo, noOxygen);
        ASSERT_TRUE(play(lines + "wait 1\ntap S3ToS4Door"))
            << c.what << ": " << harness().getFailure();
        EXPECT_EQ(nextWords(), text(c.words)) << c.what;
        ASSERT_TRUE(play("wait 3")) << c.what << ": " << harness().getFailure();
        // None of the three cases lets him in: he is still in scene 3 after the wait.
        EXPECT_EQ(stage->probe().curScene, 3) << c.what;
        EXPECT_EQ(hero()->getSkinName(), c.suit) << c.what;
    }
}

TEST_F(Stage12PlayTest, AnyOneShrimpTakenGivesOneShrimpAndTakesAllThreeAway)
{
    for (const char* taken : kShrimps) {
        // Taking one shrimp removes all three, so each round needs a freshly entered stage.
        enterStage();
        ASSERT_TRUE(play(upTo("until event ShrinkCapturedCallBack"))) << taken << ": " << harness().getFailure();
        for (const char* shrimp : kShrimps)
            EXPECT_TRUE(object(shrimp)->touchable) << taken << ", " << shrimp;
        ASSERT_TRUE(play(std::string("tap ") + taken + "\nuntil step PICK_SHRIMP timeout 10\nwait 1"))
            << taken << ": " << harness().getFailure();
        EXPECT_EQ(itemsOf("Shrink"), 1) << taken;
        for (const char* shrimp : kShrimps) {
            EXPECT_FALSE(object(shrimp)->touchable) << taken << ", " << shrimp;
            EXPECT_FALSE(object(shrimp)->obj.node->isVisible()) << taken << ", " << shrimp;
        }
        EXPECT_FALSE(node("ShrinkSwimNode")->isVisible()) << taken;
        // The sound belongs to the net's catch, not to the taking, as the next test shows; one
        // play per round means the taking adds none.
        EXPECT_EQ(timesPlayed("water_rush.mp3"), 1) << taken;
    }
}

TEST_F(Stage12PlayTest, TheShrimpsCaughtEventBeforeTheNetLeavesThemUntouchable)
{
    ASSERT_TRUE(play(upTo("tap S2Window_1") + "wait 2")) << harness().getFailure();
    // The event is fired by hand while the net is not yet set. The stage must ignore it: no sound,
    // no action running on the shrimps' node, and no shrimp made touchable.
    fire("ShrinkCapturedCallBack");
    ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    for (const char* shrimp : kShrimps) {
        EXPECT_FALSE(object(shrimp)->touchable) << shrimp;
        EXPECT_TRUE(object(shrimp)->obj.node->isVisible()) << shrimp;
    }
    EXPECT_EQ(timesPlayed("water_rush.mp3"), 0);
    EXPECT_EQ(node("ShrinkSwimNode")->getNumberOfRunningActions(), 0u);

    // The net set on the mast catches them.
    ASSERT_TRUE(play("select Net\ntap Stick\nuntil event ShrinkCapturedCallBack timeout 10")) << harness().getFailure();
    EXPECT_TRUE(node("Net3")->isVisible());
    EXPECT_FALSE(object("Stick")->touchable);
    for (const char* shrimp : kShrimps)
        EXPECT_TRUE(object(shrimp)->touchable) << shrimp;
    EXPECT_EQ(timesPlayed("water_rush.mp3"), 1);
}

TEST_F(Stage12PlayTest, TheRocksWithoutTheElectricDrillInHandDoNothing)
{
    const struct {
        // The first case stops with the electric drill assembled but not selected; the second
        // stops earlier and holds the plain drill. Owning the right tool and holding the wrong one
        // must both fail.
        const char* upTo;
        const char* selected;  // "" for none
    } cases[] = {{"until step ASSEMBLE_DRILL", ""}, {"until step PICK_DRILL_BIT", "Drill"}};
    for (const auto& c : cases) {
        enterStage();
        // With no name no select line is added, so the tap is played with nothing chosen by this
        // test.
        const std::string select = *c.selected ? std::string("select ") + c.selected + "\n" : "";
        ASSERT_TRUE(play(upTo(c.upTo) + "wait 1\n" + select + "tap Rock1"))
            << c.selected << ": " << harness().getFailure();
        EXPECT_EQ(nextWords(), text("TID_S_03_02_ROCK_INTRO")) << c.selected;
        ASSERT_TRUE(play("wait 3")) << c.selected << ": " << harness().getFailure();
        EXPECT_TRUE(hero()->isVisible()) << c.selected;
        EXPECT_EQ(nodesNamed("anim_03_02_drill_rock1"), 0) << c.selected;
        EXPECT_TRUE(object("Rock1")->touchable) << c.selected;
        EXPECT_FALSE(object("Rock2")->touchable) << c.selected;
        EXPECT_FALSE(stepDone("USE_DRILL")) << c.selected;
    }
}

TEST_F(Stage12PlayTest, TheSecondRockJoinsTheCracksFloorToTheOneBeforeTheRocks)
{
    ASSERT_TRUE(play(upTo("until event Drill1EndCallBack") + "wait 1")) << harness().getFailure();
    // Back from the first rock with the drill kept, no longer in hand.
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_EQ(stage->probe().heroSpace, 45);
    EXPECT_EQ(hero()->getPosition(), node("ZarbokiInLayer")->getPosition());
    EXPECT_EQ(itemsOf("ElectricDrill"), 1);
    // The drill stays in the inventory but is deselected after the first rock, so the tap on the
    // second rock below does nothing until it is selected again.
    EXPECT_FALSE(stage->getModel().isPropActive("ElectricDrill"));
    EXPECT_FALSE(object("Rock1")->touchable);
    EXPECT_TRUE(object("Rock2")->touchable);
    EXPECT_EQ(nodesNamed("anim_03_02_drill_rock1"), 0);

    // The second rock without the drill in hand, and the crack behind it,
    // still out of reach.
    ASSERT_TRUE(play("tap Rock2\nwait 3")) << harness().getFailure();
    EXPECT_EQ(nodesNamed("anim_03_02_drill_rock2"), 0);
    EXPECT_TRUE(object("Rock2")->touchable);
    ASSERT_TRUE(play("tap TimeCrack")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_03_02_ROCK_INTRO"));
    ASSERT_TRUE(play("wait 3")) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroSpace, 45);
    // The crack belongs to space 46 while the hero is in 45, which is why his tap brings words but
    // leaves him where he is.
    EXPECT_EQ(object("TimeCrack")->obj.Space, 46);

    ASSERT_TRUE(play("select ElectricDrill\ntap Rock2\nuntil event Drill2EndCallBack timeout 15\nwait 1"))
        << harness().getFailure();
    EXPECT_TRUE(stepDone("USE_DRILL"));
    // The second rock uses the drill up, unlike the first.
    EXPECT_EQ(itemsOf("ElectricDrill"), 0);
    EXPECT_EQ(stage->probe().heroSpace, 45);
    EXPECT_EQ(hero()->getPosition(), node("ZarbokiInLayer")->getPosition());
    // Clearing the rock moves the crack and the floor's own object into space 45 and removes the
    // passage object between the two spaces, so the hero can then reach the crack without changing
    // space. If one of these were left on 46, the spaces would be only partly joined.
    EXPECT_EQ(object("TimeCrack")->obj.Space, 45);
    EXPECT_EQ(object("Space46")->obj.Space, 45);
    EXPECT_EQ(object("TP45To46"), nullptr);
    EXPECT_FALSE(object("Rock2")->touchable);
}

TEST_F(Stage12PlayTest, TheCrackWinsTheStageAtItsClosingEventAndNotBefore)
{
    ASSERT_TRUE(play(upTo("until step CLICK_CRACK"))) << harness().getFailure();
    EXPECT_FALSE(hero()->isVisible());
    // Held by reference and read again after each frame, so `ended` looks at the list as it stands
    // then rather than at a copy from before the loop.
    const std::vector<std::string>& events = harness().getFrameEvents();
    auto ended = [&events] { return std::count(events.begin(), events.end(), "SuccessEndCallBack") > 0; };
    // The event is looked for before the body runs, so the "not yet" checks are skipped for the
    // frame in which it fires. The limit of 600 frames turns a missing event into a failed
    // assertion below instead of an endless loop.
    for (int frame = 0; frame < 600 && !ended(); ++frame) {
        EXPECT_FALSE(stage->isLock()) << frame;
        EXPECT_FALSE(onShow("LayerGameSuccess")) << frame;
        harness().advanceFrame();
    }
    ASSERT_TRUE(ended());
    // In the frame of the event itself.
    EXPECT_TRUE(stage->isLock());
    EXPECT_TRUE(onShow("LayerGameSuccess"));
}

} // namespace
