// Stage 20's piano and the valve board of its steam pipes through the
// harness: the melody's phrases, bars and wrong keys; the wrenches dragged
// onto the valves, the lamps, the steam and the engine that follow them.

#include "Stage20PlayFixture.h"

#include "MissingDataLines.h"

#include "foundation/Format.h"

#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

using test::Stage20DialogTest;

// A dialog whose data held every node, picture and row it asked for.
class Stage20WholeDialogTest : public Stage20DialogTest {
protected:
    using Stage20DialogTest::Stage20DialogTest;

    void TearDown() override
    {
        for (const std::string& line : environment().getLogLines()) {
            EXPECT_EQ(test::missingKind(line), "") << line;
            EXPECT_EQ(line.find("left out"), std::string::npos) << line;
        }
        Stage20DialogTest::TearDown();
    }
};

// ---- The piano.

const char* const kPhrase1 = "3 2 1 2 3 5 3 ";
const char* const kPhrase2 = "7 4 6 5 8 9 3 ";

class Stage20PianoTest : public Stage20WholeDialogTest {
protected:
    Stage20PianoTest() : Stage20WholeDialogTest("LayerPiano", &Stage20::showPianoUI, "Button_") {}

    static std::vector<float> bars()
    {
        std::vector<float> percents;
        for (int bar = 1; bar <= 3; ++bar)
            percents.push_back(dynamic_cast<engine::ui::LoadingBar*>(findNode(format("LightBar_%d", bar)))->getPercent());
        return percents;
    }
};

TEST_F(Stage20PianoTest, TheFirstPhraseFillsItsBarInSevenths)
{
    std::istringstream keys(kPhrase1);
    int played = 0;
    for (std::string key; keys >> key;) {
        ASSERT_TRUE(press(key));
        ++played;
        const float expected = played < 7 ? static_cast<float>(played) * 100 / 7 : 100;
        EXPECT_EQ(bars(), (std::vector<float>{expected, 0, 0})) << played;
    }
}

