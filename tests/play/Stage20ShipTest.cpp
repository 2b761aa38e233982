// Stage 20's ship through the harness: the ship start, the printer's pages
// and output, the engine switch, the wrenches and the steam, the battery
// docks and the lifts' ends.

#include "Stage20PlayFixture.h"

#include "foundation/Format.h"
#include "stage/ElevatorState.h"

namespace {

using test::Stage20PlayTest;

// Each of the first four rows breaks one condition and expects the message for it: no engine, no
// planet chosen, no shield, or planet 3 instead of the right one. Only the last row meets every
// condition, so it alone goes on to the flight.
TEST_F(Stage20PlayTest, TheShipStartsOnlyWithTheEngineTheShieldAndTheRightPlanet)
{
    const struct {
        bool engine;
        bool shield;
        int planet;
        // Null marks the row in which the ship starts; the loop branches on it.
        const char* says;
    } cases[] = {
        {false, true, Stage20::RIGHT_PLANET, "TID_S_04_05_NOFUEL_MSG"},
        {true, true, Stage20::NO_PLANET, "TID_S_04_05_NOROUTE_MSG"},
        {true, false, Stage20::RIGHT_PLANET, "TID_S_04_05_NOSHIELD_MSG"},
        {true, true, 3, "TID_S_04_05_WRONGROUTE_MSG"},
        {true, true, Stage20::RIGHT_PLANET, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says != nullptr ? c.says : "the start");
        // Every row needs a stage entered anew. The third row expects the missing shield to be
        // reported, which would fail if OPEN_SHIELD were still done from the second.
        enterStage();
        ASSERT_TRUE(settle());
        placeHero(3, 32, "ShipStartComputer");
        // The steps are marked done directly, so the row depends on what the ship computer checks
        // and not on playing the puzzles before it.
        if (c.engine)
            stage->doneStep("PULL_ENGINE_SWITCH");
        if (c.shield)
            stage->doneStep("OPEN_SHIELD");
        // For NO_PLANET the setter isn't called at all, which leaves the stage as it is before the
        // player has picked anything.
        if (c.planet != Stage20::NO_PLANET)
            stage->setSelectPlanetNums(c.planet);
        ASSERT_TRUE(play("tap ShipStartComputer"));
        // A refusal must cost nothing: the words appear, the stage stays unlocked and TAKE_CHAIR
        // stays undone, so the player can go and fetch what is missing.
        if (c.says != nullptr) {
            EXPECT_EQ(nextWords(), text(c.says));
            EXPECT_FALSE(stage->isLock());
            EXPECT_FALSE(stepDone("TAKE_CHAIR"));
            continue;
        }
        ASSERT_TRUE(play("wait 1"));
        EXPECT_TRUE(stepDone("TAKE_CHAIR"));
        EXPECT_TRUE(stage->isLock());
        EXPECT_FALSE(hero()->isVisible());
        // The waits follow the order of the ending: the hero sits down, scene 1 is on, the ship
        // flies away, and the achievement layer has to be closed before the success layer is
        // waited for.
        ASSERT_TRUE(play("until event SitOnChairEndCallBack timeout 10\n"));
        EXPECT_EQ(stage->probe().curScene, 1);
        ASSERT_TRUE(play("until event SpaceshipFlyAwayCallBack timeout 10\nuntil layer LayerShowAchievement timeout 5\n"
                         "tapWidget CloseBT\nuntil layer LayerGameSuccess timeout 5\n"))
            << harness().getFailure();
    }
}

TEST_F(Stage20PlayTest, TheStarChartsChoiceSetsTheRouteRightForPlanetZeroAlone)
{
    // SET_AIRLINE is checked right after this first choice. The second call then sees that a later
    // choice replaces the one held, so the step alone doesn't tell which planet is set.
    stage->setSelectPlanetNums(2);
    EXPECT_TRUE(stepDone("SET_AIRLINE"));
    EXPECT_GT(node("RouteScreen")->getNumberOfRunningActions(), 0u);
    stage->setSelectPlanetNums(Stage20::RIGHT_PLANET);
    EXPECT_EQ(stage->getSelectPlanetNums(), Stage20::RIGHT_PLANET);
}

// Page n is "Planet_n"; the one shown stands centred on the panel.
TEST_F(Stage20PlayTest, ThePrinterPagesCycleBothWays)
{
    const float centre = node("PrinterPanel")->getContentSize().width / 2;
    // The comparison is exact, so a page still sliding towards the centre doesn't count as shown.
    // That is why each click below is followed by a wait of 0.6 seconds.
    auto shown = [&](int page) { return node("Planet_" + std::to_string(page))->getPositionX() == centre; };
    placeHero(5, 50, "Printer");
    // Starting on page 1, four clicks to the right give 2, 3, 4 and then wrap round to 1.
    for (int expected : {2, 3, 4, 1}) {
        stage->printerRightClick();
        ASSERT_TRUE(play("wait 0.6"));
        EXPECT_TRUE(shown(expected)) << expected;
    }
    // The left clicks go on from page 1, so the first one tests the wrap the other way, to 4.
    for (int expected : {4, 3}) {
        stage->printerLeftClick();
        ASSERT_TRUE(play("wait 0.6"));
        EXPECT_TRUE(shown(expected)) << expected;
    }
}

TEST_F(Stage20PlayTest, ThePrinterWantsTheCameraAndPrintsThePhotoOnPageFourAlone)
{
    ASSERT_TRUE(settle());
    placeHero(5, 50, "Printer");
    stage->printerOKClick();
    EXPECT_EQ(nextWords(), text("TID_S_04_05_CAMERA_MSG"));
    EXPECT_EQ(timesFired("PhotoFallCallBack"), 0);

    // PhotoFallCallBack is awaited for every page, so the event alone doesn't prove that the photo
    // was printed. The step and the touchable objects tell the pages apart.
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        enterStage();
        ASSERT_TRUE(settle());
        placeHero(5, 50, "Printer");
        stage->doneStep("PUT_CAMERA");
        // A fresh stage shows page 1, so page 4 takes three clicks. No wait stands between them,
        // so the page printed must be right even when the clicks come in quick succession.
        for (int k = 1; k < page; ++k)
            stage->printerRightClick();
        stage->printerOKClick();
        ASSERT_TRUE(play("until event PhotoFallCallBack timeout 5\nwait 1\n"));
        // Page 4 marks the step, makes the sheet touchable and retires the printer. Pages 1 to 3
        // leave the printer in use and the printed paper touchable.
        const bool photo = page == 4;
        EXPECT_EQ(stepDone("PRINT_PHOTO"), photo);
        EXPECT_EQ(touchable("Sheet"), photo);
        EXPECT_EQ(touchable("Printer"), !photo);
        EXPECT_EQ(touchable("PrintedPaper"), !photo);
    }
}

