// Stage 17's circuit of the left lift and its symbol password played through
// the harness: the column lamps after the shuffle and after every swap, a
// board left solved by its shuffle, the success sequence; the password's
// picks, flights, checks and buttons.

#include "Stage17PlayFixture.h"

#include "stages/chapter4/S17Scene2LiftUI.h"

#include "foundation/Format.h"
#include "tools/playharness/WalkthroughScript.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace {

// The circuit with a shuffle that leaves every tile home.
class UnshuffledCircuit : public S17Scene2LiftUI {
protected:
    void randGrid() override {}
};

class Stage17PuzzlesTest : public test::Stage17PlayTest {
protected:
    static engine::Node* circuitTile(int n) { return findNode(format("CBoard%d", n)); }
    // Where tile n (2 to 17) rests when home: row by row, 96 apart.
    static engine::Vec2 circuitHome(int n)
    {
        const int place = n - 2;
        return engine::Vec2(45 + 96 * (place % 4), 333 - 96 * (place / 4));
    }
    // The lamps on show, column by column.
    static std::array<bool, 4> lamps()
    {
        std::array<bool, 4> on{};
        for (int k = 1; k <= 4; ++k)
            on[k - 1] = findNode(format("CircuitOk%d", k))->isVisible();
        return on;
    }
    // Each column whose four tiles rest at their homes.
    static std::array<bool, 4> columnsHome()
    {
        std::array<bool, 4> home{};
        home.fill(true);
        for (int n = 2; n <= 17; ++n)
            if (circuitTile(n)->getPosition() != circuitHome(n))
                home[(n - 2) % 4] = false;
        return home;
    }
    void openUnshuffledCircuit()
    {
        ASSERT_TRUE(play("wait 2")) << harness().getFailure();
        auto* circuit = new UnshuffledCircuit();
        ASSERT_TRUE(circuit->init(stage));
        circuit->autorelease();
        stage->addChild(circuit);
    }

    // The copy of symbol k and answer place k of the password.
    static engine::Node* copy(int k) { return findNode(format("M%d", k)); }
    static engine::Vec2 place(int k) { return findNode(format("R%d", k))->getPosition(); }
    static engine::Vec2 symbolAt(int k) { return findNode(format("S%d", k))->getPosition(); }
    static bool passwordOpen() { return findNode("LayerEndDoorUI") != nullptr; }
};

// The lift's circuit and the end door's password, opened as the walkthrough
// opens them.
class Stage17CircuitTest : public test::StageDialogTest<Stage17PuzzlesTest> {
protected:
    Stage17CircuitTest() : StageDialogTest("LayerLiftUI") {}
};

class Stage17PasswordTest : public test::StageDialogTest<Stage17PuzzlesTest> {
protected:
    Stage17PasswordTest() : StageDialogTest("LayerEndDoorUI") {}
};

TEST_F(Stage17CircuitTest, EachColumnLampIsLitWhileItsFourTilesStandHomeFromTheShuffleOn)
{
    EXPECT_EQ(lamps(), columnsHome()) << "after the shuffle";
    // The walkthrough's swaps, one pair of taps at a time.
    const std::string solve = walkthroughTo("until step SOLVE_LIFT");
    const WalkthroughScript script = WalkthroughScript::parse(solve, "stage_04_02.play");
    std::vector<std::string> taps;
    for (const PlayCommand& command : script.getCommands())
        if (command.toString().rfind("tapNode CBoard", 0) == 0)
            taps.push_back(command.toString());
    ASSERT_FALSE(taps.empty());
    for (size_t i = 0; i + 1 < taps.size(); i += 2) {
        ASSERT_TRUE(play(taps[i] + "\n" + taps[i + 1])) << harness().getFailure();
        EXPECT_EQ(lamps(), columnsHome()) << taps[i] << ", " << taps[i + 1];
    }
    EXPECT_EQ(lamps(), (std::array<bool, 4>{true, true, true, true}));
}

TEST_F(Stage17PuzzlesTest, AShuffleThatLeavesTheCircuitSolvedSwapsItsEndsWithTheLampsStillLit)
{
    openUnshuffledCircuit();
    EXPECT_EQ(circuitTile(2)->getPosition(), circuitHome(17));
    EXPECT_EQ(circuitTile(17)->getPosition(), circuitHome(2));
    EXPECT_EQ(lamps(), (std::array<bool, 4>{true, true, true, true}));
    // Two tiles of the second column change places: right column, wrong
    // places, so its lamp goes out, and the lamps of the ends' columns too.
    ASSERT_TRUE(play("tapNode CBoard3\ntapNode CBoard7")) << harness().getFailure();
    EXPECT_EQ(circuitTile(3)->getPosition(), circuitHome(7));
    EXPECT_EQ(lamps(), (std::array<bool, 4>{false, false, true, false}));
}

