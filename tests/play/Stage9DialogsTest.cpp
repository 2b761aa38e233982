// Stage 9's dialogs through the harness: the clock, the orrery's panel and
// the box's tile board, opened as a player opens them.

#include "DamagedSceneFile.h"
#include "Stage9PlayFixture.h"

#include "stages/chapter2/S92048UI.h"
#include "stages/chapter2/Stage9ClockUI.h"
#include "stages/chapter2/Stage9PlanetUI.h"

#include "foundation/Format.h"
#include "foundation/UIHelper.h"

#include "engine/events/Touch.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <numeric>

namespace {

using test::TestableStage9;

// A board a test lays out tile by tile, rows top first.
class TestBoard : public S92048UI {
public:
    using Rows = std::vector<std::vector<int>>;
    // Empties the cells that hold a tile by then, so a test starts from exactly the given rows.
    // Rows left out at the bottom stay empty, but a row that is given needs SIZE entries, since x
    // runs over the full width.
    void lay(const Rows& rows)
    {
        for (int x = 0; x < SIZE; ++x)
            for (int y = 0; y < SIZE; ++y) {
                // A value other than 0 is the sign that the cell has a tile node. The node pointer
                // is read under that condition and cleared below, because the removed node may be
                // gone.
                if (m_values[x][y] != 0)
                    m_tiles[x][y]->removeFromParentAndCleanup(true);
                m_values[x][y] = 0;
                m_tiles[x][y] = nullptr;
            }
        // The layout is indexed row first and the board column first, so rows[y][x] goes to cell
        // (x, y). The 4 in {{0, 0, 0, 4}} lands at x = 3, y = 0.
        for (int y = 0; y < static_cast<int>(rows.size()); ++y)
            for (int x = 0; x < SIZE; ++x)
                if (rows[y][x] != 0)
                    addNew(x, y, rows[y][x]);
    }
    // The board's rows, top first.
    Rows rows() const
    {
        // The reverse of the index swap in lay(): what lay() was given comes back in the same
        // shape and can be compared whole.
        Rows all(SIZE, std::vector<int>(SIZE));
        for (int x = 0; x < SIZE; ++x)
            for (int y = 0; y < SIZE; ++y)
                all[y][x] = valueAt(x, y);
        return all;
    }
    int tileCount() const
    {
        int count = 0;
        for (const auto& row : rows())
            count += static_cast<int>(std::count_if(row.begin(), row.end(), [](int value) { return value != 0; }));
        return count;
    }
};

// Lookups common to the dialog tests. The clock and panel fixtures add an opener through
// StageDialogTest, while the board fixture derives directly and lets each test choose how its
// board opens.
class Stage9DialogsTest : public test::Stage9PlayTest {
protected:
    // Null while no board is open; the swipe list maker at the end uses that as the end of a game.
    S92048UI* board() const { return dialog<S92048UI>(); }
    engine::Sprite* hand(const char* name) const
    {
        return dynamic_cast<engine::Sprite*>(dialogNode(name));
    }
    // The sprite shows that frame of the atlas (its texture and place).
    static bool shows(engine::Sprite* sprite, const std::string& frame)
    {
        // A frame name missing from the cache makes the result false through the null test. Size
        // is not compared: texture and origin together pick the place in the atlas.
        const engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        const engine::Rect& shown = sprite->getTextureRect();
        return wanted != nullptr && sprite->getTexture() == wanted->getTexture() &&
               shown.origin == wanted->getRect().origin;
    }
    // A board opened over the orrery room, laid out as `rows`.
    TestBoard* openBoard(const TestBoard::Rows& rows)
    {
        // Built by hand because a TestBoard is needed, not the board the stage opens. After
        // autorelease() it is the stage's child list that keeps it alive, so the returned pointer
        // holds until the board is removed.
        auto* opened = new TestBoard();
        // EXPECT, since an ASSERT macro returns without a value and cannot be used in a function
        // that returns a pointer.
        EXPECT_TRUE(opened->init(stage));
        opened->autorelease();
        stage->addChild(opened);
        // Laid last, so that it replaces whatever tiles init() has dealt.
        opened->lay(rows);
        return opened;
    }
};

// ---- The clock.

// The clock, opened as its organs open it: in scene `m_scene` when it is
// set, the stage holding `m_state` before.
class Stage9ClockTest : public test::StageDialogTest<Stage9DialogsTest> {
protected:
    // The opener reads m_scene and m_state when it runs, not when it is built, so a test can set
    // them and call reenter(). Both members are initialised after the base constructor, which
    // therefore must not run the opener itself.
    Stage9ClockTest()
        : StageDialogTest("LayerClockUI", [this](TestableStage9* opened) {
              // With 0 the stage stays in the scene it starts in.
              if (m_scene != 0)
                  opened->enterScene(m_scene);
              opened->setClockState(m_state);
              opened->doOpenClockUI();
          })
    {
    }

