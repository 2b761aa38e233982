/*
 * Checks how the achievement table is read and which of its rows an entry, a success, a step or a
 * failure earns. Most tests write a table of their own through the fixture, which drops the
 * manager so that the next use reads the new rows. They then raise counters in the stage data or
 * call a lookup, and compare the earned flags and the dialogs found under the parent they passed.
 * Flags and counters live in singletons backed by files, so repeated cases must clear both.
 */
#include "menus/ShowAchievementUI.h"

#include "tests/menus/AchievementTestFixture.h"

#include <functional>

namespace {

using AchievementMgrTest = test::AchievementTest;

// Keeps the order of the ids it is given, so the result can be compared directly with an expected
// list.
std::vector<std::string> earnedOf(const std::vector<std::string>& ids)
{
    std::vector<std::string> earned;
    for (const std::string& id : ids)
        if (DataMgr::getInstance()->isGetAchievement(id))
            earned.push_back(id);
    return earned;
}

} // namespace

TEST_F(AchievementMgrTest, TheGamesTableIsReadInOrderWithPicturesAsFrames)
{
    const std::vector<AchievementDef>& defs = AchievementMgr::getInstance()->getAchievementDefs();
    // Stops the test when the count is off, since fixed rows up to the ninth are read below.
    ASSERT_EQ(defs.size(), 12u);
    EXPECT_EQ(defs[0].id, "cj_01");
    EXPECT_EQ(defs[0].stageSid, 1);
    EXPECT_EQ(defs[0].stagetype, "inNums");
    EXPECT_EQ(defs[0].stageNums, 1);
    EXPECT_EQ(defs[0].resource, "achievement_01.png");
    EXPECT_EQ(defs[8].deadNums, 1);
    for (const AchievementDef& def : defs) {
        SCOPED_TRACE(def.id);
        // Every picture is a frame of the shared atlas and every text exists.
        EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(def.resource), nullptr);
        EXPECT_FALSE(TextMgr::VALUE(def.title).empty());
        EXPECT_FALSE(TextMgr::VALUE(def.msg).empty());
    }
}

TEST_F(AchievementMgrTest, EmptyCellsReadAsZeroAndAMissingTableMatchesNothing)
{
    // The five empty cells are the stage, type, step, entry count and failure count. The picture
    // cell gets ".png" added on reading.
    putAchievements({"a,,,,,,pic_a,T,M"});
    const AchievementDef& def = AchievementMgr::getInstance()->getAchievementDefs().at(0);
    EXPECT_EQ(def.stageSid, 0);
    EXPECT_EQ(def.stageNums, 0);
    EXPECT_EQ(def.deadNums, 0);
    EXPECT_EQ(def.resource, "pic_a.png");

    // A table without a column keeps no row, logged; nothing ever matches.
    putTable("Achievement.csv", "id,stageSid\r\na,1\r\n", false);
    // This table was written without the fixture's helper, so the manager has to be dropped by
    // hand or it would go on serving the old rows. The reference taken above is not used past this
    // point.
    AchievementMgr::destroyInstance();
    EXPECT_TRUE(AchievementMgr::getInstance()->getAchievementDefs().empty());
    EXPECT_TRUE(engine::Log::contains("Achievement.csv, row 1"));
    // With one failure counted, the death lookup below is refused for lack of rows and not for
    // lack of failures.
    StageData::getInstance()->addAllFailNums();
    EXPECT_FALSE(AchievementMgr::getInstance()->getStageSuccessAchievement(scene(), 1));
    EXPECT_FALSE(AchievementMgr::getInstance()->getDeadAchievement(scene()));
}

