/*
 * Tests the stage table and what is made from its rows: the records handed out by position, the
 * lists of textures and sounds to load, and the scene built by the class registered for a stage
 * id. The manager is one shared instance, so a test that wants other tables installs them and then
 * calls reset(), which drops the registered classes too. Bad input gives an empty record, a
 * shorter list or an empty scene rather than a failure, and several tests read the log for the
 * reason.
 */
#include "stage/StageMgr.h"

#include "tests/stage/StageTestFixture.h"

#include "engine/nodes/Scene.h"
#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"

#include "engine/events/NotificationCenter.h"

#include <climits>

namespace {

using Strings = std::vector<std::string>;

class StageMgrTest : public test::StageTest {
protected:
    StageMgr* stages() { return StageMgr::getInstance(); }

    void expectEmptyRecord(const StageCfg& cfg)
    {
        EXPECT_EQ(cfg.SID, 0);
        EXPECT_EQ(cfg.Chapter, 0);
        EXPECT_EQ(cfg.Stage, 0);
        EXPECT_EQ(cfg.SceneNum, 0);
        EXPECT_EQ(cfg.NeedRate, 0);
        EXPECT_EQ(cfg.NeedPromotion, 0);
        EXPECT_EQ(cfg.comicSound, "");
        EXPECT_TRUE(cfg.Res.empty());
    }
};

} // namespace

