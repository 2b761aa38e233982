/*
 * Pins the start values and small rules of the records that the stage code shares, without
 * entering a stage. Cells and tiles are filled through their accessors or fields and read back,
 * the lift stops are checked as numbers, and the step, timeline and stage records are checked just
 * as default construction leaves them. Each test makes its own records, so the order of the tests
 * doesn't matter.
 */
#include "stage/AStar.h"
#include "stage/ElevatorState.h"
#include "stage/Grid.h"
#include "stage/StageCfg.h"
#include "stage/Step.h"
#include "stage/TimelineCfg.h"

#include "engine/nodes/Node.h"

#include <gtest/gtest.h>

#include <type_traits>

TEST(SharedRecordsTest, ANewCellKnowsOnlyItsRowAndColumn)
{
    const AStar cell(2, 5);
    EXPECT_EQ(cell.getRow(), 2);
    EXPECT_EQ(cell.getCol(), 5);
    EXPECT_EQ(cell.getG(), 0);
    EXPECT_EQ(cell.getH(), 0);
    EXPECT_EQ(cell.getParent(), nullptr);
    // A new cell can't be moved onto until setMoveEnabled(true) is called.
    EXPECT_FALSE(cell.getMoveEnabled());
    EXPECT_EQ(cell.getNode(), nullptr);
    EXPECT_EQ(cell.getPosition().x, 0.0f);
    EXPECT_EQ(cell.getPosition().y, 0.0f);
}

TEST(SharedRecordsTest, ACellsAccessorsKeepWhatTheyAreGiven)
{
    AStar start(0, 0);
    AStar cell(1, 1);
    cell.setParent(&start);
    cell.setRow(2);
    cell.setCol(6);
    cell.setG(3);
    // A negative value must come back unchanged, so the setter may not clamp it.
    cell.setH(-4);
    cell.setMoveEnabled(true);
    cell.setPosition(engine::Vec2(12.5f, -3.0f));
    EXPECT_EQ(cell.getParent(), &start);
    EXPECT_EQ(cell.getRow(), 2);
    EXPECT_EQ(cell.getCol(), 6);
    EXPECT_EQ(cell.getG(), 3);
    EXPECT_EQ(cell.getH(), -4);
    EXPECT_TRUE(cell.getMoveEnabled());
    EXPECT_EQ(cell.getPosition().x, 12.5f);
    EXPECT_EQ(cell.getPosition().y, -3.0f);
}

TEST(SharedRecordsTest, ATileIsInPlaceWhenItsCellIsItsHomeWhateverItsPosition)
{
    struct Case {
        int row, col, curRow, curCol;
        bool inPlace;
    };
    // Home (1, 2) against (2, 1) catches a mix-up of row and column; (1, 3) and (0, 2) each differ
    // in one coordinate only, so both must be compared.
    const Case cases[] = {
        {0, 0, 0, 0, true}, {1, 2, 1, 2, true}, {1, 2, 2, 1, false}, {1, 2, 1, 3, false}, {1, 2, 0, 2, false},
    };
    for (const Case& c : cases) {
        Grid tile;
        tile.row = c.row;
        tile.col = c.col;
        tile.curRow = c.curRow;
        tile.curCol = c.curCol;
        tile.pos = engine::Vec2(300, 400);
        EXPECT_EQ(tile.isInPlace(), c.inPlace) << c.row << c.col << c.curRow << c.curCol;
    }
    const Grid fresh;
    EXPECT_EQ(fresh.node, nullptr);
    EXPECT_EQ(fresh.pos.x, 0.0f);
    EXPECT_EQ(fresh.pos.y, 0.0f);
}

TEST(SharedRecordsTest, TheLiftStopsAreOneTwoThreeIn32Bits)
{
    EXPECT_EQ(sizeof(ElevatorState), 4u);
    EXPECT_EQ(static_cast<int>(ElevatorStop1), 1);
    EXPECT_EQ(static_cast<int>(ElevatorStop2), 2);
    EXPECT_EQ(static_cast<int>(ElevatorStop3), 3);
}

// Records start from their member initialisers, never from zero-filled
// memory, so the start values must be the ones the stage code expects.
TEST(SharedRecordsTest, DefaultMadeRecordsHoldTheirStartValues)
{
    // A const record without an initialiser compiles only while the type gives its plain members
    // start values itself.
    const Step step;
    EXPECT_TRUE(step.empty);
    EXPECT_FALSE(step.done || step.hinted);
    EXPECT_EQ(step.Scene, 0);
    // The joined text is empty only if each part is, so one check covers all the strings.
    EXPECT_EQ(step.Name + step.File, "");

    const TimelineCfg timeline;
    EXPECT_TRUE(timeline.empty);
    EXPECT_FALSE(timeline.Replace || timeline.Loop || timeline.BlockTouch || timeline.RestoreTouch ||
                 timeline.Remove);
    EXPECT_EQ(timeline.ID + timeline.NameInCsb + timeline.File + timeline.Animation + timeline.Next +
                  timeline.Event + timeline.Sound,
              "");

    const StageCfg stage;
    for (int value : {stage.SID, stage.Chapter, stage.Stage, stage.SceneNum, stage.NeedRate, stage.NeedPromotion})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(stage.comicSound, "");
    EXPECT_TRUE(stage.Res.empty());
}