TEST_F(AchievementMgrTest, EntryAchievementsTakeTheFirstMatchingRowOnly)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<int> shownAtEntries;  // entry counts 1..4 at which a dialog opens
        std::vector<std::string> earned;
    };
    // In the first case the row of one is still the first match at entry 3, and being earned it
    // ends the search. In the second the row of three stands first: it falls short at entries 1
    // and 2, so the row of one shows at 1, and it matches at 3. The last case misses by stage, by
    // type and by the capital letter in "InNums".
    const Case cases[] = {
        {"one then three", {"one,4,inNums,,1,0,p,T,M", "three,4,inNums,,3,0,p,T,M"}, {1}, {"one"}},
        {"three then one", {"three,4,inNums,,3,0,p,T,M", "one,4,inNums,,1,0,p,T,M"}, {1, 3}, {"three", "one"}},
        {"other stage and type", {"x,5,inNums,,1,0,p,T,M", "y,4,success,,0,0,p,T,M", "z,4,InNums,,1,0,p,T,M"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The files go as well as the objects in memory, because a fresh object would load the old
        // flags and counts again.
        std::filesystem::remove_all(writableDir() + "user_data.dt");
        std::filesystem::remove_all(writableDir() + "stage.dt");
        DataMgr::reset();
        StageData::reset();
        putAchievements(c.rows);
        std::vector<int> shownAt;
        for (int entry = 1; entry <= 4; ++entry) {
            // The entry is counted before the lookup, so the first lookup sees a count of 1.
            StageData::getInstance()->addInStageNums(4);
            if (AchievementMgr::getInstance()->getStageInNumsAchievement(scene(), 4))
                shownAt.push_back(entry);
        }
        EXPECT_EQ(shownAt, c.shownAtEntries);
        // The size catches an id earned by mistake; the loop after it checks the names.
        EXPECT_EQ(earnedOf({"one", "three", "x", "y", "z"}).size(), c.earned.size());
        for (const std::string& id : c.earned)
            EXPECT_TRUE(DataMgr::getInstance()->isGetAchievement(id)) << id;
        EXPECT_EQ(dialogsOver<ShowAchievementUI>(scene()).size(), c.shownAtEntries.size());
        // The dialogs stay under the scene until removed, and would be counted in the next case.
        scene()->removeAllChildren();
    }

    // Reaching three entries before any announcement: the row of three wins
    // and the row of one is never shown.
    std::filesystem::remove_all(writableDir() + "user_data.dt");
    DataMgr::reset();
    putAchievements({"three,4,inNums,,3,0,p,T,M", "one,4,inNums,,1,0,p,T,M"});
    for (int entry = 1; entry <= 3; ++entry)
        StageData::getInstance()->addInStageNums(4);
    EXPECT_TRUE(AchievementMgr::getInstance()->getStageInNumsAchievement(scene(), 4));
    // The row of three matches first again and is already earned, so the search does not go on to
    // the row of one.
    EXPECT_FALSE(AchievementMgr::getInstance()->getStageInNumsAchievement(scene(), 4));
    EXPECT_EQ(earnedOf({"one", "three"}), (std::vector<std::string>{"three"}));
}

TEST_F(AchievementMgrTest, SuccessStepAndDeathLookups)
{
    putAchievements({
        "s4,4,success,,0,0,p,T,M",
        "s4b,4,success,,0,0,p,T,M",
        "step,4,inNums,OPEN_DOOR,9,0,p,T,M",
        "stepOther,5,,OPEN_DOOR,0,0,p,T,M",
        "blank,0,,,0,,p,T,M",
        "dead3,2,success,,0,3,p,T,M",
    });
    AchievementMgr* mgr = AchievementMgr::getInstance();

    EXPECT_FALSE(mgr->getStageSuccessAchievement(scene(), 5));
    EXPECT_TRUE(mgr->getStageSuccessAchievement(scene(), 4));
    EXPECT_FALSE(mgr->getStageSuccessAchievement(scene(), 4));  // the first is earned; s4b never shows
    EXPECT_FALSE(DataMgr::getInstance()->isGetAchievement("s4b"));

    // The step rule ignores the type.
    EXPECT_FALSE(mgr->getStageStepAchievement(scene(), 4, "open_door"));
    // The step name is matched with its case. The row's entry count of 9 plays no part either, as
    // stage 4 has not been entered here.
    EXPECT_TRUE(mgr->getStageStepAchievement(scene(), 4, "OPEN_DOOR"));
    EXPECT_TRUE(mgr->getStageStepAchievement(scene(), 5, "OPEN_DOOR"));
    EXPECT_FALSE(mgr->getStageStepAchievement(scene(), 4, "OPEN_DOOR"));

    // No failure yet: nothing, even for rows with an empty count.
    EXPECT_FALSE(mgr->getDeadAchievement(scene()));
    EXPECT_FALSE(DataMgr::getInstance()->isGetAchievement("blank"));
    std::vector<bool> shown;
    // The row "dead3" shows at failure 3 and not again at 4. Its stage and type are ignored. The
    // row "blank" has an empty failure count, read as zero; if zero counted as reached, it would
    // show at failure 1.
    for (int failure = 1; failure <= 4; ++failure) {
        StageData::getInstance()->addAllFailNums();
        shown.push_back(mgr->getDeadAchievement(scene()));
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false}));

    // The lookup behind the stage rules.
    EXPECT_EQ(mgr->getStageAchievementDef(4, "success", 0)->id, "s4");
    EXPECT_EQ(mgr->getStageAchievementDef(4, "inNums", 8), nullptr);
    // A count equal to the row's own is enough: 9 matches where 8 did not.
    EXPECT_EQ(mgr->getStageAchievementDef(4, "inNums", 9)->id, "step");
    EXPECT_EQ(mgr->getStageAchievementDef(2, "", 0), nullptr);
}