    int m_scene = 0;
    int m_state = 0;
};

// Each case gets a fresh stage, sets the hands directly instead of dragging them, and taps the
// face to have the setting judged. The result depends on the state too: -180 / -58 gives 2 from
// state 0 but 4 from state 1, and -37 / 90 gives 1 from state 0 but 3 from state 2.
TEST_F(Stage9ClockTest, TheClockGivesTheResultOfTheSettingAndTheStateTheStageHolds)
{
    struct Case {
        int state;
        float hour;
        float minute;
        int result;   // 0: no setting, the clock stays open
    };
    // The last cases try the edges. An hour of 323 is -37 plus a full turn and counts the same; an
    // hour 7 degrees off (-30) with a minute 6 off (96) still passes; a minute 11 off (101) does
    // not. Repeating a setting already held, as in state 1 with -37 / 90, leaves the state as it
    // is.
    const Case cases[] = {
        {0, -37, 90, 1},  {0, -90, 143, 1}, {0, -180, -58, 2}, {0, -238, 0, 2}, {1, -180, -58, 4},
        {1, -238, 0, 4},  {1, -37, 90, 1},  {2, -37, 90, 3},   {2, -90, 143, 3}, {2, -238, 0, 2},
        {0, 323, 90, 1},  {0, -30, 96, 1},  {0, -37, 101, 0},  {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << ", hands " << c.hour << " / " << c.minute);
        // Results 1 and 3 are tried in scene 4, the others, the refused settings included, in
        // scene 2.
        m_scene = c.result == 1 || c.result == 3 ? 4 : 2;
        m_state = c.state;
        // Must follow the two assignments, which the opener reads. The sound count of exactly 1
        // below also relies on each case starting from zero.
        reenter();
        hand("ClockHour")->setRotation(c.hour);
        hand("ClockMinute")->setRotation(c.minute);
        ASSERT_TRUE(harness().tapNode("ClockFace")) << harness().getFailure();
        if (c.result == 0) {
            // Longer than the second a found setting takes, so a clock that closed late by mistake
            // would be noticed.
            ASSERT_TRUE(harness().wait(1.5));
            EXPECT_TRUE(onShow("LayerClockUI"));
            EXPECT_EQ(stage->getClockState(), c.state);
            continue;
        }
        EXPECT_EQ(timesPlayed("lock_open_2.mp3"), 1);
        // The stage hears of it once the clock is gone, a second later.
        ASSERT_TRUE(harness().wait(0.9));
        EXPECT_TRUE(onShow("LayerClockUI"));
        EXPECT_EQ(stage->getClockState(), c.state);
        // The waits stand at 0.9 s and then 1.1 s after the tap, one on each side of the
        // one-second delay, so a report that comes too early fails as well as one too late.
        ASSERT_TRUE(harness().wait(0.2));
        EXPECT_FALSE(onShow("LayerClockUI"));
        EXPECT_EQ(stage->getClockState(), c.result);
    }
}

// The minute hand is the active one when the clock opens. Drag and rotation have opposite signs: a
// sweep of -90 leaves the hand at 90.
TEST_F(Stage9ClockTest, ADragTurnsTheActiveHandOnlyWhenItBeginsOnIt)
{
    // Begun beyond the minute hand's tip, the drag passes over nothing.
    ASSERT_TRUE(harness().turn("ClockMinute", 160, 90, {-90})) << harness().getFailure();
    EXPECT_FLOAT_EQ(hand("ClockMinute")->getRotation(), 0);
    ASSERT_TRUE(harness().turn("ClockMinute", 80, 90, {-90})) << harness().getFailure();
    EXPECT_NEAR(hand("ClockMinute")->getRotation(), 90, 0.01);
    // The hour hand stays until the switch makes it the active one.
    ASSERT_TRUE(harness().turn("ClockHour", 60, -90, {30})) << harness().getFailure();
    // This drag does turn the hour hand to -30 in the next test, after the switch, so here the
    // inactive state alone holds it back.
    EXPECT_FLOAT_EQ(hand("ClockHour")->getRotation(), 0);
}

TEST_F(Stage9ClockTest, TheSwitchTogglesTheActiveHandWithItsPictures)
{
    ASSERT_TRUE(harness().tapNode("ChgSprite")) << harness().getFailure();
    // Each hand has two pictures: the hour hand shows 05 while active and 02 otherwise, the minute
    // hand 04 while active and 01 otherwise. The second tap below must swap both back.
    EXPECT_TRUE(shows(hand("ClockHour"), "stage_02_04_02_clock_05.png"));
    EXPECT_TRUE(shows(hand("ClockMinute"), "stage_02_04_02_clock_01.png"));
    EXPECT_EQ(timesPlayed("sail_switch.mp3"), 1);
    ASSERT_TRUE(harness().turn("ClockHour", 60, -90, {30})) << harness().getFailure();
    EXPECT_NEAR(hand("ClockHour")->getRotation(), -30, 0.01);
    ASSERT_TRUE(harness().turn("ClockMinute", 80, 90, {-90})) << harness().getFailure();
    EXPECT_FLOAT_EQ(hand("ClockMinute")->getRotation(), 0);
    ASSERT_TRUE(harness().tapNode("ChgSprite")) << harness().getFailure();
    EXPECT_TRUE(shows(hand("ClockHour"), "stage_02_04_02_clock_02.png"));
    EXPECT_TRUE(shows(hand("ClockMinute"), "stage_02_04_02_clock_04.png"));
}

// Two closings are compared: one with no setting found, which shuts the clock at once, and one
// after a setting is found, when the button is dead and the clock goes by its own delay.
TEST_F(Stage9ClockTest, TheCloseButtonClosesUntoldUntilASettingIsFound)
{
    ASSERT_TRUE(harness().tapWidget("CloseBT")) << harness().getFailure();
    EXPECT_FALSE(onShow("LayerClockUI"));
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);

