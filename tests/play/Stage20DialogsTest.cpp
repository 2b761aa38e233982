// Stage 20's puzzle dialogs through the harness, each opened as its
// scene object opens it: the ship's computer, the time machine's clock,
// the alien keyboard, the chalkboard, the tuning machine, the maze, the
// printer's panel and the star chart.

#include "Stage20PlayFixture.h"

#include "stages/chapter4/S20CoordinateUI.h"
#include "stages/chapter4/S20MazeUI.h"
#include "stages/chapter4/S20StarsUI.h"

#include "foundation/Format.h"

#include "engine/ui/Text.h"

#include <set>

namespace {

using test::Stage20DialogTest;

class Stage20ComputerTest : public Stage20DialogTest {
protected:
    Stage20ComputerTest() : Stage20DialogTest("LayerSpaceshipDownComputer", &Stage20::showComputerUI, "B") {}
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
        reenter();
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
    checkButtons(15);
}

// ---- The time machine's clock.

class Stage20ClockTest : public Stage20DialogTest {
protected:
    Stage20ClockTest() : Stage20DialogTest("LayerAlienClock", &Stage20::showClockUI, "B") {}

    std::string label(const std::string& name) const
    {
        auto* text = dynamic_cast<engine::ui::Text*>(findNode(name));
        return text != nullptr ? text->getString() : "";
    }
};

TEST_F(Stage20ClockTest, TheArrowsTurnTheSelectedValueRoundAndShowItSpaced)
{
    EXPECT_EQ(label("TextHour"), "0 0");
    EXPECT_EQ(label("TextMinute"), "0  0");
    ASSERT_TRUE(press("DBT"));
    EXPECT_EQ(label("TextHour"), "2 3");
    ASSERT_TRUE(press("UBT"));
    EXPECT_EQ(label("TextHour"), "0 0");
    // Left with the hours selected changes nothing.
    ASSERT_TRUE(press("LBT DBT"));
    EXPECT_EQ(label("TextHour"), "2 3");
    ASSERT_TRUE(press("RBT DBT"));
    EXPECT_EQ(label("TextMinute"), "5  9");
    EXPECT_EQ(label("TextHour"), "2 3");
    // Right with the minutes selected changes nothing; the hours stand
    // still once they are no longer selected.
    ASSERT_TRUE(press("RBT UBT"));
    EXPECT_EQ(label("TextMinute"), "0  0");
    EXPECT_TRUE(findNode("TextHour")->isVisible());
    EXPECT_EQ(findNode("TextHour")->getNumberOfRunningActions(), 0u);
    EXPECT_GT(findNode("TextMinute")->getNumberOfRunningActions(), 0u);
}

TEST_F(Stage20ClockTest, FifteenFortyFiveSetsTheTimeMachineAndAnyOtherTimeClosesSilently)
{
    for (const int minutes : {45, 44}) {
        SCOPED_TRACE(minutes);
        reenter();
        ASSERT_TRUE(pressTimes("DBT", 9));
        ASSERT_TRUE(press("RBT"));
        ASSERT_TRUE(pressTimes("DBT", 60 - minutes));
        EXPECT_EQ(label("TextHour"), "1 5");
        const bool right = minutes == 45;
        ASSERT_TRUE(press("OKBT"));
        EXPECT_EQ(isOpen(), right);
        EXPECT_EQ(touchable("TimeMachine"), !right);
        // Nothing reacts in the second the dialog stays.
        ASSERT_TRUE(play(right ? "tapWidget BackBT\nwait 1\n" : "wait 1"));
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(timesPlayed("ui_close.mp3"), 0);
    }
}

TEST_F(Stage20ClockTest, EveryButtonIsOnScreenAndFirstForATouch)
{
    checkButtons(6);
}

// ---- The alien keyboard.

class Stage20KeyboardTest : public Stage20DialogTest {
protected:
    Stage20KeyboardTest() : Stage20DialogTest("LayerAlienKeyboard", &Stage20::showKeyboardUI, "B") {}
};

TEST_F(Stage20KeyboardTest, TheCodeInItsOrderShowsTheCardAndHandsOverTheSelfie)
{
    const struct {
        const char* keys;
        bool wins;
    } cases[] = {
        {"3 10 4 8", true},
        {"3 10 4", false},
        {"10 3 4 8", false},
        {"3 10 4 8 5", true},
        {"3 10 4 5 DeleteBT 8", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        reenter();
        ASSERT_TRUE(press(std::string(c.keys) + " OKBT"));
        EXPECT_EQ(isOpen(), c.wins);
        EXPECT_EQ(timesPlayed("camera_activate.mp3"), c.wins ? 1 : 0);
        if (!c.wins)
            continue;
        EXPECT_TRUE(findNode("Card")->isVisible());
        ASSERT_TRUE(play("tapWidget BackBT\nwait 2.5\n"));
        EXPECT_TRUE(isOpen());
        EXPECT_FALSE(stepDone("PUZZLE_KEYBOARD"));
        ASSERT_TRUE(play("wait 0.5"));
        EXPECT_FALSE(isOpen());
        EXPECT_TRUE(stepDone("PUZZLE_KEYBOARD"));
        EXPECT_FALSE(touchable("AlienKeyboard"));
        EXPECT_EQ(nextWords(), text("TID_S_04_05_PHOTO_MSG"));
    }
}

// The idle light pulses one way before the time machine is set and
// another after.
TEST_F(Stage20KeyboardTest, TheIdleAnimationFollowsTheTimeMachine)
{
    ASSERT_TRUE(play("wait 1"));
    const float before = static_cast<float>(findNode("IdleLight")->getOpacity());
    ASSERT_TRUE(press("BackBT"));
    stage->clockCompleted();
    open();
    ASSERT_TRUE(play("wait 1"));
    EXPECT_NE(static_cast<float>(findNode("IdleLight")->getOpacity()), before);
}

TEST_F(Stage20KeyboardTest, EveryButtonIsOnScreenAndFirstForATouch)
{
    checkButtons(15);
}

// ---- The chalkboard.

class Stage20PaperTest : public Stage20DialogTest {
protected:
    Stage20PaperTest() : Stage20DialogTest("LayerBlackboard", &Stage20::showPaperUI) {}

    static engine::Vec2 at(const std::string& paper) { return findNode(paper)->getPosition(); }
};

// The finger on the overlap of papers 1 and 2 (paper 2 drawn on top) takes
// paper 1, whose anchor then follows it.
TEST_F(Stage20PaperTest, OfTwoOverlappingPapersTheLowerNumberIsTaken)
{
    const engine::Vec2 second = at("Paper_2");
    ASSERT_TRUE(play("drag Paper_2 100 0\nwait 0.1\n"));
    EXPECT_EQ(at("Paper_2"), second);
    EXPECT_EQ(at("Paper_1"), second + engine::Vec2(100, 0));
}

TEST_F(Stage20PaperTest, ALetGoPaperIsPushedBackInsideTheBoard)
{
    const engine::Size board = findNode("Bg")->getContentSize();
    ASSERT_TRUE(play("drag Paper_5 -500 0\nwait 0.1\ndrag Paper_4 0 300\nwait 0.1\n"));
    EXPECT_EQ(at("Paper_5").x, findNode("Paper_5")->getBoundingBox().size.width / 2);
    EXPECT_EQ(at("Paper_4").y, board.height - findNode("Paper_4")->getBoundingBox().size.height / 2);
    // Wider than the board: the right edge's clamp comes last and wins.
    engine::Node* wide = findNode("Paper_7");
    wide->setScaleX(board.width / wide->getContentSize().width + 0.5f);
    ASSERT_TRUE(play("drag Paper_7 -400 0\nwait 0.1\n"));
    EXPECT_EQ(at("Paper_7").x, board.width - wide->getBoundingBox().size.width / 2);
}

TEST_F(Stage20PaperTest, ATouchOnNoPaperMovesNothing)
{
    std::vector<engine::Vec2> before;
    for (int n = 1; n <= 7; ++n)
        before.push_back(at("Paper_" + std::to_string(n)));
    ASSERT_TRUE(play("drag Bg 60 60\nwait 0.1\n"));
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(at("Paper_" + std::to_string(n)), before[n - 1]) << n;
    EXPECT_TRUE(isOpen());
    ASSERT_TRUE(press("BackBT"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
}

TEST_F(Stage20PaperTest, TheCloseButtonIsOnScreenAndFirstForATouch)
{
    checkButtons(1);
}

// ---- The tuning machine.

class Stage20TuningTest : public Stage20DialogTest {
protected:
    Stage20TuningTest() : Stage20DialogTest("LayerTuningMachine", &Stage20::showCoordinateUI) {}

    std::string label() const
    {
        auto* text = dynamic_cast<engine::ui::Text*>(findNode("CoordinateText"));
        return text != nullptr ? text->getString() : "";
    }
    // A knob turned by `degrees` (counter-clockwise up) in one touch that
    // begins at `from` degrees round it, inside its box.
    bool turn(const char* knob, float degrees, float from = 0)
    {
        return play(format("turn %s 40 %g %g\nwait 0.1\n", knob, from, degrees));
    }
    // Stops of the sounds that `file` started.
    static int stops(const std::string& file)
    {
        std::set<int> ids;
        int stopped = 0;
        for (const engine::AudioEngine::Call& call : engine::AudioEngine::getCalls()) {
            if (call.operation == engine::AudioEngine::Operation::PLAY && call.file == file)
                ids.insert(call.audioId);
            else if (call.operation == engine::AudioEngine::Operation::STOP && ids.count(call.audioId) == 1)
                ++stopped;
        }
        return stopped;
    }
};

TEST_F(Stage20TuningTest, FortyAndSeventyTuneTheMachineOnTheRelease)
{
    EXPECT_EQ(label(), "0,0");
    ASSERT_TRUE(turn("XBT", 405));
    EXPECT_EQ(label(), "40,0");
    EXPECT_TRUE(isOpen());
    // The turning sound started, and stopped with the release.
    EXPECT_GT(timesPlayed("fm_turn_loop.mp3"), 0);
    EXPECT_EQ(stops("fm_turn_loop.mp3"), 1);
    ASSERT_TRUE(turn("YBT", 705));
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(stepDone("DONE_COORDINATE"));
    EXPECT_FALSE(touchable("TuningMachine"));
}

TEST_F(Stage20TuningTest, TheValuesFollowTheFingerRoundTheKnobsWithinTheirRange)
{
    const struct {
        const char* knob;
        float from;
        std::vector<float> turns;
        const char* shows;
    } cases[] = {
        // A quarter turn counter-clockwise adds 9; back clockwise takes it off.
        {"XBT", 0, {90}, "9,0"},
        {"XBT", 0, {90, -90}, "0,0"},
        // Cut toward zero.
        {"XBT", 0, {127}, "12,0"},
        {"YBT", 0, {399}, "0,39"},
        // Clockwise from 0, and past 90, the values stop at the ends.
        {"XBT", 0, {-90}, "0,0"},
        {"XBT", 0, {1000}, "90,0"},
        {"XBT", 0, {1000, -30}, "87,0"},
        // Going clockwise across the seam: the first move jumps from 2 to
        // 356 degrees and counts for nothing, the next takes 0.6 off.
        {"XBT", 0, {505}, "50,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        reenter();
        for (float degrees : c.turns)
            ASSERT_TRUE(turn(c.knob, degrees, c.from));
        EXPECT_EQ(label(), c.shows);
        EXPECT_TRUE(isOpen());
    }
    ASSERT_TRUE(turn("XBT", -6, 2));
    EXPECT_EQ(label(), "49,0");
    EXPECT_NEAR(findNode("XBT")->getRotation(), 49.9f / 90 * 360 * -3, 1);
}

// A touch that begins on no knob turns nothing, but its release still runs
// the test.
TEST_F(Stage20TuningTest, AReleaseOffTheKnobsStillRunsTheTest)
{
    ASSERT_TRUE(play("drag Bg 0 40\nwait 0.1\n"));
    EXPECT_EQ(label(), "0,0");
    EXPECT_TRUE(isOpen());
    dialog<S20CoordinateUI>()->setX(40.9f);
    dialog<S20CoordinateUI>()->setY(70.2f);
    EXPECT_EQ(label(), "40,70");
    ASSERT_TRUE(play("drag Bg 0 40\nwait 0.1\n"));
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(stepDone("DONE_COORDINATE"));
}

TEST_F(Stage20TuningTest, Point99BelowFortyIsNoForty)
{
    dialog<S20CoordinateUI>()->setX(39.99f);
    dialog<S20CoordinateUI>()->setY(70.2f);
    ASSERT_TRUE(play("drag Bg 0 40\nwait 0.1\n"));
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(label(), "39,70");
}

TEST_F(Stage20TuningTest, TheCloseButtonIsOnScreenAndFirstForATouch)
{
    checkButtons(1);
}

// ---- The moving maze.

class Stage20MazeTest : public Stage20DialogTest {
protected:
    Stage20MazeTest() : Stage20DialogTest("LayerMaze", [](Stage20* opened) { opened->showMazeUI(true); }) {}

    void SetUp() override
    {
        Stage20DialogTest::SetUp();
        // The walls move from half a second on.
        ASSERT_TRUE(play("wait 0.3"));
    }
    static engine::Node* ball() { return findNode("MazeBall"); }
    // The ball let go where it stands.
    bool release() { return play("drag Dimmer 0 0\nwait 0.1\n"); }
};

TEST_F(Stage20MazeTest, ADragAnywhereMovesTheBallByItsOffsetAlongTheCorridorToTheEnd)
{
    const engine::Vec2 start = ball()->getPosition();
    ASSERT_TRUE(play("drag Dimmer 100 20\nwait 0.1\n"));
    EXPECT_EQ(ball()->getPosition(), start + engine::Vec2(100, 20));
    ASSERT_TRUE(play("drag Dimmer 400 -20\n"));
    EXPECT_EQ(timesPlayed("password_right.mp3"), 1);
    ASSERT_TRUE(play("wait 1.1"));
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(stepDone("PUZZLE_MAZE"));
    EXPECT_TRUE(touchable("AgravityButton"));
    EXPECT_FALSE(touchable("Mase"));
}

// Let go on the board's edge the ball plays on; off it the maze is lost
// without a sound and the stage opens a retry.
TEST_F(Stage20MazeTest, AReleaseOffTheBoardLosesSilentlyAndOnItsEdgeDoesNot)
{
    const float width = findNode("Bg")->getContentSize().width;
    for (const float x : {0.0f, width}) {
        ball()->setPositionX(x);
        ASSERT_TRUE(release());
        EXPECT_TRUE(isOpen());
        EXPECT_EQ(ball()->getPositionX(), x);
    }
    ball()->setPositionX(width + 1);
    ASSERT_TRUE(release());
    EXPECT_EQ(timesPlayed("error.mp3"), 0);
    EXPECT_EQ(dialogs<S20MazeUI>(), 1);
    EXPECT_TRUE(findNode("RetryMark")->isVisible());
    EXPECT_EQ(ball()->getPositionX(), 30);
    EXPECT_FALSE(stepDone("PUZZLE_MAZE"));
}

TEST_F(Stage20MazeTest, AWallLosesWithTheErrorSoundAlsoWhereTheEndPointIsReached)
{
    ASSERT_TRUE(play("drag Dimmer 60 100\nwait 0.1\n"));
    EXPECT_EQ(timesPlayed("error.mp3"), 1);
    EXPECT_EQ(dialogs<S20MazeUI>(), 1);
    EXPECT_TRUE(findNode("RetryMark")->isVisible());
    // A wall over the end point: the ball on both loses.
    ASSERT_TRUE(play("wait 0.6"));
    findNode("LayerMaze")->stopAllActions();
    findNode("Maze_30")->setPosition(findNode("EP")->getPosition());
    ball()->setPosition(findNode("EP")->getPosition());
    ASSERT_TRUE(play("wait 0.1"));
    EXPECT_EQ(timesPlayed("error.mp3"), 2);
    EXPECT_EQ(timesPlayed("password_right.mp3"), 0);
}

TEST_F(Stage20MazeTest, NothingMovesInTheFirstHalfSecond)
{
    reenter();
    const engine::Vec2 start = ball()->getPosition();
    ASSERT_TRUE(play("drag Dimmer 60 0\ntapWidget BackBT\n"));
    EXPECT_EQ(ball()->getPosition(), start);
    EXPECT_TRUE(isOpen());
    ASSERT_TRUE(play("wait 0.3\ntapWidget BackBT\n"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
}

TEST_F(Stage20MazeTest, TheCloseButtonIsOnScreenAndFirstForATouch)
{
    checkButtons(1);
}

// ---- The printer's panel.

class Stage20PrinterPanelTest : public Stage20DialogTest {
protected:
    // The pages move in scene 5 alone, the scene on show.
    Stage20PrinterPanelTest()
        : Stage20DialogTest("LayerPrinterOperate", [this](Stage20* opened) {
              placeHero(5, 50, "Start_5_3");
              opened->showPrinterUI();
          })
    {
    }

    // Whether page n stands centred on the printer's screen.
    bool shown(int page) const
    {
        return findNode("Planet_" + std::to_string(page))->getPositionX() ==
               findNode("PrinterPanel")->getContentSize().width / 2;
    }
};

TEST_F(Stage20PrinterPanelTest, TheArrowsTurnThePagesRoundAndThePanelStays)
{
    ASSERT_TRUE(press("LBT"));
    ASSERT_TRUE(play("wait 0.6"));
    EXPECT_TRUE(shown(4));
    for (int page : {1, 2, 3, 4, 1}) {
        ASSERT_TRUE(press("RBT"));
        ASSERT_TRUE(play("wait 0.6"));
        EXPECT_TRUE(shown(page)) << page;
    }
    EXPECT_TRUE(isOpen());
    // On the panel but off its buttons: nothing.
    ASSERT_TRUE(play("tapNode Bg\nwait 0.2\n"));
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 0);
}

TEST_F(Stage20PrinterPanelTest, OkBeforeTheCameraSaysSoAndCloses)
{
    ASSERT_TRUE(press("OKBT"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(nextWords(), text("TID_S_04_05_CAMERA_MSG"));
    EXPECT_EQ(timesFired("PhotoFallCallBack"), 0);
}

TEST_F(Stage20PrinterPanelTest, ATouchOffThePanelClosesIt)
{
    // The panel moved aside, the dimmer's centre lies off it.
    findNode("Bg")->setPositionX(findNode("Bg")->getPositionX() + 300);
    ASSERT_TRUE(play("tapNode Dimmer\nwait 0.2\n"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
}

TEST_F(Stage20PrinterPanelTest, EveryButtonIsOnScreenAndFirstForATouch)
{
    checkButtons(3);
}

// ---- The star chart and the solar-system map.

class Stage20StarChartTest : public Stage20DialogTest {
protected:
    // The route's timelines play in scene 3 alone, the scene on show.
    Stage20StarChartTest()
        : Stage20DialogTest("LayerNavigation", [this](Stage20* opened) {
              placeHero(3, 30, "Start_3_1");
              opened->showNavigationUI();
          })
    {
    }

    bool openMap() { return play("tapNode Star_0\nuntil layer LayerSolarSystem timeout 2\nwait 0.3\n"); }
    // Whether the route shows right: the screen settles half lit, where
    // the wrong route blinks on.
    bool routeRight() const { return findNode("RouteScreen")->getOpacity() == 80; }
};

TEST_F(Stage20StarChartTest, EarthSetsTheRightRouteAndAnyOtherChoiceTheWrongOne)
{
    const struct {
        const char* body;
        int stored;
    } cases[] = {{"Earth", 0}, {"Mars", 4}, {"Others", 7}, {"OuterSpace_2", 8}, {nullptr, S20StarsUI::NO_CHOICE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body != nullptr ? c.body : "nothing touched");
        reenter();
        ASSERT_TRUE(openMap());
        EXPECT_FALSE(onShow("TouchParent"));
        if (c.body != nullptr) {
            ASSERT_TRUE(play(std::string("tapNode ") + c.body + "\nwait 0.2\n"));
            EXPECT_TRUE(findNode("Arrow")->isVisible());
        }
        ASSERT_TRUE(play("tapWidget BackBT\nwait 0.6\n"));
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(stage->getSelectPlanetNums(), c.stored);
        EXPECT_TRUE(stepDone("SET_AIRLINE"));
        EXPECT_EQ(routeRight(), c.stored == 0);
    }
}

// The map opens with the arrow over the earlier choice; closed untouched
// it still stores no choice.
TEST_F(Stage20StarChartTest, TheArrowShowsTheEarlierChoiceAndAnUntouchedMapStoresNone)
{
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(play("tapNode Mars\nwait 0.2\ntapWidget BackBT\nwait 0.2\n"));
    open();
    ASSERT_TRUE(openMap());
    engine::Node* arrow = findNode("Arrow");
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->getPositionX(), findNode("Mars")->getPositionX());
    ASSERT_TRUE(play("tapWidget BackBT\nwait 0.6\n"));
    EXPECT_EQ(stage->getSelectPlanetNums(), S20StarsUI::NO_CHOICE);
    EXPECT_FALSE(routeRight());
}

// Earth chosen before does not count for a map closed untouched: the route
// that showed right blinks again.
TEST_F(Stage20StarChartTest, AnUntouchedMapAfterEarthSetsTheWrongRoute)
{
    ASSERT_TRUE(openMap());
    ASSERT_TRUE(play("tapNode Earth\nwait 0.2\ntapWidget BackBT\nwait 0.6\n"));
    ASSERT_TRUE(routeRight());
    open();
    ASSERT_TRUE(openMap());
    EXPECT_EQ(findNode("Arrow")->getPositionX(), findNode("Earth")->getPositionX());
    ASSERT_TRUE(play("tapWidget BackBT\nwait 0.6\n"));
    EXPECT_EQ(stage->getSelectPlanetNums(), S20StarsUI::NO_CHOICE);
    EXPECT_FALSE(routeRight());
    EXPECT_GT(findNode("RouteScreen")->getNumberOfRunningActions(), 0u);
}

TEST_F(Stage20StarChartTest, OffTheStarTheChartDoesNothingAndItsBackClosesIt)
{
    findNode("Star_0")->setPositionX(findNode("Star_0")->getPositionX() + 150);
    ASSERT_TRUE(play("tapNode TouchParent\nwait 0.2\n"));
    EXPECT_FALSE(onShow("LayerSolarSystem"));
    EXPECT_TRUE(isOpen());
    ASSERT_TRUE(press("BackBT"));
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(stepDone("SET_AIRLINE"));
}

TEST_F(Stage20StarChartTest, EveryButtonOfTheChartIsOnScreenAndFirstForATouch)
{
    checkButtons(1);
}

} // namespace