TEST_F(Stage20PlayTest, TheEngineStartsOnlyWithThePipeWeldedAndEveryPipeOn)
{
    const struct {
        bool welded;
        bool pipesOn;
        bool starts;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.welded ? "welded" : "broken") + (c.pipesOn ? ", pipes on" : ", a pipe off"));
        enterStage();
        ASSERT_TRUE(settle());
        placeHero(6, 62, "EngineSwitch");
        if (c.welded)
            stage->doneStep("FIX_PIPE");
        stage->setAllPipesOn(c.pipesOn);
        ASSERT_TRUE(play("tap EngineSwitch\nuntil event EngineSwitchMoveEndCallBack timeout 10\nwait 0.2\n"));
        EXPECT_EQ(stepDone("PULL_ENGINE_SWITCH"), c.starts);
        // The fuel gauge moves only after a real start. The engine node has actions running in all
        // three rows, so its movement is no sign of success.
        EXPECT_EQ(node("FuelGauge")->getNumberOfRunningActions() > 0, c.starts);
        EXPECT_GT(node("ShipEngine")->getNumberOfRunningActions(), 0u);
        // A failed start leaves the switch to be pulled again.
        EXPECT_EQ(touchable("EngineSwitch"), !c.starts);
        EXPECT_TRUE(stage->isTouchEnable());
    }
}

