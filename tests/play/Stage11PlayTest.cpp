// Stage 11 played through the harness on the game's packed data: what waits
// for the hammer and the flood, the wire with and without the gloves, the
// ladder's pushes and climbs, the generator's cut to the lift door, the
// excavator's three runs, the flood and the lifts after the gate, and the
// circuit dialog.

#include "GameStagePlayFixture.h"
#include "StageDialogFixture.h"

#include "stages/chapter3/Stage11.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kTapSound = "electricity_tap.mp3";
constexpr const char* kSwapSound = "electricity_pump.mp3";

class Stage11PlayTest : public test::GameStagePlayTest<Stage11> {
protected:
    Stage11PlayTest() : GameStagePlayTest(11) {}
};

// The circuit dialog, opened as the walkthrough opens it.
class Stage11CircuitTest : public test::StageDialogTest<Stage11PlayTest> {
protected:
    Stage11CircuitTest() : StageDialogTest("CircuitUI") {}
};

// On a 4:3 tablet, with the battery taken before the gloves, the crowbar
// follows the gloves in the bar; once the gloves mend the wire it moves up
// into their place, clear of the hint button, and opens the electric box.
TEST_F(Stage11PlayTest, OnATabletWithTheBatteryTakenFirstTheCrowbarCanBeSelectedOnceTheGlovesAreUsed)
{
    enterStage(engine::Size(1024, 768));
    std::string lines = walkthroughTo("tap DoorTool");
    const std::string gloves = "tap Gloves\n";
    const std::string battery = "tap Battery\n";
    const size_t glovesAt = lines.find(gloves);
    const size_t batteryAt = lines.find(battery);
    ASSERT_NE(glovesAt, std::string::npos);
    ASSERT_NE(batteryAt, std::string::npos);
    lines.replace(batteryAt, battery.size(), gloves);
    lines.replace(glovesAt, gloves.size(), battery);
    ASSERT_TRUE(play(lines + "until event DoorToolOpenCallBack timeout 15")) << harness().getFailure();
}

