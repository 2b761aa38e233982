// Stage 19's transfer organ, star computer and picture viewers played
// through the harness (stage 20's element chart opened over stage 19).

#include "DialogButtonCheck.h"
#include "Stage19PlayFixture.h"

#include "stages/chapter4/S19StarComputerUI.h"
#include "stages/chapter4/S19TelescopeUI.h"
#include "stages/chapter4/S20ElementUI.h"

#include "engine/events/InputInjector.h"

namespace {

using test::Stage19DialogTest;

// The viewers, opened straight by the stage.
class Stage19PanelsTest : public test::Stage19PlayTest {};

// ---- The transfer organ.

class Stage19OrganTest : public Stage19DialogTest {
protected:
    // The base fixture takes the layer's name and the stage call that opens it, so the tests here
    // find the organ already on show.
    Stage19OrganTest() : StageDialogTest("LayerScence4TransiferOrgan", &Stage19::showTransiferOrganUI) {}

    // The ball picked up on point 1 and driven along the points, a move at
    // a time.
    static std::string path(const std::vector<int>& points)
    {
        // The tap on the first point only picks the ball up and needs no wait; the list must not
        // be empty, as front() is read unchecked.
        std::string lines = "tapNode TouchPoint_" + std::to_string(points.front()) + "\n";
        // The 0.6 s outlasts the half-second move, during which points take no touch. {1, 6, 7}
        // becomes a tap on 1, a tap on 6 and a wait, then a tap on 7 and a wait.
        for (size_t i = 1; i < points.size(); ++i)
            lines += "tapNode TouchPoint_" + std::to_string(points[i]) + "\nwait 0.6\n";
        return lines;
    }
    // The numbers come out ascending whatever order the lights came on in: light 3 is lit before
    // light 2 in the figures test, yet the last result reads {1, 2, 3}.
    std::vector<int> lit() const
    {
        std::vector<int> lights;
        for (int n = 1; n <= 3; ++n)
            if (dialogNode("Light" + std::to_string(n))->isVisible())
                lights.push_back(n);
        return lights;
    }
    size_t drawn() const
    {
        size_t n = 0;
        // These names are the whole board: two points are joined only if their pair stands here,
        // lower number first. A line counts as drawn by its opacity, not by its visibility.
        for (const char* line : {"Line_6_1", "Line_6_7", "Line_3_7", "Line_3_4", "Line_4_7", "Line_1_7", "Line_2_7",
                                 "Line_2_3", "Line_4_5", "Line_5_7", "Line_5_6"})
            if (dialogNode(line)->getOpacity() > 10)
                ++n;
        return n;
    }
    // Both positions are compared as they stand, without conversion, with half a unit allowed for
    // rounding.
    bool ballOn(int point) const
    {
        return dialogNode("StartBall")->getPosition().distance(
                   dialogNode("TouchPoint_" + std::to_string(point))->getPosition()) < 0.5f;
    }
};

TEST_F(Stage19OrganTest, EachFigureLightsItsLightAndTheThirdEngagesTheOrgan)
{
    // One dialog plays all three figures, so the lights add up, and every path starts at 1 because
    // OK puts the ball back there.
    const struct {
        std::vector<int> points;
        std::vector<int> lit;
    } figures[] = {
        {{1, 6, 7, 3, 4, 7}, {1}},
        {{1, 7, 4, 5, 6, 7}, {1, 3}},
        {{1, 7, 2, 3, 7, 4, 5, 7, 6, 1}, {1, 2, 3}},
    };
    for (const auto& figure : figures) {
        ASSERT_TRUE(play(path(figure.points))) << harness().getFailure();
        // No figure runs along a line twice, so lines are one fewer than points: 6 points draw 5
        // lines, the last figure's 10 draw 9.
        EXPECT_EQ(drawn(), figure.points.size() - 1);
        ASSERT_TRUE(play("tapWidget OkBT\nwait 0.2")) << harness().getFailure();
        EXPECT_EQ(lit(), figure.lit);
    }
    EXPECT_EQ(timesPlayed("swordfish_warning.mp3"), 1);
    // With the 0.2 s already waited after the last OK, the organ must still show at 1.4 s and be
    // gone by 1.6 s.
    ASSERT_TRUE(play("wait 1.2")) << harness().getFailure();
    EXPECT_TRUE(onShow("LayerScence4TransiferOrgan"));
    ASSERT_TRUE(play("wait 0.2")) << harness().getFailure();
    EXPECT_FALSE(onShow("LayerScence4TransiferOrgan"));
    EXPECT_TRUE(stepDone("ENGAGE_TRANSFER"));
}

TEST_F(Stage19OrganTest, WhatLightsNothingOnlyResetsTheBoard)
{
    // Running back along a line takes it off again, so 1, 7, 1 leaves 0 drawn. The second case
    // holds light 1's five lines plus 5-7, six in all, and shows that a figure must match exactly.
    const struct {
        const char* what;
        std::vector<int> before;  // lit first, with OK
        std::vector<int> points;
        size_t drawnBeforeOk;
    } cases[] = {
        {"there and back along one line", {}, {1, 7, 1}, 0},
        {"light 1's figure and one line more", {}, {1, 6, 7, 3, 4, 7, 5}, 6},
        {"a lit light's figure again", {1, 6, 7, 3, 4, 7}, {1, 6, 7, 3, 4, 7}, 5},
        {"nothing drawn", {}, {1}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh stage for each case keeps a light lit in one from counting in the next. The
        // macro is needed because a fatal failure inside SetUp() returns only from SetUp().
        ASSERT_NO_FATAL_FAILURE(SetUp());
        if (!c.before.empty()) {
            ASSERT_TRUE(play(path(c.before) + "tapWidget OkBT\nwait 0.2")) << harness().getFailure();
        }
        // Read after the preparatory OK, so it holds {1} in the third case and nothing in the
        // others.
        const std::vector<int> litBefore = lit();
        ASSERT_TRUE(play(path(c.points))) << harness().getFailure();
        EXPECT_EQ(drawn(), c.drawnBeforeOk);
        ASSERT_TRUE(play("tapWidget OkBT\nwait 0.2")) << harness().getFailure();
        EXPECT_EQ(lit(), litBefore);
        EXPECT_EQ(drawn(), 0u);
        EXPECT_TRUE(ballOn(1));
    }
}

TEST_F(Stage19OrganTest, PointsAndButtonsAreDeadDuringTheHalfSecondMove)
{
    // The second tap starts the move from 1 to 7. Point 2 is joined to 7, so its tap 0.2 s later
    // would be a valid next move if the points were live.
    ASSERT_TRUE(play("tapNode TouchPoint_1\ntapNode TouchPoint_7\nwait 0.2\ntapNode TouchPoint_2\ntapWidget Back\n"
                     "tapWidget ResetBT"))
        << harness().getFailure();
    EXPECT_TRUE(onShow("LayerScence4TransiferOrgan"));
    ASSERT_TRUE(play("wait 0.5")) << harness().getFailure();
    EXPECT_TRUE(ballOn(7));
    // One line means that neither the tap on point 2 added a line nor the reset cleared the one
    // drawn.
    EXPECT_EQ(drawn(), 1u);
}

TEST_F(Stage19OrganTest, APointNotJoinedToTheBallsDoesNothingAndTheBallStaysPickedUp)
{
    // Points 1 and 2 share no line.
    ASSERT_TRUE(play("tapNode TouchPoint_1\ntapNode TouchPoint_2\nwait 0.6")) << harness().getFailure();
    EXPECT_TRUE(ballOn(1));
    EXPECT_EQ(drawn(), 0u);
    EXPECT_TRUE(showsFrameOf(dynamic_cast<engine::Sprite*>(dialogNode("StartBall")), "s_04_04_04_hexagon_012.png"));
    // Tapping the point the ball stands on puts it down, which shows in the change of frame; the
    // refused tap on point 2 had left the picked-up frame.
    ASSERT_TRUE(play("tapNode TouchPoint_1")) << harness().getFailure();
    EXPECT_TRUE(showsFrameOf(dynamic_cast<engine::Sprite*>(dialogNode("StartBall")), "s_04_04_04_hexagon_06.png"));
}

// ---- The star computer.

class Stage19StarComputerTest : public Stage19DialogTest {
protected:
    Stage19StarComputerTest() : StageDialogTest("LayerStarComputer", &Stage19::showStarComputerUI) {}

    S19StarComputerUI* computer() const { return dialog<S19StarComputerUI>(); }
    // The touch goes to DockN, while the separate node DockN_1 shows only when that dock is on.
    bool on(int dock) const { return dialogNode("Dock" + std::to_string(dock) + "_1")->isVisible(); }
    // The taps follow one another without waits, with a single wait at the end; the closing
    // newline lets a caller append further script lines.
    std::string docks(const std::vector<int>& numbers) const
    {
        std::string lines;
        for (int n : numbers)
            lines += "tapNode Dock" + std::to_string(n) + "\n";
        return lines + "wait 0.2\n";
    }
};

TEST_F(Stage19StarComputerTest, TheSixRightDocksInAnyOrderOpenTheCardPhaseAndAnyOtherDockKeepsTheDocks)
{
    // A tap switches a dock on or off, and the set that is on decides. In the second case dock 2
    // goes on and off again, leaving the right six; in the third, dock 4 makes seven; in the last,
    // the second tap on 9 leaves five.
    const struct {
        const char* what;
        std::vector<int> taps;
        bool card;
    } cases[] = {
        {"the six in order", {1, 3, 6, 9, 11, 16}, true},
        {"the six backwards, with a detour undone", {16, 2, 11, 9, 2, 6, 3, 1}, true},
        {"a seventh", {1, 3, 6, 9, 11, 4, 16}, false},
        {"one of them twice", {1, 3, 6, 9, 9, 11, 16}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(SetUp());
        ASSERT_TRUE(play(docks(c.taps))) << harness().getFailure();
        EXPECT_EQ(computer()->isCardPhase(), c.card);
    }
    // This looks at the dialog of the last case, so the case with dock 9 tapped twice must stay
    // last in the table.
    EXPECT_FALSE(on(9)) << "a dock touched twice is off again";
}

TEST_F(Stage19StarComputerTest, InTheCardPhaseOnlyTheCardCounts)
{
    ASSERT_TRUE(play(docks({1, 3, 6, 9, 11, 16}) + "wait 0.6")) << harness().getFailure();
    ASSERT_TRUE(computer()->isCardPhase());
    // One dock that is off and one that is on are tapped, so a toggle in either direction would
    // show.
    ASSERT_TRUE(play(docks({2, 1}))) << harness().getFailure();
    EXPECT_FALSE(on(2));
    EXPECT_TRUE(on(1));
    EXPECT_TRUE(onShow("LayerStarComputer"));
    ASSERT_TRUE(play("tapNode AccessCard\nwait 0.2")) << harness().getFailure();
    EXPECT_FALSE(onShow("LayerStarComputer"));
    EXPECT_TRUE(stepDone("PUZZLE_COMPUTER"));
    EXPECT_TRUE(hasProp("Chips"));
    EXPECT_FALSE(object("StarComputer")->touchable);
}

TEST_F(Stage19StarComputerTest, BackLeavesTheStageAsItWasAndTheNextOpeningStartsWithEveryDockOff)
{
    // Two right docks and a wrong one are left on, so a state kept between openings would show up
    // below.
    ASSERT_TRUE(play(docks({1, 3, 5}) + "tapWidget Back\nwait 0.3")) << harness().getFailure();
    EXPECT_FALSE(onShow("LayerStarComputer"));
    EXPECT_FALSE(stepDone("PUZZLE_COMPUTER"));
    stage->showStarComputerUI();
    ASSERT_TRUE(play("wait 0.5")) << harness().getFailure();
    for (int n = 1; n <= S19StarComputerUI::DOCKS; ++n)
        EXPECT_FALSE(on(n)) << n;
}

// ---- The viewers.

// A viewer takes every touch but its back button's: the hero, touched
// through it, does not walk.
TEST_F(Stage19PanelsTest, EveryOpeningOfAViewerIsANewOneThatTakesEveryTouch)
{
    // The hero must stand still before his position is taken, as it is later compared for
    // equality.
    ASSERT_TRUE(settle()) << harness().getFailure();
    const engine::Vec2 at = hero()->getPosition();
    stage->showTelescopeUI();
    stage->showTelescopeUI();
    ASSERT_TRUE(play("wait 0.5")) << harness().getFailure();
    EXPECT_EQ(dialogs<S19TelescopeUI>(), 2);
    const engine::Vec2 shield = frameCentre(object("Shield")->obj.node);
    // The touch is injected at the shield's place on screen, with a frame between press and
    // release, so it lands on whatever lies on top there.
    engine::InputInjector::touchDown(shield);
    harness().advanceFrame();
    engine::InputInjector::touchUp(shield);
    ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    EXPECT_EQ(hero()->getPosition(), at);
    EXPECT_EQ(dialogs<S19TelescopeUI>(), 2);
    // Two viewers lie one over the other, and one tap on the button closes just one of them.
    ASSERT_TRUE(play("tapWidget BackBT\nwait 0.3")) << harness().getFailure();
    EXPECT_EQ(dialogs<S19TelescopeUI>(), 1);
    ASSERT_TRUE(play("tapWidget BackBT\nwait 0.3")) << harness().getFailure();
    EXPECT_EQ(dialogs<S19TelescopeUI>(), 0);
    EXPECT_EQ(timesPlayed("ui_close.mp3"), 2);
}

TEST_F(Stage19PanelsTest, StageTwentysElementChartOpensFreshEachTimeAndItsButtonIsInReachOnEveryScreen)
{
    // One frame is 4:3, the other about 2.17:1, so the button's place is checked at a narrow and a
    // wide shape.
    for (const engine::Size frame : {engine::Size(1024, 768), engine::Size(2340, 1080)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(frame.width)));
        ASSERT_NO_FATAL_FAILURE(enterStage(frame));
        ASSERT_TRUE(settle()) << harness().getFailure();
        for (int n = 0; n < 2; ++n) {
            auto* chart = new S20ElementUI();
            ASSERT_TRUE(chart->init(nullptr));
            // The chart comes from a plain new, so its first reference is handed to the pool and
            // the stage holds it as its parent.
            chart->autorelease();
            stage->addChild(chart);
        }
        ASSERT_TRUE(play("wait 0.5")) << harness().getFailure();
        EXPECT_EQ(dialogs<S20ElementUI>(), 2);
        ASSERT_TRUE(play("tapWidget BackBT\nwait 0.3")) << harness().getFailure();
        EXPECT_EQ(dialogs<S20ElementUI>(), 1);
        // The count is 1 in both passes because entering the stage again starts it afresh.
        EXPECT_EQ(timesPlayed("ui_close.mp3"), 1);
        const DialogButtonCheck::Result result = DialogButtonCheck::check(dialogNode("LayerElement"));
        // The button count matters as much as the faults: a check that found no button would have
        // no fault to list either.
        EXPECT_EQ(result.buttons.size(), 1u);
        EXPECT_TRUE(result.faults.empty()) << (result.faults.empty() ? "" : result.faults.front());
    }
}

} // namespace