TEST_F(Stage20PlayTest, TheThirdWrenchAloneMarksTheWrenchesUsed)
{
    ASSERT_TRUE(settle());
    placeHero(6, 61, "SteamPipe");
    ASSERT_TRUE(play("tap SteamPipe"));
    EXPECT_EQ(nextWords(), text("TID_S_04_05_WRENCH2_MSG"));
    for (const char* wrench : {"WrenchInS5", "WrenchInS6", "WrenchInS4"})
        giveProp(wrench);
    int used = 0;
    // The wrenches are used in another order than they were given in, so the count can't depend on
    // the order of the inventory.
    for (const char* wrench : {"WrenchInS6", "WrenchInS4", "WrenchInS5"}) {
        SCOPED_TRACE(wrench);
        ASSERT_TRUE(play(std::string("select ") + wrench + "\ntap SteamPipe\nwait 2\n"));
        // The expectation itself raises the counter, so the lines below see the new value: 1 after
        // WrenchInS6, 2 after WrenchInS4, and 3 after WrenchInS5, when USE_WRENCH is due.
        EXPECT_EQ(stage->getWrenchCount(), ++used);
        EXPECT_EQ(stepDone("USE_WRENCH"), used == 3);
        // With one wrench in place, a tap with nothing newly selected gives a different line from
        // the one heard before the first wrench.
        if (used == 1) {
            ASSERT_TRUE(play("tap SteamPipe"));
            EXPECT_EQ(nextWords(), text("TID_S_04_05_WRENCH_MSG"));
        }
    }
}

TEST_F(Stage20PlayTest, TheSecondBatteryOpensTheWrenchDoorFromEitherDock)
{
    const struct {
        const char* first;
        // Only the batteries change places between the rows. Dock 1 is filled first and dock 2
        // second both times.
        const char* second;
    } orders[] = {{"S5Battery", "S6Battery"}, {"S6Battery", "S5Battery"}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.first);
        enterStage();
        ASSERT_TRUE(settle());
        placeHero(5, 50, "BatteryDock1");
        giveProp(order.first);
        giveProp(order.second);
        // Carrying both batteries isn't enough: with neither selected, the tap must leave dock 2
        // empty and still touchable.
        ASSERT_TRUE(play("tap BatteryDock2\nwait 1.5\n"));
        EXPECT_TRUE(touchable("BatteryDock2"));
        ASSERT_TRUE(play(std::string("select ") + order.first + "\ntap BatteryDock1\nwait 1.5\n"));
        EXPECT_FALSE(touchable("BatteryDock1"));
        // After one battery the door must not have opened, and the wrench behind it can't be
        // touched yet.
        EXPECT_EQ(timesFired("WrenchDoorOpenEndCallBack"), 0);
        EXPECT_FALSE(touchable("Wrench_1"));
        ASSERT_TRUE(play(std::string("select ") + order.second + "\ntap BatteryDock2\n"
                                                                 "until event WrenchDoorOpenEndCallBack timeout 5\n"));
        EXPECT_TRUE(touchable("Wrench_1"));
        EXPECT_TRUE(node("BatteryInDock1")->isVisible());
        EXPECT_TRUE(stepDone("INSTALL_BATTERY_1"));
        EXPECT_TRUE(stepDone("INSTALL_BATTERY_2"));
        EXPECT_EQ(timesPlayed("light.mp3"), 2);
    }
}

TEST_F(Stage20PlayTest, ThePipesSteamFollowsPipeThreeUntilTheBrokenPipeIsWelded)
{
    placeHero(6, 60, "Start_6_3");
    // The loop is brought up by hand once here. The calls to pipe3StateChged below must start and
    // stop it themselves.
    stage->updateSteamLoopSound();
    EXPECT_EQ(playing("steam_loop.mp3"), 1);
    EXPECT_FALSE(object("TP61To62")->obj.isTPEnable);

    // With pipe 3 off, the three effects of the steam go together: the particles vanish, the
    // teleporter to the far side opens and the loop falls silent.
    stage->pipe3StateChged(false);
    EXPECT_FALSE(node("SteamParticle")->isVisible());
    EXPECT_TRUE(object("TP61To62")->obj.isTPEnable);
    EXPECT_EQ(playing("steam_loop.mp3"), 0);

    stage->pipe3StateChged(true);
    EXPECT_TRUE(node("SteamParticle")->isVisible());
    EXPECT_FALSE(object("TP61To62")->obj.isTPEnable);
    EXPECT_EQ(playing("steam_loop.mp3"), 1);

    // The steam is left on before the step is marked, so if the next call still had its old
    // effect, all three checks after it would fail.
    stage->doneStep("FIX_PIPE");
    stage->pipe3StateChged(false);
    EXPECT_TRUE(node("SteamParticle")->isVisible());
    EXPECT_FALSE(object("TP61To62")->obj.isTPEnable);
    EXPECT_EQ(playing("steam_loop.mp3"), 1);
}