TEST_F(Stage17PuzzlesTest, TheSolvedCircuitBlinksSoundsEachSecondAndPowersTheLiftAfterThreeAndAHalf)
{
    openUnshuffledCircuit();
    ASSERT_TRUE(play("tapNode CBoard2\ntapNode CBoard17")) << harness().getFailure();
    EXPECT_EQ(findNode("CircuitLight")->getOpacity(), 255);
    EXPECT_GT(findNode("CircuitLight")->getNumberOfRunningActions(), 0u);
    const struct {
        double at;  // seconds after the solving swap (about)
        int lampSounds;
        bool open;
    } times[] = {{0.9, 0, true}, {1.1, 1, true}, {2.1, 2, true}, {3.1, 3, true}, {3.6, 3, false}};
    double now = 0;
    for (const auto& t : times) {
        SCOPED_TRACE(t.at);
        // Nothing answers meanwhile, not even the close button.
        if (t.open) {
            ASSERT_TRUE(play("tapWidget Scene2LiftUICloseBT")) << harness().getFailure();
        }
        ASSERT_TRUE(play(format("wait %.2f", t.at - now - (t.open ? 2.0 / 60 : 0)))) << harness().getFailure();
        now = t.at;
        EXPECT_EQ(timesPlayed("light.mp3"), t.lampSounds);
        EXPECT_EQ(findNode("LayerLiftUI") != nullptr, t.open);
    }
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 0);
    EXPECT_EQ(timesPlayed("electricity_ok.mp3"), 1);
    EXPECT_TRUE(stepDone("SOLVE_LIFT"));
    EXPECT_FALSE(object("CircuitBoardIn2")->touchable);
    EXPECT_TRUE(object("UseScene2LiftPoint")->obj.Intro.empty());
    EXPECT_EQ(nextWords(), text("TID_S_04_03_CIRCUIT_MSG"));
}

TEST_F(Stage17PasswordTest, TheRightSymbolsConfirmedAtOnceFlyToThePlacesInPickOrderAndOpenTheDoor)
{
    ASSERT_TRUE(play("tapNode S5\ntapNode S9\ntapNode S6\ntapWidget InputPasswordSureBT\nwait 1.45"))
        << harness().getFailure();
    EXPECT_NE(copy(5)->getPosition(), place(1));
    EXPECT_EQ(findNode("Round")->getRotation(), 0);
    ASSERT_TRUE(play("wait 0.1")) << harness().getFailure();
    EXPECT_EQ(copy(5)->getPosition(), place(1));
    EXPECT_EQ(copy(9)->getPosition(), place(2));
    EXPECT_EQ(copy(6)->getPosition(), place(3));
    ASSERT_TRUE(play("wait 0.5")) << harness().getFailure();
    EXPECT_NE(findNode("Round")->getRotation(), 0);
    ASSERT_TRUE(play("wait 0.8")) << harness().getFailure();
    EXPECT_FALSE(stepDone("ENTER_CODE"));
    EXPECT_TRUE(passwordOpen());
    ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
    EXPECT_TRUE(stepDone("ENTER_CODE"));
    EXPECT_FALSE(passwordOpen());
    EXPECT_FALSE(object("KeyComputer")->touchable);
    ASSERT_TRUE(play("until event EndDoorOpenOverCallBack timeout 3")) << harness().getFailure();
    EXPECT_EQ(timesFired("EndDoorOpenOverCallBack"), 1);
    EXPECT_TRUE(object("EndDoor")->obj.Intro.empty());
}

