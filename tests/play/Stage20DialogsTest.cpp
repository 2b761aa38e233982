// Stage 20's puzzle dialogs through the harness, each opened as its
// scene object opens it: the ship's computer.

#include "Stage20PlayFixture.h"

#include "DialogButtonCheck.h"

#include <cctype>
#include <sstream>

namespace {

using test::Stage20PlayTest;

class Stage20ComputerTest : public Stage20PlayTest {
protected:
    static constexpr const char* LAYER = "LayerSpaceshipDownComputer";

    void SetUp() override
    {
        Stage20PlayTest::SetUp();
        ASSERT_TRUE(settle());
        open();
    }
    void open()
    {
        stage20()->showComputerUI();
        ASSERT_TRUE(play(std::string("until layer ") + LAYER + " timeout 2\n"));
    }
    // Each key of `keys` ("12 1 4") tapped in turn, further apart than
    // "tap_icon.mp3" may start again.
    bool press(const std::string& keys)
    {
        std::string lines;
        std::istringstream words(keys);
        for (std::string key; words >> key;)
            lines += "tapWidget " + (std::isdigit(static_cast<unsigned char>(key[0])) ? "B" + key : key) + "\nwait 0.2\n";
        return play(lines);
    }
    bool isOpen() const { return onShow(LAYER); }
    static bool onShow(const std::string& name)
    {
        return !NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), name).empty();
    }
};

TEST_F(Stage20ComputerTest, TheSymbolsOneFourAndTwelveInAnyOrderBringTheShipDown)
{
    const struct {
        const char* keys;
        bool wins;
    } cases[] = {
        {"12 1 4", true},  {"4 12 1", true},   {"1 4 4", false},
        {"1 4 12 5", false}, {"1 4 12 5 DeleteBT", true}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        enterStage();
        ASSERT_TRUE(settle());
        open();
        ASSERT_TRUE(press(std::string(c.keys) + " OKBT"));
        EXPECT_EQ(isOpen(), c.wins);
        ASSERT_TRUE(play("wait 1.1"));
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(stepDone("PUZZLE_COMPUTER"), c.wins);
        EXPECT_EQ(touchable("ShipDownComputer"), !c.wins);
        EXPECT_EQ(touchable("SpaceshipCardChecker"), c.wins);
        EXPECT_EQ(timesPlayed("torus_frame_retract_lid_open.mp3"), c.wins ? 1 : 0);
    }
}

TEST_F(Stage20ComputerTest, AFifthKeyIsSilentAndDeleteOnAnEmptyEntryOnlyTaps)
{
    ASSERT_TRUE(press("DeleteBT"));
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), 1);
    ASSERT_TRUE(press("1 4 12 5 6"));
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), 5);
    EXPECT_EQ(nodesNamed("Entry4"), 1);
    EXPECT_EQ(nodesNamed("Entry5"), 0);
}

TEST_F(Stage20ComputerTest, NothingReactsInTheSecondAfterTheRightEntry)
{
    ASSERT_TRUE(press("1 4 12 OKBT"));
    ASSERT_TRUE(play("wait 0.3\ntapWidget BackBT\nwait 0.3\n"));
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 0);
    EXPECT_FALSE(stepDone("PUZZLE_COMPUTER"));
    ASSERT_TRUE(play("wait 0.5"));
    EXPECT_TRUE(stepDone("PUZZLE_COMPUTER"));
}

TEST_F(Stage20ComputerTest, BackClosesWithItsSound)
{
    ASSERT_TRUE(press("1 BackBT"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
}

TEST_F(Stage20ComputerTest, EveryButtonIsOnScreenAndFirstForATouch)
{
    for (const engine::Size frame : {engine::Size(1024, 768), engine::Size(2340, 1080)}) {
        SCOPED_TRACE(frame.width);
        startEnvironment(test::gameStageSettings(frame));
        stage = test::enterGameStage(20);
        ASSERT_TRUE(settle());
        open();
        const DialogButtonCheck::Result result =
            DialogButtonCheck::check(NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), LAYER)[0]);
        EXPECT_EQ(result.buttons.size(), 15u);
        EXPECT_TRUE(result.faults.empty()) << result.faults.front();
    }
}

} // namespace
