// Saves whose stored numbers sit at the edges of what the documents can
// hold, each run once through every screen that works with them: the main
// menu, the stage map, the achievements, the raffle, and a stage with its
// hint button, pause, failure and success layers. The sanitizer build stops
// at any overflow; the numbers stay as they were stored.
#include "GameStageFixture.h"

#include "foundation/DataMgr.h"
#include "foundation/EncryptUtil.h"
#include "foundation/SoundMgr.h"
#include "foundation/StageData.h"
#include "menus/AchievementMgr.h"
#include "menus/ManinMenu.h"
#include "menus/RaffleUI.h"
#include "menus/RaffleUIMgr.h"
#include "menus/SelectScene.h"
#include "stage/GameUI.h"
#include "stage/PauseLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <json/reader.h>

#include <memory>
#include <string>
#include <utility>

namespace {

struct EdgeSave {
    const char* what;
    // "stage.dt" and "user_data.dt" as JSON text.
    const char* progress;
    const char* player;
    double raffleTime;
    // The main menu's music for the highest open stage.
    const char* music;
};

const EdgeSave kSaves[] = {
    {"the top of the int range",
     R"({"unlocked_stage": 2147483647, "last_entered_stage": 2147483647, "in_stage_nums": 2147483647,
         "fail_nums": 2147483647})",
     R"({"hint": 2147483647, "heart": 2147483647, "lost_heart_time": 1e300})", 1e300, "bgm_mysterious.mp3"},
    {"the bottom of the int range",
     R"({"unlocked_stage": -2147483648, "last_entered_stage": -2147483648, "in_stage_nums": -2147483648,
         "fail_nums": -2147483648})",
     R"({"hint": -2147483648, "heart": -2147483648, "lost_heart_time": -1e300})", -1e300, "bgm_level_03.mp3"},
    {"zeros", R"({"unlocked_stage": 0, "last_entered_stage": 0, "in_stage_nums": 0, "fail_nums": 0})",
     R"({"hint": 0, "heart": 0, "lost_heart_time": 0})", 0, "bgm_level_03.mp3"},
    {"the final comic's row", R"({"unlocked_stage": 26, "last_entered_stage": 26, "in_stage_nums": 1})",
     R"({"hint": 1, "heart": 4, "lost_heart_time": 1767225000})", 1767225000, "bgm_mysterious.mp3"},
    {"a row past the table", R"({"unlocked_stage": 27, "last_entered_stage": 27, "fail_nums": -1})",
     R"({"hint": -1, "heart": 6})", -1, "bgm_mysterious.mp3"},
};

Json::Value parse(const std::string& text)
{
    Json::Value value;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors;
    return value;
}

class EdgeSavesTest : public test::PlayTest {
protected:
    void SetUp() override {}

    // The save in the writable folder, read afresh.
    static void putSave(const EdgeSave& save)
    {
        const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
        const std::pair<const char*, std::string> documents[] = {{"stage.dt", save.progress},
                                                                 {"user_data.dt", save.player}};
        for (const auto& [name, json] : documents)
            ASSERT_TRUE(EncryptUtil::writeToFile(Bytes(json.begin(), json.end()), folder + name, true));
        engine::UserDefault::getInstance()->setDoubleForKey(RaffleUIMgr::KEY_LAST_RAFFLE_TIME, save.raffleTime);
        DataMgr::reset();
        StageData::reset();
    }

    // Frames for `seconds` of simulated time.
    void run(double seconds)
    {
        test::advanceUntil(harness(), [] { return false; }, seconds);
    }

    // Every member the save put in `document` still holds its stored value.
    static void expectAsStored(const char* stored, const Json::Value& document)
    {
        const Json::Value put = parse(stored);
        for (const std::string& key : put.getMemberNames())
            EXPECT_EQ(document[key], put[key]) << key;
    }
};

TEST_F(EdgeSavesTest, EachScreenTakesTheStoredNumbersAtTheirEdgesAsTheyAre)
{
    for (const EdgeSave& save : kSaves) {
        SCOPED_TRACE(save.what);
        startEnvironment(test::gameStageSettings());
        // The stage table of the game's data, which the map and the menu count.
        StageMgr::getInstance()->reset();
        putSave(save);
        engine::Director* director = engine::Director::getInstance();

        // The main menu: music and run figures by the highest open stage.
        director->runWithScene(ManinMenu::createScene());
        run(0.5);
        EXPECT_EQ(engine::AudioEngine::getFile(SoundMgr::getInstance()->getMusicId()), save.music);

        // The stage map with a newly opened stage still to reveal: its
        // buttons and paths by the highest open stage, centred on the last
        // entered one, with the hint and heart counters.
        StageData::getInstance()->setNewStageUnlocked(true);
        director->replaceScene(SelectScene::createScene(1));
        run(3);

        // The achievements of entries and failures, and the raffle's wait.
        engine::Scene* map = director->getRunningScene();
        AchievementMgr::getInstance()->getStageInNumsAchievement(map, 1);
        AchievementMgr::getInstance()->getDeadAchievement(map);
        if (RaffleUI* raffle = RaffleUI::create())
            map->addChild(raffle);
        run(1.5);
        expectAsStored(save.progress, StageData::getInstance()->getDocument());
        EXPECT_EQ(DataMgr::getInstance()->getDocument()["hint"], parse(save.player)["hint"]);

        // A stage: the hint button and the pause layer's heart countdown.
        Stage* stage = test::enterGameStage(2);
        ASSERT_NE(stage, nullptr);
        run(2);
        ASSERT_TRUE(harness().tapWidget(GameUI::HINT_BUTTON)) << harness().getFailure();
        run(0.5);
        if (PauseLayer* pause = PauseLayer::create(stage))
            stage->addChild(pause);
        run(0.5);

        // Its failure layer (a failure more, a heart lost), after the
        // achievement of a first failure where the count makes one.
        stage = test::enterGameStage(2);
        ASSERT_NE(stage, nullptr);
        run(0.5);
        stage->showFailedUI();
        run(1);
        EXPECT_TRUE(test::onShow("LayerGameFail") || test::onShow("LayerShowAchievement"));
        // Its heart animation, then the way back into the stage.
        run(3);

        // And its success, which opens the stage after it.
        stage = test::enterGameStage(2);
        ASSERT_NE(stage, nullptr);
        run(0.5);
        stage->showSuccessedUI();
        run(3);
        EXPECT_TRUE(test::onShow("LayerGameSuccess"));
        EXPECT_TRUE(StageData::getInstance()->isUnlockedStage(3));
    }
}

} // namespace
