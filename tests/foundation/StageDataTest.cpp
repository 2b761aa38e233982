/*
 * Checks the stage progress that StageData keeps in memory and saves in the document "stage.dt". A
 * test may seed the file with putDocument before it first asks for the instance, then changes
 * values through the setters and reads the result with documentOnDisk. StageData::reset() stands
 * for a restart: the next getInstance() starts from the file again. Outside a WriteBatch each
 * setter rewrites the file at once; inside one the writing waits for the end of the outermost
 * batch.
 */
#include "tests/foundation/SaveDocumentTestFixture.h"

#include <filesystem>
#include <functional>

namespace {

using StageDataTest = test::SaveDocumentTest;

} // namespace

TEST_F(StageDataTest, FreshInstallOpensStageOneOnly)
{
    StageData* stages = StageData::getInstance();
    EXPECT_EQ(stages->getUnlockedStage(), 1);
    EXPECT_TRUE(stages->isUnlockedStage(1));
    EXPECT_FALSE(stages->isUnlockedStage(2));
    EXPECT_EQ(stages->getLastEnteredStage(), 1);
    EXPECT_FALSE(stages->isStageEntered(1));
    EXPECT_FALSE(stages->isStageCompleted(1));
    EXPECT_EQ(stages->getInStageNums(1), 0);
    EXPECT_EQ(stages->getAllFailNums(), 0);
    EXPECT_FALSE(stages->isNewStageUnlocked());
    // The questions above write nothing, so asking about progress does not create the file.
    EXPECT_FALSE(EncryptUtil::isFileExistWritablePath("stage.dt"));
}

TEST_F(StageDataTest, CountersAtTheTopOfTheIntRangeStayThere)
{
    // 2147483647 is the largest 32-bit int. One more would overflow, which is undefined for a
    // signed int, so the counters must stop there.
    putDocument("stage.dt", R"({"in_stage_nums": 2147483647, "fail_nums": 2147483647})");
    StageData* stages = StageData::getInstance();
    stages->addInStageNums(3);
    stages->addAllFailNums();
    EXPECT_EQ(stages->getInStageNums(3), 2147483647);
    EXPECT_EQ(stages->getAllFailNums(), 2147483647);
}