    open();
    // With the minute hand still at 0 this is the -238 / 0 setting, which gives 2 from state 0.
    hand("ClockHour")->setRotation(-238);
    ASSERT_TRUE(harness().tapNode("ClockFace")) << harness().getFailure();
    ASSERT_TRUE(harness().tapWidget("CloseBT")) << harness().getFailure();
    EXPECT_TRUE(onShow("LayerClockUI"));
    // Still 1 from the first closing, so the refused tap made no sound either.
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
    ASSERT_TRUE(harness().wait(1.1));
    EXPECT_EQ(stage->getClockState(), 2);
}

TEST_F(Stage9ClockTest, OnlyOneClockOpensAndNoneOnceBothDoorsAreOpen)
{
    // The fixture has already opened a clock, so this call is the second one and must add no
    // further child to the stage.
    stage->doOpenClockUI();
    const auto& children = stage->getChildren();
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [](engine::Node* child) { return child->getName() == "pClockeUI"; }),
              1);
    // The open clock has to go first, or the dialog lookups below would find it instead of a new
    // one.
    ASSERT_TRUE(harness().tapWidget("CloseBT")) << harness().getFailure();
    // One finished step does not bar the clock; it takes ADJUST_MOON and ADJUST_SUN together.
    stage->markDone("ADJUST_MOON");
    stage->doOpenClockUI();
    EXPECT_NE(dialog<Stage9ClockUI>(), nullptr);
    ASSERT_TRUE(harness().tapWidget("CloseBT")) << harness().getFailure();
    stage->markDone("ADJUST_SUN");
    stage->doOpenClockUI();
    EXPECT_EQ(dialog<Stage9ClockUI>(), nullptr);
}

