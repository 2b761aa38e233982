/*
 * Checks how TimelineMgr joins the rows of a stage's table with the common rows, and how it
 * answers lookups by ID and by event. Each test gets its own manager, which SetUp fills from
 * "Timeline_01_02", and only reads from it. The last test also fills a second manager from a table
 * that is not there.
 */
#include "stage/TimelineMgr.h"

#include "tests/stage/StageTestFixture.h"

namespace {

class TimelineMgrTest : public test::StageTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so that init runs with whatever the base has prepared.
        test::StageTest::SetUp();
        m_timelines.init("Timeline_01_02");
    }

    TimelineMgr m_timelines;
};

// Keeps order and duplicates, so one comparison shows both how the rows are sorted and that none
// was dropped.
std::vector<std::string> idsOf(const std::vector<TimelineCfg>& cfgs)
{
    std::vector<std::string> ids;
    for (const TimelineCfg& cfg : cfgs)
        ids.push_back(cfg.ID);
    return ids;
}

} // namespace

TEST_F(TimelineMgrTest, TheStageRowsComeBeforeTheCommonRows)
{
    // ZarboTouch is listed twice, from the stage table and then from the common one: a stage row
    // wins in lookups but does not take the common row out of the list.
    EXPECT_EQ(idsOf(m_timelines.getCfgs()), (std::vector<std::string>{"DoorOpen", "DoorIdle", "ZarboTouch",
                                                                      "ZarboBreathing", "ZarboTouch", "ZarboKick"}));
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(TimelineMgrTest, ReadsEveryColumnOfAStageRow)
{
    const TimelineCfg open = m_timelines.getCfg("DoorOpen");
    EXPECT_FALSE(open.empty);
    EXPECT_EQ(open.NameInCsb, "Door");
    EXPECT_EQ(open.File, "scene_01_02_01");
    EXPECT_EQ(open.Animation, "Open");
    EXPECT_EQ(open.Next, "DoorIdle");
    EXPECT_EQ(open.Event, "DoorOpenEndCallBack");
    EXPECT_EQ(open.Sound, "door_open.mp3");
    EXPECT_TRUE(open.Replace);
    EXPECT_FALSE(open.Loop);
    EXPECT_TRUE(open.BlockTouch);
    EXPECT_TRUE(open.RestoreTouch); // "2": any number but 0 is true
    EXPECT_TRUE(open.Remove);

    const TimelineCfg idle = m_timelines.getCfg("DoorIdle");
    EXPECT_TRUE(idle.Loop);
    EXPECT_FALSE(idle.Replace || idle.BlockTouch || idle.RestoreTouch || idle.Remove);
}

TEST_F(TimelineMgrTest, AStageRowWinsOverACommonRowWithTheSameIdOrEvent)
{
    const TimelineCfg touch = m_timelines.getCfg("ZarboTouch");
    EXPECT_EQ(touch.File, "zarbo_touch_stage");
    EXPECT_EQ(touch.Sound, "stage_touch.mp3");
    EXPECT_FALSE(touch.BlockTouch); // "abc" reads as 0

    EXPECT_EQ(m_timelines.getCfgByEvent("ZarboTouchEndCallBack").File, "zarbo_touch_stage");
    // Two rows name "SharedCallBack": the first in order answers.
    EXPECT_EQ(m_timelines.getCfgByEvent("SharedCallBack").ID, "DoorIdle");
}

TEST_F(TimelineMgrTest, CommonRowsNeverNameANodeAndAreNeverReplacedOrRemoved)
{
    // The fixture's common table carries NameInCsb, Replace and Remove
    // columns anyway; they are not read.
    const TimelineCfg kick = m_timelines.getCfg("ZarboKick");
    EXPECT_FALSE(kick.empty);
    EXPECT_EQ(kick.File, "zarbo_kick");
    EXPECT_EQ(kick.Event, "SharedCallBack");
    EXPECT_EQ(kick.Sound, "kick.mp3");
    EXPECT_TRUE(kick.BlockTouch);
    EXPECT_TRUE(kick.RestoreTouch);
    EXPECT_FALSE(kick.Loop);
    EXPECT_EQ(kick.NameInCsb, "");
    EXPECT_EQ(kick.Animation, "");
    EXPECT_EQ(kick.Next, "");
    EXPECT_FALSE(kick.Replace);
    EXPECT_FALSE(kick.Remove);
    EXPECT_TRUE(m_timelines.getCfg("ZarboBreathing").Loop);
}

TEST_F(TimelineMgrTest, UnknownIdsAndEventsGiveTheEmptyRecord)
{
    // "doorOpen" differs from a real ID in case alone, and "DoorOpenEndCallBack" is the event of
    // DoorOpen: IDs are matched by case, and never against events.
    for (const char* name : {"NoSuchTimeline", "doorOpen", "DoorOpenEndCallBack"}) {
        SCOPED_TRACE(name);
        const TimelineCfg cfg = m_timelines.getCfg(name);
        EXPECT_TRUE(cfg.empty);
        EXPECT_EQ(cfg.File, "");
    }
    // The reverse of the loop above: an ID is not found as an event.
    EXPECT_TRUE(m_timelines.getCfgByEvent("DoorOpen").empty);
    EXPECT_TRUE(m_timelines.getCfgByEvent("NoSuchCallBack").empty);
}

TEST_F(TimelineMgrTest, AMissingStageTableStillGivesTheCommonRows)
{
    TimelineMgr timelines;
    timelines.init("Timeline_09_09");
    EXPECT_EQ(idsOf(timelines.getCfgs()), (std::vector<std::string>{"ZarboBreathing", "ZarboTouch", "ZarboKick"}));
    // With no stage row to win over it the common row answers; in the fixture's manager the same
    // ID gives "zarbo_touch_stage".
    EXPECT_EQ(timelines.getCfg("ZarboTouch").File, "zarbo_touch");
    EXPECT_TRUE(engine::Log::contains("table Timeline_09_09.csv: missing or empty"));
}