TEST_F(StageDataTest, EverySetterRewritesTheFileWhichReadsBackAfterARestart)
{
    // One setter with its proof: member picks the value out of the saved document, stored is what
    // it must equal, and readsBack asks a new instance.
    struct Case {
        const char* name;
        std::function<void(StageData*)> set;
        std::function<Json::Value(const Json::Value&)> member;
        Json::Value stored;
        std::function<bool(StageData*)> readsBack;
    };
    // Builds the picker for a member at the top of the document. The lambda keeps only the pointer
    // to the name, which is enough for string literals.
    const auto key = [](const char* name) { return [name](const Json::Value& d) { return d[name]; }; };
    // The entry counter is one number for all stages: entering 3 and 7 makes it 2, and asking for
    // stage 1 or 25 gives that same 2. Completing stage 12 does not mark it as entered.
    const Case cases[] = {
        {"unlockStage", [](StageData* s) { s->unlockStage(4); }, key("unlocked_stage"), 4,
         [](StageData* s) { return s->isUnlockedStage(4) && !s->isUnlockedStage(5); }},
        {"stageEntered", [](StageData* s) { s->stageEntered(3); },
         [](const Json::Value& d) { return d["stage"]["3"]["first_enter"]; }, true,
         [](StageData* s) { return s->isStageEntered(3) && !s->isStageEntered(2); }},
        {"stageCompleted", [](StageData* s) { s->stageCompleted(12); },
         [](const Json::Value& d) { return d["stage"]["12"]["completed"]; }, true,
         [](StageData* s) { return s->isStageCompleted(12) && !s->isStageEntered(12); }},
        {"setLastEnteredStage", [](StageData* s) { s->setLastEnteredStage(7); }, key("last_entered_stage"), 7,
         [](StageData* s) { return s->getLastEnteredStage() == 7; }},
        {"addInStageNums", [](StageData* s) { s->addInStageNums(3); s->addInStageNums(7); }, key("in_stage_nums"),
         2, [](StageData* s) { return s->getInStageNums(1) == 2 && s->getInStageNums(25) == 2; }},
        {"addAllFailNums", [](StageData* s) { s->addAllFailNums(); }, key("fail_nums"), 1,
         [](StageData* s) { return s->getAllFailNums() == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file goes before the reset, so that the new instance starts from nothing. Left in
        // place, it would bring in the values of the case before. Removing a file that does not
        // exist is no error here.
        std::filesystem::remove(documentPath("stage.dt"));
        StageData::reset();
        c.set(StageData::getInstance());

        const Json::Value onDisk = documentOnDisk("stage.dt");
        ASSERT_TRUE(onDisk.isObject());
        EXPECT_EQ(c.member(onDisk), c.stored);

        // Drops the values held in memory, so that the answer below can come only from the file.
        StageData::reset();
        EXPECT_TRUE(c.readsBack(StageData::getInstance()));
    }
}

TEST_F(StageDataTest, UnlockingOnlyRaisesTheHighestStageAndSetsTheFlag)
{
    putDocument("stage.dt", R"({"unlocked_stage": 5})");
    StageData* stages = StageData::getInstance();

    // A stage below the highest one changes nothing: 5 stays 5 and the flag stays down.
    stages->unlockStage(3);
    EXPECT_EQ(stages->getUnlockedStage(), 5);
    EXPECT_FALSE(stages->isNewStageUnlocked());
    EXPECT_FALSE(EncryptUtil::isFileExistWritablePath("stage.dt.bad"));

    stages->unlockStage(6);
    EXPECT_EQ(stages->getUnlockedStage(), 6);
    EXPECT_TRUE(stages->isNewStageUnlocked());

    // The flag stays when nothing new opens, and ids may be skipped.
    stages->unlockStage(6);
    EXPECT_TRUE(stages->isNewStageUnlocked());
    stages->setNewStageUnlocked(false);
    // Goes from 6 straight to 9; the stages between need no call of their own.
    stages->unlockStage(9);
    EXPECT_EQ(documentOnDisk("stage.dt")["unlocked_stage"], 9);
    EXPECT_TRUE(stages->isNewStageUnlocked());

    // The flag is never saved.
    StageData::reset();
    // The file holds 9 by now, yet a new instance starts with the flag down.
    EXPECT_FALSE(StageData::getInstance()->isNewStageUnlocked());
}

TEST_F(StageDataTest, ReadingAStageFlagAddsANullMemberThatTheNextWriteSaves)
{
    StageData* stages = StageData::getInstance();
    EXPECT_FALSE(stages->isStageCompleted(4));
    EXPECT_FALSE(EncryptUtil::isFileExistWritablePath("stage.dt"));

    // The counter has nothing to do with stage 4, but a write saves the whole document, including
    // the member that the question above left in it.
    stages->addAllFailNums();
    const Json::Value onDisk = documentOnDisk("stage.dt");
    ASSERT_TRUE(onDisk["stage"]["4"].isObject());
    // Asked apart from isNull below, because reading a missing member of a const Json::Value gives
    // null as well and would not tell the two apart.
    EXPECT_TRUE(onDisk["stage"]["4"].isMember("completed"));
    EXPECT_TRUE(onDisk["stage"]["4"]["completed"].isNull());
}

TEST_F(StageDataTest, AStageRecordOfTheWrongKindIsReplacedNotFatal)
{
    // Three members of the wrong kind. An array for the stage and a string for the count are not
    // converted but give the defaults, 1 and 0.
    putDocument("stage.dt", R"({"stage": 5, "unlocked_stage": [2], "fail_nums": "3"})");
    StageData* stages = StageData::getInstance();
    EXPECT_EQ(stages->getUnlockedStage(), 1);
    EXPECT_EQ(stages->getAllFailNums(), 0);
    EXPECT_FALSE(stages->isStageEntered(1));
    EXPECT_TRUE(engine::Log::contains("'stage' is not an object"));

    // The first write to a stage puts an object in place of the number 5, so the record can be
    // saved and read like any other.
    stages->stageEntered(1);
    EXPECT_EQ(documentOnDisk("stage.dt")["stage"]["1"]["first_enter"], true);
}

TEST_F(StageDataTest, ChangesWithinAWriteBatchAreWrittenOnceAtItsEnd)
{
    StageData* stages = StageData::getInstance();
    {
        // The batch ends with its scope, so the braces decide when the file is written; the checks
        // of the disk have to stand after them.
        const BaseDynamic::WriteBatch batch(*stages);
        stages->unlockStage(9);
        stages->setLastEnteredStage(9);
        for (int entry = 0; entry < 8; ++entry)
            stages->addInStageNums(9);
        {
            const BaseDynamic::WriteBatch inner(*stages);
            stages->addAllFailNums();
        }
        // Nothing on the disk yet, not even after the inner batch.
        EXPECT_FALSE(EncryptUtil::isFileExistWritablePath("stage.dt"));
        // Getters see the changes at once, while the file still does not exist.
        EXPECT_EQ(stages->getInStageNums(9), 8);
    }
    // One document carries the changes of both batches, the inner one's fail count included.
    const Json::Value onDisk = documentOnDisk("stage.dt");
    EXPECT_EQ(onDisk["unlocked_stage"], 9);
    EXPECT_EQ(onDisk["last_entered_stage"], 9);
    EXPECT_EQ(onDisk["in_stage_nums"], 8);
    EXPECT_EQ(onDisk["fail_nums"], 1);

    // A batch without a change writes nothing; setters write at once again.
    std::filesystem::remove(documentPath("stage.dt"));
    { const BaseDynamic::WriteBatch idle(*stages); }
    EXPECT_FALSE(EncryptUtil::isFileExistWritablePath("stage.dt"));
    stages->addAllFailNums();
    // Two, not one: removing the file did not touch the instance, which still held the 1 from the
    // batch.
    EXPECT_EQ(documentOnDisk("stage.dt")["fail_nums"], 2);
}
