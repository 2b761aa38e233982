// The stage tables the game ships (assets/csv), read through the managers
// from the packed resource folder.
#include "stage/StageMgr.h"
#include "stage/TimelineMgr.h"

#include "foundation/GameNames.h"

#include "tests/stage/StageTestFixture.h"

#include <set>

namespace {

class GameStageTablesTest : public test::StageTest {
protected:
    // The resource folder is switched before the manager is reset, so whether the stage table is
    // read at the reset or at the first query, it comes from the packed folder.
    void SetUp() override
    {
        test::StageTest::SetUp();
        useResources(test::gameResourceDir());
        StageMgr::getInstance()->reset();
    }
};

} // namespace

TEST_F(GameStageTablesTest, TheStageTableHasTwentyFiveStagesAndTheFinalComic)
{
    StageMgr* stages = StageMgr::getInstance();
    // The one row beyond LAST_STAGE_ID is the final comic. The assertion ends the test on a short
    // table, before the loop reads positions that do not exist.
    ASSERT_EQ(stages->getRowCount(), StageMgr::LAST_STAGE_ID + 1);
    for (int position = 1; position <= StageMgr::LAST_STAGE_ID; ++position) {
        SCOPED_TRACE(position);
        const StageCfg cfg = stages->getCFG(position);
        EXPECT_EQ(cfg.SID, position);
        // Chapters hold five stages each, and both numbers count from 1: position 5 is chapter 4 /
        // 5 + 1 = 1, stage 4 % 5 + 1 = 5, and position 6 is chapter 2, stage 1.
        EXPECT_EQ(cfg.Chapter, (position - 1) / 5 + 1);
        EXPECT_EQ(cfg.Stage, (position - 1) % 5 + 1);
        // Every stage has between two and eight scenes.
        EXPECT_GE(cfg.SceneNum, 2);
        EXPECT_LE(cfg.SceneNum, 8);
        EXPECT_FALSE(cfg.comicSound.empty());
        EXPECT_FALSE(cfg.Res.empty());
    }
    const StageCfg comic = stages->getCFG(StageMgr::LAST_STAGE_ID + 1);
    EXPECT_EQ(comic.SID, StageMgr::LAST_STAGE_ID + 1);
    // Zero scenes lies outside the 2 to 8 range of a real stage, which is why the comic is checked
    // apart from the loop.
    EXPECT_EQ(comic.SceneNum, 0);
    EXPECT_FALSE(comic.comicSound.empty());
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(GameStageTablesTest, TheCommonTimelinesAreTheHerosAnimationsInOrder)
{
    TimelineMgr timelines;
    timelines.init("Timeline_00_00"); // no stage rows: the common ones alone
    const std::vector<TimelineCfg>& cfgs = timelines.getCfgs();
    // The loop reads HERO_ANIMATION_IDS with the same index, so unequal sizes have to stop the
    // test here.
    ASSERT_EQ(cfgs.size(), HERO_ANIMATION_IDS.size());
    std::set<std::string> files;
    for (size_t i = 0; i < cfgs.size(); ++i) {
        SCOPED_TRACE(cfgs[i].ID);
        EXPECT_EQ(cfgs[i].ID, HERO_ANIMATION_IDS[i]);
        EXPECT_FALSE(cfgs[i].File.empty());
        // insert() reports false in second when the file name is already in the set, so a repeated
        // file fails on the row that repeats it.
        EXPECT_TRUE(files.insert(cfgs[i].File).second) << "two rows share a file";
        // A hero animation that switched touch off would leave it off.
        EXPECT_FALSE(cfgs[i].BlockTouch);
    }
    EXPECT_TRUE(timelines.getCfg(DEFAULT_HERO_POSE).Loop);
    // The idle variants bind these files directly.
    for (const char* file : {"zarbo_stand_1", "zarbo_stand_2", "zarbo_stand_3"})
        EXPECT_EQ(files.count(file), 1u) << file;
}

TEST_F(GameStageTablesTest, EveryStagePreloadsTheCommonSounds)
{
    // Filled by hand rather than read from the table: the sounds expected below must come for a
    // config that gives nothing but chapter and stage.
    StageCfg cfg;
    cfg.Chapter = 1;
    cfg.Stage = 1;
    const std::vector<std::string> sounds = StageMgr::soundList(cfg);
    const std::set<std::string> unique(sounds.begin(), sounds.end());
    // The set drops duplicates, so equal sizes mean that no sound is listed twice.
    EXPECT_EQ(unique.size(), sounds.size());
    for (const char* sound : {"click.mp3", "ui_open.mp3", "ui_close.mp3", "open_porp.mp3", "camera_out.mp3"})
        EXPECT_EQ(unique.count(sound), 1u) << sound;
}