TEST_F(StageMgrTest, ReadsEveryColumnOfARowAndSkipsEmptyTextureCells)
{
    ASSERT_EQ(stages()->getRowCount(), 4);
    // getCFG takes the row's position, counted from 1, and not a stage id; in the rows checked
    // here the two happen to agree.
    const StageCfg first = stages()->getCFG(1);
    EXPECT_EQ(first.SID, 1);
    EXPECT_EQ(first.Chapter, 1);
    EXPECT_EQ(first.Stage, 1);
    EXPECT_EQ(first.SceneNum, 2);
    EXPECT_EQ(first.NeedRate, 1);
    EXPECT_EQ(first.NeedPromotion, 7);
    EXPECT_EQ(first.comicSound, "bgm_comic_01.mp3");
    // Res3 is empty while Res4 and Res9 are filled.
    EXPECT_EQ(first.Res, (Strings{"game_ui", "other_ui", "hero", "last"}));

    EXPECT_TRUE(stages()->getCFG(2).Res.empty());
    EXPECT_EQ(stages()->getCFG(3).Res, (Strings{"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
    EXPECT_EQ(stages()->getCfgs().size(), 4u);
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(StageMgrTest, PositionsOutsideTheTableGiveTheEmptyRecord)
{
    // With four rows, 0 and 5 lie just outside. The extremes catch a position turned into an index
    // before the range check: INT_MIN - 1 overflows.
    for (int position : {0, -1, 5, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(position);
        expectEmptyRecord(stages()->getCFG(position));
    }
    EXPECT_EQ(stages()->getCFG(4).SID, 4); // the last row is inside
}

TEST_F(StageMgrTest, ARowIsACopy)
{
    StageCfg cfg = stages()->getCFG(1);
    cfg.Res.clear();
    cfg.SceneNum = 99;
    EXPECT_EQ(stages()->getCFG(1).SceneNum, 2);
    EXPECT_EQ(stages()->getCFG(1).Res.size(), 4u);
}

TEST_F(StageMgrTest, TheTextureListIsTheTipsPictureThenTheRowsTextures)
{
    EXPECT_EQ(StageMgr::textureList(stages()->getCFG(1)),
              (Strings{"stage_01_01_tips", "game_ui", "other_ui", "hero", "last"}));
    EXPECT_EQ(StageMgr::textureList(stages()->getCFG(2)), (Strings{"stage_01_02_tips"}));
    // Row 3 has SID 3 but yields 03_02, so the name is made of chapter and stage, each padded to
    // two digits, and not of the id.
    EXPECT_EQ(StageMgr::textureList(stages()->getCFG(3)).front(), "stage_03_02_tips");
}

TEST_F(StageMgrTest, TheSoundListIsTheCommonSoundsThenTheStagesOwn)
{
    StageCfg cfg;
    cfg.Chapter = 1;
    cfg.Stage = 5;
    // The first two are the common sounds, the other two come from the stage's own list, which is
    // found by chapter and stage alone.
    EXPECT_EQ(StageMgr::soundList(cfg), (Strings{"click.mp3", "camera_out.mp3", "coin.mp3", "pirate_laugh.mp3"}));
    EXPECT_TRUE(engine::Log::lines().empty());

    // A stage without a sound list of its own still gets the common sounds.
    cfg.Stage = 4;
    EXPECT_EQ(StageMgr::soundList(cfg), (Strings{"click.mp3", "camera_out.mp3"}));
    EXPECT_TRUE(engine::Log::contains("table sound_01_04.csv: missing or empty"));
}

TEST_F(StageMgrTest, AnEmptyOrDamagedTableKeepsWhatCouldBeRead)
{
    const std::string header = "Chapter,Stage,SID,SceneNum,NeedRate,NeedPromotion,comicSound,Res1,Res2,Res3,Res4,"
                               "Res5,Res6,Res7,Res8,Res9\n";
    const std::string row1 = "1,1,1,2,0,0,m.mp3,,,,,,,,,\n";
    struct Case {
        const char* name;
        std::map<std::string, std::string> tables;
        int rows;
        const char* logLine;
    };
    // Cutting 6 characters takes ",Res9" and the line break off the header, and the break is put
    // back. Rows are kept up to the first damaged one: damage in row 1 leaves none, in row 2 it
    // leaves one. A null log line means that the log is not checked.
    const Case cases[] = {
        {"missing", {}, 0, "table Stage.csv: missing or empty"},
        {"header only", {{"Stage.csv", header}}, 0, nullptr},
        {"no Res9 column", {{"Stage.csv", header.substr(0, header.size() - 6) + "\n" + "1,1,1,2,0,0,m,,,,,,,,\n"}},
         0, "table Stage.csv, row 1: can't return this value (doesn't exist)"},
        {"short second row", {{"Stage.csv", header + row1 + "2,1,2\n"}}, 1,
         "table Stage.csv, row 2: can't return this value (doesn't exist)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::clear();
        // The new tables go in before reset(), which makes the manager give up the rows it has
        // already read.
        useOwnTables(c.tables);
        stages()->reset();
        EXPECT_EQ(stages()->getRowCount(), c.rows);
        expectEmptyRecord(stages()->getCFG(c.rows + 1));
        if (c.logLine) {
            EXPECT_TRUE(engine::Log::contains(c.logLine));
        }
    }
}

TEST_F(StageMgrTest, TheFactoryMakesTheRegisteredClassWithTheRow)
{
    StageCfg received;
    int calls = 0;
    // The callback writes to locals of this test by reference, so it may be called only while the
    // test runs.
    stages()->registerStageClass(3, [&](const StageCfg& cfg) -> engine::Node* {
        received = cfg;
        ++calls;
        engine::Node* stage = engine::Node::create();
        stage->setName("stage3");
        // Not the default 0, so that the check below can tell a kept z-order from one set while
        // adding.
        stage->setLocalZOrder(5);
        return stage;
    });
    EXPECT_TRUE(stages()->hasStageClass(3));

    engine::Scene* scene = stages()->createScene(stages()->getCFG(3));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received.SID, 3);
    EXPECT_EQ(received.SceneNum, 8);
    EXPECT_EQ(received.Res.size(), 9u);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(scene->getChildren().at(0)->getName(), "stage3");
    EXPECT_EQ(scene->getChildren().at(0)->getLocalZOrder(), 5); // added without a z-order of its own
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(StageMgrTest, WithoutAStageTheSceneComesBackEmptyAndTheReasonIsLogged)
{
    stages()->registerStageClass(2, [](const StageCfg&) -> engine::Node* { return nullptr; });
    struct Case {
        int sid;
        const char* logLine;
    };
    // Two reasons are told apart: no class registered for the id, and a registered one that
    // returned null. The caller gets a scene in either case.
    const Case cases[] = {
        {1, "stage factory: no stage class for stage id 1"},
        {2, "stage factory: stage 2 could not be set up"},
        {26, "stage factory: no stage class for stage id 26"},
        {0, "stage factory: no stage class for stage id 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sid);
        engine::Log::clear();
        StageCfg cfg;
        cfg.SID = c.sid;
        engine::Scene* scene = stages()->createScene(cfg);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getChildrenCount(), 0u);
        EXPECT_TRUE(engine::Log::contains(c.logLine));
    }
}

TEST_F(StageMgrTest, OnlyTheStageIdsCanBeRegisteredAndResetForgetsThem)
{
    const auto make = [](const StageCfg&) -> engine::Node* { return engine::Node::create(); };
    for (int id : {0, 26, -1}) {
        SCOPED_TRACE(id);
        engine::Log::clear();
        stages()->registerStageClass(id, make);
        EXPECT_FALSE(stages()->hasStageClass(id));
        EXPECT_TRUE(engine::Log::contains(format("stage factory: no class can be registered for stage id %d", id)));
    }
    stages()->registerStageClass(1, make);
    stages()->registerStageClass(25, make);
    EXPECT_TRUE(stages()->hasStageClass(1));
    EXPECT_TRUE(stages()->hasStageClass(25));

    stages()->reset();
    EXPECT_FALSE(stages()->hasStageClass(1));
    // The classes stay forgotten until registered again, while the table is read anew, so its four
    // rows are back.
    EXPECT_EQ(stages()->getRowCount(), 4);
}

TEST_F(StageMgrTest, LoadResQueuesTheTextureListInOrder)
{
    bool finished = false;
    struct Observer : engine::Ref {} observer;
    engine::NotificationCenter::getInstance()->addObserver(
        &observer, [&](engine::Ref*) { finished = true; }, NOTIFICATION_RES_ASYNC_OVER);

    StageMgr::loadRes(stages()->getCFG(1));
    // Loading may take several frames; the bound of 60 turns a notification that never comes into
    // a failed check instead of an endless loop.
    for (int frame = 0; frame < 60 && !finished; ++frame)
        engine::Director::getInstance()->tick();
    // The handler refers to locals, so it is removed before they go out of scope, and ahead of the
    // assert below, which could leave the test early.
    engine::NotificationCenter::getInstance()->removeAllObservers(&observer);
    EXPECT_TRUE(finished);

    Strings started;
    for (const std::string& line : engine::Log::lines())
        if (line.find("startAsync") != std::string::npos)
            started.push_back(line);
    const Strings expected = {"stage_01_01_tips", "game_ui", "other_ui", "hero", "last"};
    ASSERT_EQ(started.size(), expected.size());
    // The blanks around the name keep "hero" from matching inside a longer name.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(started[i].find(" " + expected[i] + " "), std::string::npos) << started[i];
}

TEST_F(StageMgrTest, LoadSoundPreloadsTheCommonAndTheStagesSounds)
{
    StageCfg cfg;
    cfg.Chapter = 1;
    cfg.Stage = 5;
    StageMgr::loadSound(cfg);
    for (const char* sound : {"click.mp3", "camera_out.mp3", "coin.mp3", "pirate_laugh.mp3"})
        EXPECT_NE(SoundMgr::getInstance()->findDef(sound), nullptr) << sound;
    // The counter-check: a name on neither list gives null, so the results above do tell that the
    // sounds are known.
    EXPECT_EQ(SoundMgr::getInstance()->findDef("not_listed.mp3"), nullptr);
}