TEST_F(Stage11PlayTest, TheHeroWalksBehindTheLightAndTheCaseContentsWaterAndMaskWaitUntilSwitchedOn)
{
    EXPECT_EQ(hero()->getLocalZOrder(), node("Scene1LightNode")->getLocalZOrder() - 1);
    const char* const waiting[] = {"Gloves", "Battery", "Space13", "EyeGlass"};
    for (const char* id : waiting) {
        EXPECT_FALSE(object(id)->touchable) << id;
        EXPECT_TRUE(object(id)->obj.node->isVisible()) << id;
    }
    // A touch on the gloves reaches the glass case they lie in, one on the
    // mask nothing at all.
    ASSERT_TRUE(play("wait 2\ntapNode Gloves")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_03_01_GLASS_INTRO"));
    ASSERT_TRUE(play("wait 2\ntapNode EyeGlass\nwait 2")) << harness().getFailure();
    EXPECT_TRUE(stage->probe().inventory.empty());

    // The hammer first: the tools count whichever comes second.
    ASSERT_TRUE(play("tap Hammer\nuntil event ZarboRestoreStandCallBack timeout 5")) << harness().getFailure();
    EXPECT_FALSE(stepDone("GET_HAMMER"));
    ASSERT_TRUE(play("tap Shovel\nuntil step GET_HAMMER timeout 5\nwait 1\n"
                     "select Hammer\ntap PropGlass\nuntil event GlassBrokenOverCallBack timeout 5"))
        << harness().getFailure();
    EXPECT_TRUE(object("Gloves")->touchable);
    EXPECT_TRUE(object("Battery")->touchable);
    EXPECT_FALSE(object("PropGlass")->touchable);
    EXPECT_FALSE(object("Space13")->touchable);
    EXPECT_FALSE(object("EyeGlass")->touchable);
}

TEST_F(Stage11PlayTest, TheWireDoesNothingBeforeTheLadderAndKillsAHeroWithoutGlovesOnce)
{
    ASSERT_TRUE(play(walkthroughTo("until step DIG_HOLE") + "tap WireBroken\nwait 4\n")) << harness().getFailure();
    EXPECT_EQ(timesFired("ZarboWiringFirstHandCallBack"), 0);
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboBreathing");
    EXPECT_FALSE(stage->isLock());

    const struct {
        const char* what;
        const char* selected;  // "" for none
    } cases[] = {{"no prop", ""}, {"the battery", "Battery"}};
    for (const auto& c : cases) {
        enterStage();
        const std::string select = *c.selected ? std::string("select ") + c.selected + "\n" : "";
        ASSERT_TRUE(play(walkthroughTo("until event LadderPushRightOverCallBack") + select +
                         "tap WireBroken\nuntil event ZarboWiringFirstHandCallBack timeout 10"))
            << c.what << ": " << harness().getFailure();
        // Locked at the first touch of the wire; the layer waits for the death.
        EXPECT_TRUE(stage->isLock()) << c.what;
        EXPECT_FALSE(stage->isTouchEnable()) << c.what;
        EXPECT_EQ(stage->probe().heroAnimation, "ZarboElectricDead") << c.what;
        EXPECT_EQ(nodesNamed("LayerGameFail"), 0) << c.what;
        ASSERT_TRUE(play(std::string("until event ZarboElectricDeadOverCallBack timeout 5\n") + TO_THE_FAILURE_LAYER +
                         "wait 2"))
            << c.what << ": " << harness().getFailure();
        EXPECT_EQ(nodesNamed("LayerGameFail"), 1) << c.what;
        EXPECT_EQ(timesFired("ZarboWiringOverCallBack"), 0) << c.what;
        EXPECT_FALSE(stepDone("CONNECT_WIRE")) << c.what;
    }
}

TEST_F(Stage11PlayTest, TheGlovesMendTheWireAndTheHeroLivesOn)
{
    ASSERT_TRUE(play(walkthroughTo("until event ZarboWiringOverCallBack") + "wait 0.5")) << harness().getFailure();
    EXPECT_TRUE(stepDone("CONNECT_WIRE"));
    EXPECT_FALSE(stage->isLock());
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_FALSE(stage->probe().hasItem("Gloves"));
    EXPECT_EQ(hero()->getSkinName(), "Glove");
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboBreathing");
    EXPECT_TRUE(node("WireOk")->isVisible());
    EXPECT_EQ(nodesNamed("ElectricNode"), 0);
    EXPECT_FALSE(object("WireBroken")->touchable);
    EXPECT_EQ(object("DoorDownButton")->obj.Intro, "");
}

TEST_F(Stage11PlayTest, APushBeforeTheHoleFallsBackAndCanBeTriedAgain)
{
    engine::Node* ladder = node("LadderPush");
    const engine::Vec2 standing = ladder->getPosition();
    ASSERT_TRUE(play(walkthroughTo("until step GET_SPANNER") + "wait 1\ntap LadderPush\n"
                                                        "until event LadderToLeftCallBack timeout 10"))
        << harness().getFailure();
    // The hero is back where the push ended while the ladder still falls.
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_EQ(stage->probe().heroSpace, 20);
    const engine::Vec2 end = worldOf(node("EndPushLadder"));
    EXPECT_NEAR(stage->probe().heroWorldPosition.x, end.x, 0.01);
    EXPECT_NEAR(stage->probe().heroWorldPosition.y, end.y, 0.01);
    EXPECT_EQ(nodesNamed("layer_zarbo_push_ladder"), 0);
    EXPECT_FALSE(object("LadderPush")->touchable);
    EXPECT_FALSE(stepDone("PUSH_LADDER"));

    ASSERT_TRUE(play("until event LadderPushWrongOverCallBack timeout 5")) << harness().getFailure();
    EXPECT_TRUE(object("LadderPush")->touchable);
    EXPECT_EQ(ladder->getPosition(), standing);
    // The way up stays shut: the hero only gets to the ladder's foot.
    ASSERT_TRUE(play("tap DoorDownButton")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_04_04_WIRE_INTRO"));
    EXPECT_EQ(stage->probe().heroSpace, 20);

    ASSERT_TRUE(play("select Shovel\ntap GrundBroken\nuntil step DIG_HOLE timeout 5\nwait 1\n"
                     "tap LadderPush\nuntil event LadderPushRightOverCallBack timeout 10"))
        << harness().getFailure();
    EXPECT_TRUE(stepDone("PUSH_LADDER"));
    EXPECT_TRUE(object("LadderPush")->touchable);
    EXPECT_TRUE(object("TP20To25")->obj.isTPEnable);
}

TEST_F(Stage11PlayTest, TheLadderIsClimbedOnlyByATouchFromItsFoot)
{
    ASSERT_TRUE(play(walkthroughTo("until event LadderPushRightOverCallBack") + "tap Space25\nwait 5"))
        << harness().getFailure();
    EXPECT_EQ(stage->probe().heroSpace, 25);
    // From the platform the hero walks down to the ladder and stays there.
    ASSERT_TRUE(play("tap LadderPush\nwait 5")) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroSpace, 20);
    ASSERT_TRUE(play("tap LadderPush\nwait 5")) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroSpace, 25);
}