// A wrong key sends the phrase back to its start, and is not its first
// note itself.
TEST_F(Stage20PianoTest, AWrongKeyEmptiesTheCurrentPhraseOnly)
{
    // n sevenths of a bar, as the bar is filled.
    const auto sevenths = [](int n) { return static_cast<float>(n) * 100 / 7; };
    const struct {
        std::string keys;
        std::vector<float> bars;
    } cases[] = {
        {"3 2 3", {0, 0, 0}},
        {"3 2 3 2", {0, 0, 0}},
        {"3 2 3 3", {sevenths(1), 0, 0}},
        {std::string(kPhrase1) + "7 4 6 1", {100, 0, 0}},
        {std::string(kPhrase1) + "7 4 6 1 7", {100, sevenths(1), 0}},
        {std::string(kPhrase1) + kPhrase2 + "15 8 14", {100, 100, 0}},
        {std::string(kPhrase1) + kPhrase2 + "15 8", {100, 100, sevenths(2)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        reenter();
        ASSERT_TRUE(press(c.keys));
        EXPECT_EQ(bars(), c.bars);
    }
}

TEST_F(Stage20PianoTest, EveryKeySoundsItsOwnNote)
{
    const char* notes[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "Bb", "Db", "Eb", "Gb", "Hb", "Ib"};
    for (int key = 1; key <= 15; ++key) {
        ASSERT_TRUE(press(format("%d", key)));
        EXPECT_EQ(timesPlayed(format("sound%s.mp3", notes[key - 1])), 1) << key;
    }
}

// A wrong key flashes red, deeper for a flat key, and turns back to white.
TEST_F(Stage20PianoTest, AWrongKeyFlashesPureRedWhenFlatAndLightRedWhenNatural)
{
    const struct {
        int key;
        int green;
    } cases[] = {{10, 0}, {15, 0}, {1, 98}, {9, 98}, {3, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string name = format("Button_%d", c.key);
        ASSERT_TRUE(play("tapWidget " + name));
        engine::Node* key = findNode(name);
        int green = 255;
        int blue = 255;
        for (int frame = 0; frame < 40; ++frame) {
            EXPECT_EQ(key->getColor().r, 255);
            green = std::min<int>(green, key->getColor().g);
            blue = std::min<int>(blue, key->getColor().b);
            harness().advanceFrame();
        }
        EXPECT_EQ(green, c.green);
        EXPECT_EQ(blue, c.green);
        EXPECT_EQ(key->getColor(), engine::Color3B(255, 255, 255));
        reenter();
    }
}

TEST_F(Stage20PianoTest, TheMelodyOpensTheCrystalDoorASecondLaterAndNothingReactsMeanwhile)
{
    ASSERT_TRUE(press(std::string(kPhrase1) + kPhrase2 + "15 8 15 7 3 8"));
    EXPECT_FALSE(touchable("Crystal"));
    ASSERT_TRUE(play("tapWidget Button_6\nwait 0.3\ntapWidget Button_1\nwait 0.2\ntapWidget BackBT\nwait 0.3\n"));
    EXPECT_EQ(bars(), (std::vector<float>{100, 100, 100}));
    EXPECT_TRUE(isOpen());
    // Key 1 sounded in the first phrase only.
    EXPECT_EQ(timesPlayed("soundA.mp3"), 1);
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 0);
    EXPECT_FALSE(stepDone("PUZZLE_PIANO"));
    ASSERT_TRUE(play("wait 0.3"));
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(stepDone("PUZZLE_PIANO"));
    EXPECT_TRUE(touchable("Crystal"));
    EXPECT_FALSE(touchable("Piano"));
    EXPECT_TRUE(object("Piano")->obj.node->isVisible());
}

// Closing loses the progress; the sheet shows once it is on the piano.
TEST_F(Stage20PianoTest, EachOpeningStartsAgainAndShowsTheSheetOnceItIsPut)
{
    EXPECT_FALSE(findNode("SheetInPiano")->isVisible());
    ASSERT_TRUE(press(std::string(kPhrase1) + "7 BackBT"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
    stage->doneStep("PUT_MUSIC");
    open();
    EXPECT_TRUE(findNode("SheetInPiano")->isVisible());
    EXPECT_EQ(bars(), (std::vector<float>{0, 0, 0}));
}

// The piano has no listener of its own: its scene file keeps the touches
// from the stage below.
TEST_F(Stage20PianoTest, TheStageBelowTakesNoTouchWhileItIsOpen)
{
    EXPECT_FALSE(play("tap LadderButton"));
    EXPECT_NE(harness().getFailure().find("ShieldPanel"), std::string::npos) << harness().getFailure();
}

TEST_F(Stage20PianoTest, EveryKeyIsOnScreenAndFirstForATouch)
{
    checkButtons(16);
}

// ---- The valve board of the steam pipes.

class Stage20PipesTest : public Stage20WholeDialogTest {
protected:
    // The three wrenches handed in, the board opened at the steam pipe.
    Stage20PipesTest()
        : Stage20WholeDialogTest("LayerSteamPipe", [this](Stage20*) {
              for (const char* wrench : {"WrenchInS4", "WrenchInS5", "WrenchInS6"}) {
                  giveProp(wrench);
                  stage->getModel().eraseProp(wrench);
              }
              placeHero(6, 61, "SteamPipe");
              ASSERT_TRUE(play("tap SteamPipe"));
          })
    {
    }
    // A node of the board: the stage's scenes have a "Wrench_1" of their own.
    static engine::Node* onBoard(const std::string& name) { return UIHelper::getChild(findNode("LayerSteamPipe"), name); }
    // Wrench n dragged by `offset` from where it is.
    bool drag(int wrench, const engine::Vec2& offset)
    {
        return play(format("drag Wrench_%d %g %g\nwait 0.6\n", wrench, offset.x, offset.y));
    }
    // Wrench n dropped with its centre on that point of the board.
    bool dropAt(int wrench, const engine::Vec2& point)
    {
        return drag(wrench, point - onBoard(format("Wrench_%d", wrench))->getPosition());
    }
    bool dropOnValve(int wrench, int valve)
    {
        return dropAt(wrench, onBoard(format("Switch_%d", valve))->getPosition());
    }
    // Off every valve: the free middle of the board's bottom.
    bool dropAway(int wrench) { return dropAt(wrench, engine::Vec2(380, 130)); }
    static engine::Vec2 at(const std::string& name) { return onBoard(name)->getPosition(); }
    static std::string lampsLit()
    {
        std::string lit;
        for (int lamp = 1; lamp <= 6; ++lamp)
            if (onBoard(format("RedLight_%d", lamp))->isVisible())
                lit += format("%d", lamp);
        return lit;
    }
    bool steamFlows() const { return node("SteamParticle")->isVisible(); }
};

TEST_F(Stage20PipesTest, ValvesTwoSixAndSevenInAnyOrderStopTheSteamUntilOneMovesAway)
{
    const int orders[][3] = {{7, 2, 6}, {2, 6, 7}, {6, 7, 2}};
    for (const auto& order : orders) {
        SCOPED_TRACE(format("%d %d %d", order[0], order[1], order[2]));
        reenter();
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(steamFlows());
            ASSERT_TRUE(dropOnValve(k + 1, order[k]));
            EXPECT_EQ(at(format("Wrench_%d", k + 1)), at(format("Switch_%d", order[k])));
        }
        EXPECT_EQ(lampsLit(), "1345");
        EXPECT_FALSE(steamFlows());
        EXPECT_TRUE(object("TP61To62")->obj.isTPEnable);
        EXPECT_EQ(timesPlayed("rescue_wrenching.mp3"), 3);
        ASSERT_TRUE(dropAway(2));
        EXPECT_EQ(at("Wrench_2"), engine::Vec2(380, 70));
        EXPECT_EQ(lampsLit(), "");
        EXPECT_TRUE(steamFlows());
        EXPECT_FALSE(object("TP61To62")->obj.isTPEnable);
    }
}

// Valve 0: the wrench stays at home.
TEST_F(Stage20PipesTest, TheLampsFollowTheValvesTheWrenchesSitOn)
{
    const struct {
        int valves[3];
        const char* lit;
    } cases[] = {
        {{2, 6, 0}, ""},   {{10, 0, 0}, "5"},  {{3, 10, 8}, "5"},  {{2, 10, 7}, "5"},
        {{1, 5, 6}, "6"},  {{6, 11, 1}, "6"},  {{1, 5, 10}, "5"},  {{3, 4, 8}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(format("%d %d %d", c.valves[0], c.valves[1], c.valves[2]));
        reenter();
        for (int wrench = 1; wrench <= 3; ++wrench) {
            if (c.valves[wrench - 1] != 0) {
                ASSERT_TRUE(dropOnValve(wrench, c.valves[wrench - 1]));
            }
        }
        EXPECT_EQ(lampsLit(), c.lit);
        EXPECT_TRUE(steamFlows());
    }
}

TEST_F(Stage20PipesTest, ADropTakesTheLowerFreeValveAndAHeldValveSendsTheWrenchHome)
{
    // Between valves 1 and 2, both free.
    const engine::Vec2 between = (at("Switch_1") + at("Switch_2")) / 2;
    ASSERT_TRUE(dropAt(1, between));
    EXPECT_EQ(at("Wrench_1"), at("Switch_1"));
    // Between them again: only valve 2 is free.
    ASSERT_TRUE(dropAt(2, between));
    EXPECT_EQ(at("Wrench_2"), at("Switch_2"));
    // On valve 1, held by wrench 1.
    const engine::Vec2 home = at("Wrench_3");
    ASSERT_TRUE(dropOnValve(3, 1));
    EXPECT_EQ(at("Wrench_3"), home);
    EXPECT_EQ(timesPlayed("rescue_wrenching.mp3"), 2);
    // The turned valves stand at the wrenches' angle; one left turns back.
    EXPECT_EQ(onBoard("Switch_2")->getRotation(), -25);
    ASSERT_TRUE(dropAway(2));
    EXPECT_EQ(onBoard("Switch_2")->getRotation(), 0);
    EXPECT_EQ(onBoard("Wrench_2")->getRotation(), 0);
}

// The board is kept: closing hides it and every opening shows it as it was,
// its lamps left as they stand.
TEST_F(Stage20PipesTest, ClosingAndReopeningKeepsEveryWrench)
{
    for (int wrench = 1; wrench <= 3; ++wrench)
        EXPECT_TRUE(onBoard(format("Wrench_%d", wrench))->isVisible());
    ASSERT_TRUE(dropOnValve(1, 7));
    ASSERT_TRUE(dropOnValve(2, 2));
    ASSERT_TRUE(dropOnValve(3, 6));
    ASSERT_TRUE(play("tapWidget BackBT\nwait 0.3\n"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
    // While hidden it takes no touch: the stage's own objects do.
    ASSERT_TRUE(play("tap SteamPipe\nuntil layer LayerSteamPipe timeout 5\nwait 0.3\n"));
    EXPECT_EQ(nodesNamed("LayerSteamPipe"), 1);
    EXPECT_EQ(timesPlayed("ui_open.mp3"), 1);
    EXPECT_EQ(at("Wrench_1"), at("Switch_7"));
    EXPECT_EQ(at("Wrench_2"), at("Switch_2"));
    EXPECT_EQ(at("Wrench_3"), at("Switch_6"));
    EXPECT_EQ(lampsLit(), "1345");
    EXPECT_FALSE(steamFlows());
}

// The engine reads the board's word on every pipe, also once the steam no
// longer follows it.
TEST_F(Stage20PipesTest, TheEngineStartsOnlyWithEveryLampOut)
{
    ASSERT_TRUE(dropOnValve(1, 7));
    ASSERT_TRUE(dropOnValve(2, 2));
    ASSERT_TRUE(dropOnValve(3, 6));
    stage->doneStep("FIX_PIPE");
    fire("EngineSwitchMoveEndCallBack");
    EXPECT_FALSE(stepDone("PULL_ENGINE_SWITCH"));
    ASSERT_TRUE(dropAway(3));
    EXPECT_FALSE(steamFlows());
    fire("EngineSwitchMoveEndCallBack");
    EXPECT_TRUE(stepDone("PULL_ENGINE_SWITCH"));
}

// The wrench taken off valve 10 leaves all three at home: no lamp lit, which
// the engine takes for every pipe on.
TEST_F(Stage20PipesTest, EveryWrenchAtHomeAgainLightsNoLampAndTheEngineStarts)
{
    const engine::Vec2 home = at("Wrench_1");
    ASSERT_TRUE(dropOnValve(1, 10));
    EXPECT_EQ(lampsLit(), "5");
    stage->doneStep("FIX_PIPE");
    fire("EngineSwitchMoveEndCallBack");
    EXPECT_FALSE(stepDone("PULL_ENGINE_SWITCH"));
    ASSERT_TRUE(dropAway(1));
    EXPECT_EQ(at("Wrench_1"), home);
    EXPECT_EQ(lampsLit(), "");
    fire("EngineSwitchMoveEndCallBack");
    EXPECT_TRUE(stepDone("PULL_ENGINE_SWITCH"));
}

// The lines a walkthrough plays: the drags are design units from each
// wrench's home, the same on every screen.
TEST_F(Stage20PipesTest, TheWalkthroughsDragsShutPipeThreeOnEveryFrameAndOneWrenchHomePutsTheLampsOut)
{
    const char* shut = "drag Wrench_1 -50 260\nwait 0.6\ndrag Wrench_2 260 260\nwait 0.6\n"
                       "drag Wrench_3 -365 130\nwait 0.6\n";
    const char* home = "drag Wrench_3 365 -130\nwait 0.6\n";
    for (const engine::Size frame :
         {engine::Size(1920, 1080), engine::Size(2340, 1080), engine::Size(1280, 800), engine::Size(1024, 768)}) {
        SCOPED_TRACE(frame.width);
        ASSERT_NO_FATAL_FAILURE(reenter(frame));
        ASSERT_TRUE(play(shut)) << harness().getFailure();
        EXPECT_EQ(at("Wrench_1"), at("Switch_2"));
        EXPECT_EQ(at("Wrench_2"), at("Switch_6"));
        EXPECT_EQ(at("Wrench_3"), at("Switch_7"));
        EXPECT_FALSE(steamFlows());
        ASSERT_TRUE(play(home)) << harness().getFailure();
        EXPECT_EQ(lampsLit(), "");
    }
}

TEST_F(Stage20PipesTest, TheCloseButtonIsOnScreenAndFirstForATouch)
{
    checkButtons(1);
}

} // namespace