TEST_F(Stage17PasswordTest, ThePasswordsPicksFlightsAndButtons)
{
    const struct {
        const char* what;
        const char* commands;
        std::vector<int> shownCopies;  // the copies on show afterwards
        std::vector<std::pair<int, int>> atPlaces;  // copy, answer place
        bool inputOn;       // a new pick is taken
        bool done;
    } cases[] = {
        {"one at a time: input back after each of the first two flights",
         "tapNode S5\ntapWidget InputPasswordSureBT\nwait 1.6\ntapNode S6\ntapWidget InputPasswordSureBT\nwait 1.6",
         {5, 6}, {{5, 1}, {6, 2}}, true, false},
        {"the third flight ends in the check",
         "tapNode S5\ntapWidget InputPasswordSureBT\nwait 1.6\ntapNode S6\ntapWidget InputPasswordSureBT\nwait 1.6\n"
         "tapNode S9\ntapWidget InputPasswordSureBT\nwait 3.2",
         {}, {}, false, true},
        {"a fourth pick drops the first", "tapNode S1\ntapNode S2\ntapNode S3\ntapNode S4", {2, 3, 4}, {}, true, false},
        {"three wrong ones in place, before the check", "tapNode S1\ntapNode S2\ntapNode S3\ntapWidget InputPasswordSureBT\nwait 1.6",
         {1, 2, 3}, {{1, 1}, {2, 2}, {3, 3}}, false, false},
        {"three wrong ones go home after the check",
         "tapNode S1\ntapNode S2\ntapNode S3\ntapWidget InputPasswordSureBT\nwait 3.1", {}, {}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reenter();
        ASSERT_TRUE(play(c.commands)) << harness().getFailure();
        EXPECT_EQ(stepDone("ENTER_CODE"), c.done);
        if (c.done)
            continue;
        for (int k = 1; k <= 9; ++k) {
            const bool onShow = std::find(c.shownCopies.begin(), c.shownCopies.end(), k) != c.shownCopies.end();
            EXPECT_EQ(copy(k)->isVisible(), onShow) << "copy " << k;
            if (!onShow) {
                EXPECT_EQ(copy(k)->getPosition(), symbolAt(k)) << "copy " << k;
            }
        }
        for (const auto& [k, p] : c.atPlaces)
            EXPECT_EQ(copy(k)->getPosition(), place(p)) << "copy " << k;
        ASSERT_TRUE(play("tapNode S8")) << harness().getFailure();
        EXPECT_EQ(copy(8)->isVisible(), c.inputOn);
    }
}

TEST_F(Stage17PasswordTest, APickedSymbolTappedAgainIsSilent)
{
    // The tap sound plays at most every 0.1 s: the taps are spaced wider.
    const int taps = timesPlayed("tap_icon.mp3");
    ASSERT_TRUE(play("tapNode S5\nwait 0.2\ntapNode S5\nwait 0.2\ntapNode S5")) << harness().getFailure();
    EXPECT_EQ(timesPlayed("tap_icon.mp3") - taps, 1);
    EXPECT_TRUE(copy(5)->isVisible());
}

TEST_F(Stage17PasswordTest, TheButtonsWaitForTheFlightsAndTheCheckThenTheCloseButtonGivesTheStageItsTouch)
{
    ASSERT_TRUE(play("tapNode S1\ntapNode S2\ntapNode S3\ntapWidget InputPasswordSureBT\nwait 0.5")) << harness().getFailure();
    const int sent = timesPlayed("glass_move.mp3");
    EXPECT_EQ(sent, 3);
    // The paper of the walkthrough closed with this sound once already.
    const int closes = timesPlayed("ui_close.mp3");
    // While they fly and during the check: nothing.
    for (const char* wait : {"wait 0.5", "wait 1.0", "wait 0.8"}) {
        ASSERT_TRUE(play(std::string("tapWidget InputPasswordClseBT\ntapWidget InputPasswordSureBT\n") + wait))
            << harness().getFailure();
        EXPECT_TRUE(passwordOpen()) << wait;
    }
    EXPECT_EQ(timesPlayed("ui_close.mp3"), closes);
    EXPECT_EQ(timesPlayed("glass_move.mp3"), sent);
    // Back to picking: the confirm button with nothing picked does nothing,
    // the close button closes.
    stage->setTouchEnable(false);
    ASSERT_TRUE(play("wait 0.5\ntapWidget InputPasswordSureBT\ntapWidget InputPasswordClseBT\nwait 0.1"))
        << harness().getFailure();
    EXPECT_EQ(timesPlayed("glass_move.mp3"), sent);
    EXPECT_FALSE(passwordOpen());
    EXPECT_EQ(timesPlayed("ui_close.mp3"), closes + 1);
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_FALSE(stepDone("ENTER_CODE"));
}

// A password file that lacks a symbol: the symbol is logged and left out,
// the others are picked, and the dialog closes without a crash.
TEST_F(Stage17PuzzlesTest, APasswordFileWithoutASymbolLeavesItOutAndStillCloses)
{
    ASSERT_TRUE(play("wait 2")) << harness().getFailure();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string scene = files->getStringFromFile("layer_end_door_ui.csb");
    const std::string symbol4 = "\"name\": \"S4\"";
    ASSERT_NE(scene.find(symbol4), std::string::npos);
    scene.replace(scene.find(symbol4), symbol4.size(), "\"name\": \"Smudge\"");
    const std::string folder = environment().getWritablePath() + "no_symbol_4";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/layer_end_door_ui.csb") << scene;
    const std::vector<std::string> paths = files->getSearchPaths();
    std::vector<std::string> first = paths;
    first.insert(first.begin(), folder);
    files->setSearchPaths(first);
    stage->showInputPasswordUI();
    files->setSearchPaths(paths);

    ASSERT_TRUE(passwordOpen());
    EXPECT_TRUE(engine::Log::contains("layer_end_door_ui.csb: no node 'S4'"));
    ASSERT_TRUE(play("wait 0.5\ntapNode S5")) << harness().getFailure();
    EXPECT_TRUE(copy(5)->isVisible());
    ASSERT_TRUE(play("tapWidget InputPasswordClseBT\nwait 0.1")) << harness().getFailure();
    EXPECT_FALSE(passwordOpen());
}

} // namespace