TEST_F(Stage11PlayTest, TheGeneratorCutsToTheLiftDoorAndBackWhileTheHeroStaysInScene2)
{
    ASSERT_TRUE(play(walkthroughTo("tap Generator") + "until step START_POWER_GENERATOR timeout 15"))
        << harness().getFailure();
    engine::Node* generator = node("Generator");
    const size_t actionsBefore = generator->getNumberOfRunningActions();
    EXPECT_EQ(object("ElevatorDown")->obj.Intro, "");
    EXPECT_EQ(object("Generator")->obj.Intro, text("TID_S_03_01_ENGINE_INTRO"));

    // Each of the two waits lasts 0.6 s: the generator starts after the
    // first, the view cuts to scene 1 after the second.
    const struct {
        double wait;
        bool generatorRuns;
        bool scene1Shown;
    } moments[] = {{0.5, false, false}, {0.2, true, false}, {0.4, true, false}, {0.2, true, true}};
    for (const auto& m : moments) {
        ASSERT_TRUE(harness().wait(m.wait)) << harness().getFailure();
        const double at = engine::Director::getInstance()->getElapsedSeconds();
        EXPECT_EQ(generator->getNumberOfRunningActions() > actionsBefore, m.generatorRuns) << at;
        EXPECT_EQ(stage->getScene(1)->isVisible(), m.scene1Shown) << at;
        EXPECT_EQ(stage->getScene(2)->isVisible(), !m.scene1Shown) << at;
        EXPECT_EQ(stage->probe().curScene, 2) << at;
        EXPECT_FALSE(stage->isTouchEnable()) << at;
    }

    // 0.6 s after the lift door has opened the view cuts back.
    ASSERT_TRUE(play("until event DoorElevatorOpenOverCallBack timeout 5\nwait 0.5")) << harness().getFailure();
    EXPECT_TRUE(stage->getScene(1)->isVisible());
    ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
    EXPECT_FALSE(stage->getScene(1)->isVisible());
    EXPECT_TRUE(stage->getScene(2)->isVisible());
    EXPECT_EQ(stage->probe().curScene, 2);
    EXPECT_EQ(stage->probe().heroSpace, 21);
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(bubble(), text("TID_S_03_01_BACK_MSG"));
}