TEST_F(Stage20PlayTest, TheSteamLoopPlaysInSceneSixAlone)
{
    // Scene 6 comes last, so the silence expected in the others can't be a loop that had been
    // started and stopped.
    for (const int scene : {1, 3, 5, 6}) {
        SCOPED_TRACE(scene);
        stage->chgScene(scene);
        stage->updateSteamLoopSound();
        EXPECT_EQ(playing("steam_loop.mp3"), scene == 6 ? 1 : 0);
    }
}

TEST_F(Stage20PlayTest, ALiftsEndInASceneWithoutLiftsChangesNothing)
{
    for (const int scene : {1, 5, 6}) {
        SCOPED_TRACE(scene);
        const int space = scene * 10;
        placeHero(scene, space, format("Start_%d_%d", scene, scene == 1 ? 0 : 3));
        const engine::Vec2 before = hero()->getPosition();
        // Touch is turned off first so that an elevator end which wrongly turned it back on would
        // be noticed.
        stage->setTouchEnable(false);
        // Space 99 serves as a marker: if the call took effect, it could turn up as the space of
        // the hero or of a lift, where the checks below look for it.
        stage->elevatorEndAction(ElevatorStop3, 99, -1);
        EXPECT_EQ(heroSpace(), space);
        EXPECT_EQ(hero()->getPosition(), before);
        EXPECT_FALSE(stage->isTouchEnable());
        for (const char* lift : {"AlienLift20_2", "SpaceshipLift1", "SpaceshipLift2", "SLift3"})
            EXPECT_NE(object(lift)->obj.Space, 99) << lift;
    }
}

// Lift 1 down from the float landing and up again, each ride ending with
// the hero in the cabin at its new stop.
TEST_F(Stage20PlayTest, LiftOneRidesDownAndUpBetweenItsStops)
{
    ASSERT_TRUE(settle());
    placeHero(3, 33, "ZarboFloat");
    ASSERT_TRUE(play("tap SpaceshipLift1\nuntil event SpaceLift1Down1EndCallBack timeout 10\n"));
    EXPECT_EQ(heroSpace(), 37);
    EXPECT_EQ(object("SpaceshipLift1")->obj.Space, 37);
    EXPECT_TRUE(hero()->isVisible());
    EXPECT_TRUE(stage->isTouchEnable());
    // One below the railing's order puts the hero behind it, as someone standing inside the cabin.
    EXPECT_EQ(hero()->getLocalZOrder(), node("AlienRailing")->getLocalZOrder() - 1);
    ASSERT_TRUE(play("tap SpaceshipLift1\nuntil event SpaceLift1Up1EndCallBack timeout 10\n"));
    // The ride up ends in space 36, not in 33 where the hero was placed, because he is still in
    // the cabin.
    EXPECT_EQ(heroSpace(), 36);
    EXPECT_EQ(timesPlayed("button_press.mp3"), 2);
}

// The welder touched on the broken pipe walks the hero to his welding
// point, its target, and welds there; touched without it, the pipe only
// says what it is. The pipe is no target, so it keeps its words.
TEST_F(Stage20PlayTest, TheWelderIsUsedWhereTheHeroStandsToWeldThePipe)
{
    placeHero(6, 61, "SteamPipe");
    giveProp("WeildingGun");
    ASSERT_TRUE(play("tap BrokenPipe\nwait 3\n"));
    EXPECT_FALSE(stepDone("FIX_PIPE"));
    // The welding tool has to be selected for the second tap. FIX_PIPE is waited for first and the
    // end of the welding after it, so the checks below see the finished state.
    ASSERT_TRUE(play("select WeildingGun\ntap BrokenPipe\nuntil step FIX_PIPE timeout 5\n"
                     "until event ZarboWeildingEndCallBack timeout 10\n"));
    EXPECT_EQ(object("BrokenPipe")->obj.Intro, text("TID_S_04_05_BROKENPIPE_INTRO"));
    EXPECT_FALSE(touchable("BrokenPipe"));
    EXPECT_TRUE(node("PipePatch")->isVisible());
    // The far end of the room is on the hero's floor now, steam or none.
    EXPECT_EQ(object("EngineSwitch")->obj.Space, 61);
}

} // namespace
