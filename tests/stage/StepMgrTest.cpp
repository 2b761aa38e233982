/*
 * Checks a chain of steps read from a csv table: rows keep their order, the current step is the
 * first one not done, and marking goes by name, so one call marks every row that shares it. The
 * fixture reads Step_01_02, whose four rows are OPEN_DOOR, PICK_KEY, OPEN_DOOR again and USE_KEY;
 * several expectations turn on the repeated name. Tests that need another chain, or a second copy
 * of this one, make their own StepMgr.
 */
#include "stage/StepMgr.h"

#include "tests/stage/StageTestFixture.h"

namespace {

class StepMgrTest : public test::StageTest {
protected:
    void SetUp() override
    {
        test::StageTest::SetUp();
        m_steps.init("Step_01_02");
    }

    StepMgr m_steps;
};

} // namespace

TEST_F(StepMgrTest, ReadsTheStepsInTableOrder)
{
    const std::vector<Step>& steps = m_steps.getSteps();
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].Name, "OPEN_DOOR");
    EXPECT_EQ(steps[0].File, "hint_01.png");
    EXPECT_EQ(steps[0].Scene, 1);
    EXPECT_EQ(steps[1].Name, "PICK_KEY");
    EXPECT_EQ(steps[2].Scene, 0);         // "x" reads as 0
    EXPECT_EQ(steps[3].File, ".png");     // an empty cell still gets the extension
    for (const Step& step : steps) {
        EXPECT_FALSE(step.done);
        EXPECT_FALSE(step.empty);
        EXPECT_FALSE(step.hinted);
    }
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(StepMgrTest, TheCurrentStepIsTheFirstOneNotDone)
{
    EXPECT_EQ(m_steps.getCurStep().File, "hint_01.png");
    m_steps.done("PICK_KEY");
    EXPECT_EQ(m_steps.getCurStep().File, "hint_01.png"); // a later step done changes nothing
    m_steps.done("OPEN_DOOR");
    EXPECT_EQ(m_steps.getCurStep().Name, "USE_KEY");      // both OPEN_DOOR rows are done
    EXPECT_FALSE(m_steps.getCurStep().empty);
    m_steps.done("USE_KEY");
    // With all four rows done the call still returns a Step, nameless and marked empty, so a
    // caller has to look at that flag before using the rest.
    const Step none = m_steps.getCurStep();
    EXPECT_TRUE(none.empty);
    EXPECT_EQ(none.Name, "");
}

TEST_F(StepMgrTest, DoneAndHintMarkEveryStepOfThatName)
{
    m_steps.done("OPEN_DOOR");
    m_steps.hint("OPEN_DOOR");
    const std::vector<Step>& steps = m_steps.getSteps();
    EXPECT_TRUE(steps[0].done && steps[2].done);
    EXPECT_TRUE(steps[0].hinted && steps[2].hinted);
    EXPECT_FALSE(steps[1].done || steps[1].hinted);
    EXPECT_TRUE(m_steps.isDone("OPEN_DOOR"));
    EXPECT_FALSE(m_steps.isDone("PICK_KEY"));

    // Names are compared exactly; an unknown one changes nothing.
    for (const char* name : {"open_door", "OPEN_DOOR ", "", "NO_SUCH_STEP"}) {
        SCOPED_TRACE(name);
        m_steps.done(name);
        m_steps.hint(name);
        // The empty string matters here too: the step returned when nothing is left has that same
        // name, yet it must not count as done.
        EXPECT_FALSE(m_steps.isDone(name));
    }
    EXPECT_FALSE(steps[1].done || steps[1].hinted || steps[3].done || steps[3].hinted);
}

TEST_F(StepMgrTest, AMissingTableHasNoSteps)
{
    StepMgr steps;
    steps.init("Step_09_09");
    EXPECT_TRUE(steps.getSteps().empty());
    EXPECT_TRUE(steps.getCurStep().empty);
    EXPECT_FALSE(steps.isDone("OPEN_DOOR"));
    EXPECT_TRUE(engine::Log::contains("table Step_09_09.csv: missing or empty"));
}

TEST_F(StepMgrTest, TheChangeStampMovesWhenAStepIsDoneOrTheChainIsReadAndIsNeverAnotherChains)
{
    uint64_t stamp = m_steps.getChangeStamp();
    // Compares with the stamp seen at the previous call and then keeps the new one, so each call
    // reports only what changed in between; an extra call would swallow a change.
    const auto moved = [&] {
        const uint64_t now = m_steps.getChangeStamp();
        const bool changed = now != stamp;
        stamp = now;
        return changed;
    };
    m_steps.done("PICK_KEY");
    EXPECT_TRUE(moved());
    m_steps.done("PICK_KEY");
    EXPECT_FALSE(moved()) << "done already";
    m_steps.done("NO_SUCH_STEP");
    m_steps.hint("OPEN_DOOR");
    EXPECT_FALSE(moved()) << "nothing done";

    StepMgr other;
    other.init("Step_01_02");
    // Both managers have read the same table, so a stamp tells chains apart by manager and not by
    // content.
    EXPECT_NE(other.getChangeStamp(), stamp);
    m_steps.init("Step_01_02");
    EXPECT_TRUE(moved()) << "read anew, every step open again";
    EXPECT_NE(other.getChangeStamp(), stamp);
}