// ---- The orrery's panel.

// The orrery's panel, opened at its console.
class Stage9PanelTest : public test::StageDialogTest<Stage9DialogsTest> {
protected:
    // The panel is opened by a tap on the console, so the hero's walk and arrival are part of each
    // opening. A failed ASSERT in here leaves the lambda, not the test that runs it.
    Stage9PanelTest()
        : StageDialogTest("LayerPlanetUI", [this](TestableStage9* opened) {
              opened->enterScene(5);
              ASSERT_TRUE(play("tap Console")) << harness().getFailure();
          })
    {
    }

    float rotationOf(int orbit) const { return node(format("PlanetMoveRound%d", orbit))->getRotation(); }
    // A hold of the button for `frames` frames.
    bool hold(const std::string& button, int frames) { return harness().hold(button, frames / 60.0); }
};

TEST_F(Stage9PanelTest, AHoldTurnsOneDegreeAtThePressAndOneEverySevenFrames)
{
    float rotation = rotationOf(1);
    // Lengths on both sides of each multiple of seven, where one frame more brings a further
    // degree.
    for (int frames : {1, 6, 7, 13, 14, 30}) {
        ASSERT_TRUE(hold("UpBT", frames)) << harness().getFailure();
        // Integer division counts the full sevens: 6 frames give 1 degree, 7 give 2, 30 give 5.
        // The six holds add 14 degrees in all, which has to fit below the orbit's upper limit.
        rotation += 1 + frames / 7;
        EXPECT_FLOAT_EQ(rotationOf(1), rotation) << frames << " frames";
    }
    ASSERT_TRUE(hold("DownBT", 14)) << harness().getFailure();
    // The same count downwards: 1 at the press and 14 / 7 = 2 after it.
    EXPECT_FLOAT_EQ(rotationOf(1), rotation - 3);
}

// The step that reaches a limit is already silent: 75 to 76 sounds, 76 to 77 does not. A planet
// beyond the limit it turns towards is pulled back to it, 80 to 77, while turning away from that
// limit is an ordinary step, 80 to 79, with its sound.
TEST_F(Stage9PanelTest, AtItsLimitsAPlanetStaysWithoutASound)
{
    struct Case {
        float from;
        const char* button;
        float to;
        bool sound;
    };
    // Orbit 1 keeps between -36 and 77.
    const Case cases[] = {{75, "UpBT", 76, true},   {76, "UpBT", 77, false}, {77, "UpBT", 77, false},
                          {80, "UpBT", 77, false},  {-35, "DownBT", -36, false}, {-40, "DownBT", -36, false},
                          {80, "DownBT", 79, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.button);
        node("PlanetMoveRound1")->setRotation(c.from);
        // The cases share one stage and its sounds add up, so each case checks the increase.
        const int sounds = timesPlayed("counter_moves_add.mp3");
        // One frame gives the step at the press and none of the repeated ones.
        ASSERT_TRUE(hold(c.button, 1)) << harness().getFailure();
        EXPECT_FLOAT_EQ(rotationOf(1), c.to);
        EXPECT_EQ(timesPlayed("counter_moves_add.mp3"), sounds + (c.sound ? 1 : 0));
    }
}

TEST_F(Stage9PanelTest, AFreeOrbitTurnsNothingThoughItsButtonsStillSound)
{
    ASSERT_TRUE(harness().tapWidget("ExchangeBT")) << harness().getFailure();
    EXPECT_TRUE(nodeShown("Round2"));
    EXPECT_FALSE(nodeShown("Round1"));
    const float before = rotationOf(2);
    // Past the sound's minimum interval since the orbit button's.
    ASSERT_TRUE(harness().wait(0.2));
    const int taps = timesPlayed("tap_icon.mp3");
    // On orbit 1 a hold of 20 frames would turn 1 + 20 / 7 = 3 degrees. Here it turns nothing, and
    // the tap sounds once for the press, not again while it is held.
    ASSERT_TRUE(hold("UpBT", 20)) << harness().getFailure();
    EXPECT_FLOAT_EQ(rotationOf(2), before);
    EXPECT_EQ(timesPlayed("tap_icon.mp3"), taps + 1);
    EXPECT_EQ(timesPlayed("counter_moves_add.mp3"), 0);
}