TEST_F(Stage11PlayTest, TheExcavatorRunsThreeTimesAtMostAndClearsTheRubble)
{
    // Without the battery the switch does nothing, and the rubble stops the hero.
    ASSERT_TRUE(play(walkthroughTo("until event ElevatorUpToFloor2OverCallBack") + "tap MachineSwich"))
        << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_03_01_MACHINE_INTRO"));
    ASSERT_TRUE(play("wait 3\ntap TP11To12")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_03_01_ROADBLOCK_INTRO"));
    EXPECT_EQ(timesFired("ExcavatingMachineryOverCallBack"), 0);
    EXPECT_EQ(stage->probe().heroSpace, 11);

    ASSERT_TRUE(play("select Battery\ntap MachineBattery\nuntil step INSERT_BATTERY timeout 10\nwait 1"))
        << harness().getFailure();
    EXPECT_TRUE(node("UseBattery")->isVisible());
    EXPECT_FALSE(object("MachineBattery")->touchable);
    for (int run = 1; run <= 3; ++run) {
        ASSERT_TRUE(play("tap MachineSwich\nuntil event ExcavatingMachineryOverCallBack timeout 5"))
            << run << ": " << harness().getFailure();
        for (int heap = 1; heap <= 3; ++heap)
            EXPECT_EQ(node("Garbage" + std::to_string(heap))->isVisible(), heap > run) << run << ", heap " << heap;
        EXPECT_EQ(object("MachineSwich")->touchable, run < 3) << run;
        EXPECT_EQ(stepDone("CLEAN_UP_BRICK"), run == 3) << run;
    }
    // A touch where the switch is reaches the floor behind it: no fourth run.
    ASSERT_TRUE(play("tapNode MachineSwich\nwait 3\ntap TP11To12\nwait 3")) << harness().getFailure();
    EXPECT_EQ(timesFired("ExcavatingMachineryOverCallBack"), 3);
    EXPECT_EQ(stage->probe().heroSpace, 12);
}

TEST_F(Stage11PlayTest, AfterTheGateTheLowerFloorIsSwumAndOnlyTheLiftDownStillRides)
{
    ASSERT_TRUE(play(walkthroughTo("until event WaterTankOpenOverCallBack"))) << harness().getFailure();
    EXPECT_TRUE(object("Space13")->touchable);
    EXPECT_FALSE(object("Space10")->touchable);
    EXPECT_TRUE(object("EyeGlass")->touchable);

    struct Row {
        std::string type;
        int space;
        std::string animation;
    };
    std::map<std::string, Row> before;
    for (SceneObj* o : stage->getModel().getSceneObjs())
        before[o->obj.ID] = {o->obj.Type, o->obj.Space, o->obj.AniName};

    ASSERT_TRUE(play("tap ElevatorUp\nuntil event ElevatorUpDownFloor1OverCallBack timeout 15"))
        << harness().getFailure();
    EXPECT_EQ(stage->probe().heroSpace, 13);
    EXPECT_EQ(stage->probe().heroLastSpace, 10);
    EXPECT_EQ(hero()->getLocalZOrder(), node("WaterTankNode")->getLocalZOrder() - 1);
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboSwim");
    // Only the lower floor's objects now lie under water; none is left in
    // space 10 for a second turn to change.
    int changed = 0;
    for (SceneObj* o : stage->getModel().getSceneObjs()) {
        const Row& was = before[o->obj.ID];
        const bool lowerFloor = was.space == 10;
        changed += lowerFloor ? 1 : 0;
        EXPECT_EQ(o->obj.Type, lowerFloor ? "FloatObj" : was.type) << o->obj.ID;
        EXPECT_EQ(o->obj.Space, lowerFloor ? 13 : was.space) << o->obj.ID;
        EXPECT_EQ(o->obj.AniName, lowerFloor ? "ZarboSwim" : was.animation) << o->obj.ID;
    }
    EXPECT_GT(changed, 5);

    for (const char* lift : {"DoorToSecond", "ElevatorDown"}) {
        ASSERT_TRUE(play(std::string("tap ") + lift)) << lift << ": " << harness().getFailure();
        EXPECT_EQ(nextWords(), text("TID_S_03_01_DOORTO2_MSG")) << lift;
        ASSERT_TRUE(play("wait 1")) << lift << ": " << harness().getFailure();
        EXPECT_TRUE(hero()->isVisible()) << lift;
        EXPECT_EQ(stage->probe().heroSpace, 13) << lift;
        EXPECT_EQ(stage->probe().curScene, 1) << lift;
        EXPECT_EQ(stage->probe().heroAnimation, "ZarboSwimStand") << lift;
    }
    EXPECT_EQ(nodesNamed("layer_elevator_scene1to2"), 0);
    EXPECT_EQ(nodesNamed("layer_zarbo_lift_up"), 0);
}

// The circuit dialog, tap by tap: the columns of pieces 1 to 5 afterwards
// (read from where their nodes rest), the piece left lifted, the sound.
TEST_F(Stage11CircuitTest, TheCircuitLiftsSwapsAndSolvesInFourSwaps)
{
    auto columns = [this] {
        std::array<int, 5> of{};
        for (int piece = 1; piece <= 5; ++piece) {
            engine::Node* n = dialogNode("Circuit" + std::to_string(piece));
            of[piece - 1] = static_cast<int>(std::lround((n->getPositionX() - 70) / 140)) + 1;
        }
        return of;
    };
    auto bobbing = [this](int piece) {
        return dialogNode("Circuit" + std::to_string(piece))->getNumberOfRunningActions() > 0;
    };
    const struct {
        const char* node;
        const char* sound;  // "" for none
        int lifted;         // 0 for none
        std::array<int, 5> columns;
    } taps[] = {
        {"CircuitPanel", "", 0, {2, 5, 1, 3, 4}},        // outside every piece
        {"Circuit1", kTapSound, 1, {2, 5, 1, 3, 4}},     // lifted only
        {"Circuit1", kTapSound, 0, {2, 5, 1, 3, 4}},     // put down again
        {"Circuit1", kTapSound, 1, {2, 5, 1, 3, 4}},
        {"Circuit3", kSwapSound, 0, {1, 5, 2, 3, 4}},    // piece 1 home
        {"Circuit3", kTapSound, 3, {1, 5, 2, 3, 4}},
        {"Circuit2", kSwapSound, 0, {1, 2, 5, 3, 4}},
        {"Circuit3", kTapSound, 3, {1, 2, 5, 3, 4}},
        {"Circuit4", kSwapSound, 0, {1, 2, 3, 5, 4}},
        {"Circuit4", kTapSound, 4, {1, 2, 3, 5, 4}},
        {"Circuit5", kSwapSound, 0, {1, 2, 3, 4, 5}},    // the fourth swap solves it
    };
    for (const auto& t : taps) {
        const int tapsBefore = timesPlayed(kTapSound);
        const int swapsBefore = timesPlayed(kSwapSound);
        ASSERT_TRUE(play(std::string("tapNode ") + t.node + "\nwait 0.2")) << t.node << ": " << harness().getFailure();
        EXPECT_EQ(timesPlayed(kTapSound) - tapsBefore, std::string(t.sound) == kTapSound ? 1 : 0) << t.node;
        EXPECT_EQ(timesPlayed(kSwapSound) - swapsBefore, std::string(t.sound) == kSwapSound ? 1 : 0) << t.node;
        for (int piece = 1; piece <= 5; ++piece)
            EXPECT_EQ(bobbing(piece), piece == t.lifted) << t.node << ", piece " << piece;
        EXPECT_EQ(columns(), t.columns) << t.node;
    }
    EXPECT_EQ(timesPlayed("switch_on.mp3"), 2);  // the door's button, then the circuit

    // Dead for the 1.5 s before it closes itself: the close button and the
    // pieces do nothing.
    const int closes = timesPlayed("ui_close.mp3");
    const int tapsBefore = timesPlayed(kTapSound);
    ASSERT_TRUE(play("tapWidget CloseBT\ntapNode Circuit1\nwait 0.5")) << harness().getFailure();
    EXPECT_EQ(nodesNamed("CircuitUI"), 1);
    EXPECT_EQ(timesPlayed("ui_close.mp3"), closes);
    EXPECT_EQ(timesPlayed(kTapSound), tapsBefore);
    EXPECT_FALSE(bobbing(1));
    EXPECT_FALSE(stepDone("OPEN_ELECTRIC_BOX"));

    ASSERT_TRUE(play("wait 0.8")) << harness().getFailure();
    EXPECT_EQ(nodesNamed("CircuitUI"), 0);
    EXPECT_TRUE(stepDone("OPEN_ELECTRIC_BOX"));
    EXPECT_FALSE(object("DoorTool")->touchable);
    ASSERT_TRUE(play("until event DoorOpenUpOverCallBack timeout 5")) << harness().getFailure();
    EXPECT_TRUE(object("TP23To24")->obj.isTPEnable);
}

TEST_F(Stage11PlayTest, TheCircuitOpensOnlyOnceTheBoxIsOpenAndStartsAgainAfterAClose)
{
    ASSERT_TRUE(play(walkthroughTo("until step OPEN_DOOR_2_1") + "tap DoorTool")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_03_01_BOX_INTRO"));
    ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    EXPECT_EQ(nodesNamed("CircuitUI"), 0);

    const std::string open = "tap DoorTool\nuntil layer CircuitUI timeout 5\n";
    ASSERT_TRUE(play("select Stick\ntap DoorTool\nuntil event DoorToolOpenCallBack timeout 15\n" + open +
                     "tapNode Circuit1\ntapNode Circuit3\ntapWidget CloseBT\nwait 0.5"))
        << harness().getFailure();
    EXPECT_EQ(nodesNamed("CircuitUI"), 0);
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
    EXPECT_FALSE(stepDone("OPEN_ELECTRIC_BOX"));

    ASSERT_TRUE(play(open)) << harness().getFailure();
    const int start[] = {210, 630, 70, 350, 490};
    for (int piece = 1; piece <= 5; ++piece)
        EXPECT_EQ(dialogNode("Circuit" + std::to_string(piece))->getPositionX(), start[piece - 1])
            << piece;
}

} // namespace