TEST_F(AchievementMgrTest, AnEarnedAchievementIsSavedBeforeItsAnnouncementOpens)
{
    putAchievements({"s1,1,success,,0,0,achievement_01,TID_CJ_TITLE_01,TID_CJ_MSG_01"});
    AchievementMgr* mgr = AchievementMgr::getInstance();
    EXPECT_FALSE(mgr->showAchievevment(scene(), nullptr));

    // Without a parent nothing is saved, so a later match still shows it.
    EXPECT_FALSE(mgr->getStageSuccessAchievement(nullptr, 1));
    EXPECT_FALSE(DataMgr::getInstance()->isGetAchievement("s1"));

    // A node below the scene shows that the dialog goes to the parent passed in.
    engine::Node* stage = engine::Node::create();
    scene()->addChild(stage);
    ASSERT_TRUE(mgr->getStageSuccessAchievement(stage, 1));
    const auto dialogs = dialogsOver<ShowAchievementUI>(stage);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->getLocalZOrder(), UIHelper::TOP_Z_ORDER);
    EXPECT_EQ(dialogs[0]->getDef().id, "s1");
    // Read from the file while the dialog is still open, so the flag cannot depend on the dialog
    // being closed.
    EXPECT_EQ(EncryptUtil::loadJson("user_data.dt", false, true)["GetAchievement_s1"], true);

    // Leaving the scene at once keeps it earned.
    director()->replaceScene(engine::Scene::create());
    tick(2);
    // Dropping the object in memory makes the next answer come from the file.
    DataMgr::reset();
    EXPECT_TRUE(DataMgr::getInstance()->isGetAchievement("s1"));
    EXPECT_FALSE(mgr->getStageSuccessAchievement(director()->getRunningScene(), 1));
}

TEST_F(AchievementMgrTest, AnAnnouncementThatCannotBeBuiltOpensNothingSoNoOneWaits)
{
    // A damaged copy of the dialog's file in front of the game's.
    test::writeFile(writableDir() + "resources/" + ResourcePaths::editorFolder() + "/ui/layer_show_achievement.csb",
                    "{ not a scene file");
    putAchievements({"s1,1,success,,0,0,achievement_01,TID_CJ_TITLE_01,TID_CJ_MSG_01"});
    // The result says whether a dialog opened, not whether the achievement was earned, so a caller
    // does not wait for a close that will not come.
    EXPECT_FALSE(AchievementMgr::getInstance()->getStageSuccessAchievement(scene(), 1));
    EXPECT_TRUE(dialogsOver<ShowAchievementUI>(scene()).empty());
    EXPECT_TRUE(engine::Log::contains("no announcement without layer_show_achievement.csb"));
    // It still counts as earned: the record comes first.
    EXPECT_TRUE(DataMgr::getInstance()->isGetAchievement("s1"));
}