TEST_F(Stage9PanelTest, LeavingThePanelHidesTheSelectedOrbitsMark)
{
    // Seven taps lead from orbit 1 to orbit 8; the tap after them wraps round to 1.
    for (int orbit = 2; orbit <= 8; ++orbit)
        ASSERT_TRUE(harness().tapWidget("ExchangeBT")) << harness().getFailure();
    ASSERT_TRUE(harness().tapWidget("ExchangeBT")) << harness().getFailure();
    EXPECT_TRUE(nodeShown("Round1"));
    // Orbit 2 is selected before leaving, so that the mark of orbit 1 after reopening shows a
    // fresh start and not a kept selection.
    ASSERT_TRUE(harness().tapWidget("ExchangeBT")) << harness().getFailure();
    EXPECT_TRUE(nodeShown("Round2"));
    // A touch on the panel's picture keeps it; one beside it closes it.
    ASSERT_TRUE(harness().tapNode("Image_1")) << harness().getFailure();
    EXPECT_TRUE(onShow("LayerPlanetUI"));
    ASSERT_TRUE(harness().tapNode("PlanetShade")) << harness().getFailure();
    EXPECT_FALSE(onShow("LayerPlanetUI"));
    EXPECT_FALSE(nodeShown("Round2"));
    // Opened again it starts at orbit 1.
    open();
    EXPECT_TRUE(nodeShown("Round1"));
}

// Without its scene file the panel would cover the room, swallow every
// touch and have no picture a touch could fall beside to close it.
TEST_F(Stage9DialogsTest, ThePanelIsLeftOutWhenItsSceneFileCannotBeReadAndTheRoomStillTakesTouches)
{
    // This test uses the plain fixture because the panel's own fixture would open the panel before
    // the file is damaged.
    stage->enterScene(5);
    ASSERT_TRUE(harness().wait(2));
    {
        // The damage lasts as long as this object. The block ends before the last opening, which
        // needs the file readable again.
        const test::DamagedSceneFile damaged(environment().getWritablePath() + "damaged", Stage9PlanetUI::SCENE_FILE);
        // Runs the arrival at the console directly, without the walk, so the hero is still
        // elsewhere and the later tap has a way to take him.
        stage->arriveAt("Console");
        EXPECT_EQ(dialog<Stage9PlanetUI>(), nullptr);
        const std::vector<std::string>& log = environment().getLogLines();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
            return line.find("layer_planet_ui.csb cannot be loaded") != std::string::npos;
        }));
        // Taken after the failed opening: a position that changes from here on proves that a touch
        // got through to the room.
        const engine::Vec2 before = stage->getActor()->getPosition();
        ASSERT_TRUE(play("tap Console\nwait 4")) << harness().getFailure();
        EXPECT_NE(stage->getActor()->getPosition(), before);
        // The tap led to the console as well, and the panel is left out again.
        EXPECT_EQ(dialog<Stage9PlanetUI>(), nullptr);
    }
    stage->arriveAt("Console");
    ASSERT_TRUE(play("until layer LayerPlanetUI timeout 1")) << harness().getFailure();
}

// ---- The tile board.

class Stage9BoardTest : public Stage9DialogsTest {
protected:
    void SetUp() override
    {
        Stage9DialogsTest::SetUp();
        stage->enterScene(5);
        ASSERT_TRUE(harness().wait(2));
    }
    // A drag over the board from its centre.
    bool swipe(float dx, float dy) { return harness().drag("Checkerboard", engine::Vec2(dx, dy)); }
    static int sum(const TestBoard::Rows& rows)
    {
        int total = 0;
        for (const auto& row : rows)
            total = std::accumulate(row.begin(), row.end(), total);
        return total;
    }
};

TEST_F(Stage9BoardTest, ASwipeMergesEqualTilesOnceAndSlidesTheRestToItsEdge)
{
    struct Case {
        std::vector<int> line;      // the first row, or the first column for up and down
        engine::Vec2 way;
        std::vector<int> lineAfter; // from the edge the tiles slide to
    };
    // A tile made by a merge does not merge again in the same swipe: 2, 2, 4 becomes 4, 4 and not
    // 8. Pairs are taken from the edge the tiles slide to: 2, 0, 2, 2 swiped down joins the lower
    // two and leaves the top 2 beside them.
    const Case cases[] = {
        {{2, 2, 2, 2}, {-100, 0}, {4, 4, 0, 0}}, {{2, 2, 4, 0}, {-100, 0}, {4, 4, 0, 0}},
        {{2, 0, 2, 0}, {-100, 0}, {4, 0, 0, 0}}, {{2, 0, 0, 2}, {100, 0}, {4, 0, 0, 0}},
        {{4, 2, 2, 0}, {100, 0}, {4, 4, 0, 0}},  {{2, 4, 8, 16}, {-100, 0}, {2, 4, 8, 16}},
        {{2, 2, 0, 4}, {0, 100}, {4, 4, 0, 0}},  {{2, 0, 2, 2}, {0, -100}, {4, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        const bool column = c.way.y != 0;
        // Right and down slide to the high indexes. Row 0 is the top, so down, with its negative
        // y, is the way of growing y on the board.
        const bool towardEnd = c.way.x > 0 || c.way.y < 0;
        TestBoard::Rows rows(4, std::vector<int>(4));
        for (int i = 0; i < 4; ++i)
            (column ? rows[i][0] : rows[0][i]) = c.line[i];
        SCOPED_TRACE(testing::Message() << c.line[0] << "," << c.line[1] << "," << c.line[2] << "," << c.line[3]
                                        << (column ? " up or down" : " left or right"));
        TestBoard* board = openBoard(rows);
        // Lets the laid tiles finish growing in before the swipe.
        ASSERT_TRUE(harness().wait(0.5));
        const int before = board->tileCount();
        ASSERT_TRUE(swipe(c.way.x, c.way.y)) << harness().getFailure();
        const TestBoard::Rows after = board->rows();
        for (int i = 0; i < 4; ++i) {
            // Turns a distance from the target edge into a cell index: for a swipe to the right, i
            // = 0 reads cell 3.
            const int at = towardEnd ? 3 - i : i;
            const int value = column ? after[at][0] : after[0][at];
            // A new tile may land in a freed cell of the line.
            if (c.lineAfter[i] != 0) {
                EXPECT_EQ(value, c.lineAfter[i]) << "cell " << i;
            }
        }
        const bool changed = c.line != c.lineAfter;
        // Each merge makes one tile of two, so the drop in filled cells is the number of merges:
        // 2, 2, 2, 2 to 4, 4 gives 2. With the one new tile for a changed line the board goes from
        // 4 tiles to 4 - 2 + 1 = 3.
        const int merged = static_cast<int>(std::count_if(c.line.begin(), c.line.end(), [](int v) { return v != 0; })) -
                           static_cast<int>(std::count_if(c.lineAfter.begin(), c.lineAfter.end(), [](int v) { return v != 0; }));
        EXPECT_EQ(board->tileCount(), before - merged + (changed ? 1 : 0));
        // The count grows from case to case, so this asks for a sound at all and not for an exact
        // number.
        EXPECT_GT(timesPlayed("pop_up_off_move.mp3"), 0);
        // Each case opens its own board, and the next swipe looks up the checkerboard by name, so
        // the old one must be gone.
        board->removeFromParentAndCleanup(true);
    }
}

TEST_F(Stage9BoardTest, ShortSwipesSwipesFromBesideTheBoardAndSwipesWhileTilesSlideDoNothing)
{
    TestBoard* board = openBoard({{0, 0, 0, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 4}});
    ASSERT_TRUE(harness().wait(0.5));
    const TestBoard::Rows start = board->rows();
    ASSERT_TRUE(swipe(-15, 0)) << harness().getFailure();
    // Long enough for a swipe, but begun on the icon beside the board.
    ASSERT_TRUE(harness().drag("BoardIcon", engine::Vec2(100, 0))) << harness().getFailure();
    EXPECT_EQ(board->rows(), start);
    EXPECT_EQ(timesPlayed("pop_up_off_move.mp3"), 0);

    // A second swipe ending while the first one's tiles still slide.
    const engine::Vec2 centre = board->convertToWorldSpace(engine::Vec2::ZERO) +
                                UIHelper::getChild(board, "Checkerboard")->getParent()->convertToWorldSpace(
                                    UIHelper::getChild(board, "Checkerboard")->getPosition());
    // Calls the board's touch handlers directly. No frame passes between the two swipes, which a
    // drag through the harness could not promise, so the first slide is still running.
    auto swipeNow = [&](const engine::Vec2& way) {
        engine::Touch* touch = engine::Touch::create(1, centre);
        board->onTouchBegan(touch, nullptr);
        touch->moveTo(centre + way);
        board->onTouchEnded(touch, nullptr);
    };
    swipeNow(engine::Vec2(-100, 0));
    const TestBoard::Rows slid = board->rows();
    EXPECT_NE(slid, start);
    // On a resting board this swipe would move tiles: the left swipe put the 4 at the bottom of
    // the first column with a gap above it. The unchanged rows therefore show that the swipe was
    // refused.
    swipeNow(engine::Vec2(0, 100));
    EXPECT_EQ(board->rows(), slid);
    EXPECT_EQ(timesPlayed("pop_up_off_move.mp3"), 1);
}

TEST_F(Stage9BoardTest, ASwipeThatChangesNothingSoundsAndBringsNoTile)
{
    TestBoard* board = openBoard({{2, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    ASSERT_TRUE(harness().wait(0.5));
    ASSERT_TRUE(swipe(-100, 0)) << harness().getFailure();
    // Both tiles already stand at the left edge and differ, so nothing slides or merges. The sound
    // still plays, unlike on a lost board.
    EXPECT_EQ(board->tileCount(), 2);
    EXPECT_EQ(timesPlayed("pop_up_off_move.mp3"), 1);
}

TEST_F(Stage9BoardTest, ALostBoardTellsTheStageTwoSecondsLaterAndTheBoxOffersANewGame)
{
    // No two neighbours are equal and no cell is free, so no swipe can move anything.
    const TestBoard::Rows full = {{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}};
    openBoard(full);
    // The lose test runs as the last new tile has grown in (0.4 s).
    ASSERT_TRUE(harness().wait(0.5));
    // The lose test has run by now and the board takes no more swipes, hence no sound.
    ASSERT_TRUE(swipe(-100, 0)) << harness().getFailure();
    EXPECT_EQ(timesPlayed("pop_up_off_move.mp3"), 0);
    // Told 2 s after the lose test: 2.4 s after the board was laid.
    ASSERT_TRUE(harness().wait(1.55));
    EXPECT_TRUE(onShow("LayerJigsawUI"));
    // The waits add up to 0.5 + 1.55 + 0.3 = 2.35 s; the time of the drag carries the clock past
    // 2.4 s. It has to take more than 0.05 s and less than 0.35 s for both checks to fall on the
    // right side.
    ASSERT_TRUE(harness().wait(0.3));
    EXPECT_FALSE(onShow("LayerJigsawUI"));
    EXPECT_EQ(bubble(), text("TID_S_02_04_2048_MSG"));
    EXPECT_FALSE(stepDone("COMPLETE_GAME"));
    ASSERT_TRUE(play("tap BoxJigsaw\nuntil layer LayerJigsawUI timeout 10")) << harness().getFailure();
    // This board was opened by the stage and not laid by the test, so it shows the deal of a new
    // game: two tiles.
    int tiles = 0;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            tiles += board()->valueAt(x, y) != 0 ? 1 : 0;
    EXPECT_EQ(tiles, 2);
}

TEST_F(Stage9BoardTest, The256WinReportsOnceThoughTheNewTilesLoseTestFires)
{
    // After the left swipe the board is full with no move left: 256, 32,
    // 64 and the new tile on top.
    TestBoard* board = openBoard({{128, 128, 32, 64}, {2, 4, 8, 16}, {4, 2, 16, 8}, {2, 4, 8, 16}});
    ASSERT_TRUE(harness().wait(0.5));
    ASSERT_TRUE(swipe(-100, 0)) << harness().getFailure();
    // The two 128s join at the left and 32 and 64 follow, which frees (3, 0) alone, so the new
    // tile has to land there.
    EXPECT_EQ(board->valueAt(0, 0), 256);
    EXPECT_NE(board->valueAt(3, 0), 0);
    EXPECT_EQ(timesPlayed("str_2048_completed.mp3"), 1);
    ASSERT_TRUE(harness().wait(1.9));
    EXPECT_FALSE(stepDone("COMPLETE_GAME"));
    ASSERT_TRUE(harness().wait(0.2));
    EXPECT_TRUE(stepDone("COMPLETE_GAME"));
    EXPECT_FALSE(onShow("LayerJigsawUI"));
    // The new tile's lose test would report about 2.4 s after the swipe. This wait goes past 3 s,
    // so a second report would have arrived.
    ASSERT_TRUE(harness().wait(1));
    EXPECT_NE(bubble(), text("TID_S_02_04_2048_MSG"));
    EXPECT_EQ(timesPlayed("torus_frame_retract_lid_open.mp3"), 1);
}

TEST_F(Stage9BoardTest, TheCloseButtonEndsARunningGameUntold)
{
    ASSERT_TRUE(play("tap BoxJigsaw\nuntil layer LayerJigsawUI timeout 10\ntapWidget CloseBT")) << harness().getFailure();
    EXPECT_FALSE(onShow("LayerJigsawUI"));
    // The box stays usable, so the player can start another game.
    EXPECT_TRUE(object("BoxJigsaw")->touchable);
    EXPECT_NE(bubble(), text("TID_S_02_04_2048_MSG"));
    EXPECT_FALSE(stepDone("COMPLETE_GAME"));
}

// Not a check but the maker of the walkthrough's swipe list: it plays the
// walkthrough up to the sun door into the orrery room, seeds, opens the
// board and wins it with the corner rule (down, else left, else right, else
// up), trying seeds from 1 until one wins, and prints the seed and each
// swipe as script lines. Run it with --gtest_also_run_disabled_tests when
// the game's draws have changed, and put its lines in place of the old.
TEST_F(Stage9DialogsTest, DISABLED_PrintsASwipeListThatWinsTheBoardAfterTheWalkthroughsSeed)
{
    // The order is the corner rule itself: the first swipe in the list that changes the board is
    // the one that counts.
    const engine::Vec2 swipes[] = {{0, -100}, {-100, 0}, {100, 0}, {0, 100}};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // Each seed starts from a new stage, so a lost game leaves nothing behind for the next
        // try.
        enterStage();
        ASSERT_TRUE(playWalkthroughThrough("tap DoorSun2")) << harness().getFailure();
        // The seed is set before the box is tapped, so that the opening deal depends on it too.
        ASSERT_TRUE(play(format("until scene 5 timeout 15\nseed %u\ntap BoxJigsaw\nuntil layer LayerJigsawUI timeout 10", seed)))
            << harness().getFailure();
        std::string lines;
        auto values = [this] {
            std::vector<int> cells;
            for (int x = 0; x < S92048UI::SIZE; ++x)
                for (int y = 0; y < S92048UI::SIZE; ++y)
                    cells.push_back(board()->valueAt(x, y));
            return cells;
        };
        // A board with no move left changes under none of the four swipes. The loop then keeps
        // dragging, which lets time pass until the board closes.
        while (board() != nullptr && !stepDone("COMPLETE_GAME")) {
            const std::vector<int> before = values();
            for (const engine::Vec2& swipe : swipes) {
                ASSERT_TRUE(harness().drag("Checkerboard", swipe)) << harness().getFailure();
                // Swipes that changed nothing are listed as well, because the script has to repeat
                // exactly what was played.
                lines += format("drag Checkerboard %.0f %.0f\n", swipe.x, swipe.y);
                // The null test comes first, since values() reads the board and a drag may have
                // outlasted it.
                if (board() == nullptr || values() != before)
                    break;
            }
        }
        // A lost game also ends the loop above; it fails here after 5 s and the next seed is
        // tried.
        if (harness().untilStep("COMPLETE_GAME", 5)) {
            std::printf("seed %u\n%s", seed, lines.c_str());
            return;
        }
    }
    FAIL() << "no seed up to 40 wins with the corner rule";
}

} // namespace
