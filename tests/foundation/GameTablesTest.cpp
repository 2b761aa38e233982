// The game's own global tables and common atlases, packed from assets/: the
// texts in both languages, the sound rows, and the frames each screen's
// texture list brings (a frame no atlas of the list holds is missing on that
// screen, because the loading screen drops every frame first).
#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/TableReader.h"

#include "engine/base/StringObject.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include "tests/foundation/ManagerTestFixture.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::LanguageType;

// Runs the managers on the packed game resources instead of a folder of the test's own, and
// listens for the notification that ends a texture load.
class GameTablesTest : public test::ManagerTest {
protected:
    void SetUp() override
    {
        // The base SetUp ends by setting the test's own folder as the search paths, so the packed
        // resources must be chosen after it.
        test::ManagerTest::SetUp();
        useResources(test::gameResourceDir());
        m_observer = engine::StringObject::create("observer");
        // Held until TearDown releases it, so the object the observer is registered under outlives
        // the director ticks in loadList().
        m_observer->retain();
        engine::NotificationCenter::getInstance()->addObserver(
            m_observer, [this](engine::Ref*) { m_finished = true; }, NOTIFICATION_RES_ASYNC_OVER);
    }

    void TearDown() override
    {
        // The registration goes before the object it is registered under is released, and before
        // the fixture that the callback captured is gone.
        engine::NotificationCenter::getInstance()->reset();
        m_observer->release();
        test::ManagerTest::TearDown();
    }

    // As the loading screen does: drops every frame and texture, loads the
    // list and waits for the loader's notification.
    void loadList(const std::vector<std::string>& ids)
    {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        // Cleared before load(), or the true left by an earlier list would end the wait below at
        // once.
        m_finished = false;
        TexturesMgr::getInstance()->load(ids);
        // Waits at most 120 rounds, two seconds of loader time at 1/60 each, so a load that never
        // finishes fails the test instead of hanging it.
        for (int frame = 0; frame < 120 && !m_finished; ++frame) {
            engine::Director::getInstance()->tick();
            TexturesMgr::getInstance()->step(1.0f / 60);
        }
        // A failure here leaves only loadList(); the calling test goes on to its own checks.
        ASSERT_TRUE(m_finished);
    }

    static std::vector<std::string> missingFrames(const std::vector<std::string>& names)
    {
        // The names themselves are collected, so that a comparison with an empty list prints which
        // frames are missing.
        std::vector<std::string> missing;
        for (const std::string& name : names)
            if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) == nullptr)
                missing.push_back(name);
        return missing;
    }

    // Frames the code of the dialogs that open over every kind of screen
    // asks for by name (achievements, raffle cards).
    static std::vector<std::string> sharedDialogFrames()
    {
        std::vector<std::string> names = {"button_bottom.png", "physical_02.png", "achievement_point_.png",
                                          "raffle_face.png"};
        // Adds raffle_back_00.png to raffle_back_05.png, which makes ten names with the four
        // above.
        for (int back = 0; back < 6; ++back)
            names.push_back(format("raffle_back_%02d.png", back));
        return names;
    }

    // Takes `names` by value, so a shared list such as kHudFrames stays unchanged and calls can be
    // nested.
    static std::vector<std::string> withAll(std::vector<std::string> names, const std::vector<std::string>& more)
    {
        names.insert(names.end(), more.begin(), more.end());
        return names;
    }

    engine::StringObject* m_observer = nullptr;
    // Set by the observer's callback and cleared by loadList() before each load.
    bool m_finished = false;
};

// Expected on the main menu and in every stage, but not asked of the stage map's list.
const std::vector<std::string> kHudFrames = {"item1.png", "item2.png", "bubble.png"};

} // namespace

TEST_F(GameTablesTest, TheSharedTextsReadInBothLanguages)
{
    // 21 ids in all: the name, five notices and fifteen tips.
    std::vector<std::string> ids = {"TID_APP_NAME"};
    for (int n = 1; n <= 5; ++n)
        ids.push_back(format("TID_UI_NOTICE_WORDS%d", n));
    for (int n = 1; n <= 15; ++n)
        ids.push_back(format("TID_UI_TIPS%d", n));

    // texts[0] holds the Chinese texts and texts[1] the others, both in the order of `ids`, so
    // index i means the same id in each.
    std::vector<std::string> texts[2];
    const LanguageType languages[2] = {LanguageType::CHINESE, LanguageType::OTHER};
    for (int l = 0; l < 2; ++l) {
        // The manager starts afresh for each language, so texts read for the first one cannot
        // answer for the second.
        TextMgr::reset();
        engine::Device::setCurrentLanguage(languages[l]);
        for (const std::string& id : ids)
            texts[l].push_back(TextMgr::VALUE(id));
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        EXPECT_FALSE(texts[0][i].empty());
        EXPECT_FALSE(texts[1][i].empty());
        // Equal texts would mean that a row was copied but not translated.
        EXPECT_NE(texts[0][i], texts[1][i]);
        for (const auto& language : texts)
            EXPECT_EQ(language[i].find("\\n"), std::string::npos); // every escape became a line break
    }
}

TEST_F(GameTablesTest, SoundRowsNameTheFilesThatPlay)
{
    // The three ".wav" names of the code play as ".mp3": a ".wav" row would
    // never be used.
    SoundMgr* sounds = SoundMgr::getInstance();
    for (const char* stem : {"bgm_in_ship", "door_move", "explosion_01"})
        EXPECT_EQ(sounds->findDef(std::string(stem) + ".wav"), nullptr) << stem;
    // Must be an ASSERT, because the next line dereferences the result.
    ASSERT_NE(sounds->findDef("click.mp3"), nullptr);
    EXPECT_GT(sounds->findDef("click.mp3")->interval, 0.0f);
}

TEST_F(GameTablesTest, TheMenuAndMapListsBringTheFramesTheirCodeNames)
{
    // The ten dialog frames plus 5 x 5 x 3 = 75 stage frames, from c_01_stage_01_01.png to
    // c_05_stage_05_03.png.
    std::vector<std::string> mapFrames = sharedDialogFrames();
    for (int chapter = 1; chapter <= 5; ++chapter)
        for (int stage = 1; stage <= 5; ++stage)
            for (int kind = 1; kind <= 3; ++kind)
                mapFrames.push_back(format("c_%02d_stage_%02d_%02d.png", chapter, stage, kind));
    // 3 HUD frames, 10 dialog frames and 10 of the menu's own, in both languages at once, since
    // the atlases do not depend on the current language here.
    const std::vector<std::string> menuFrames =
        withAll(withAll(kHudFrames, sharedDialogFrames()),
                {"title.png", "screen_title.png", "cn_IntoPelu3.png", "cn_upcoming.png", "en_IntoPelu3.png",
                 "en_upcoming.png", "raffle_black.png", "raffle_gold.png", "raffle_purple.png", "raffle_blue.png"});
    struct Case {
        const char* screen;
        std::vector<std::string> list;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"main menu", {"other_ui", "game_ui"}, menuFrames},
        {"stage map", {"chapter1_1", "chapter2_1", "chapter3_1", "chapter4_1"}, mapFrames},
    };
    // The log is emptied for each screen, so a "not found" line counts against the list that
    // caused it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        for (const std::string& id : c.list)
            EXPECT_EQ(TexturesMgr::getInstance()->getDef(id).Type, "plist") << id;
        engine::Log::clear();
        loadList(c.list);
        EXPECT_EQ(missingFrames(c.frames), std::vector<std::string>{});
        EXPECT_FALSE(engine::Log::contains("not found"));
    }
}

TEST_F(GameTablesTest, EveryStageRowListsTheCommonAtlases)
{
    struct StageRow {
        int id;
        std::vector<std::string> res;
    };
    std::vector<StageRow> stages;
    TableReader::readRows("Stage.csv", [&](const Row& row) {
        StageRow stage{std::atoi(row["SID"].c_str()), {}};
        // Collects the non-empty cells of Res1 to Res9; a gap between them is skipped and does not
        // end the list.
        for (int n = 1; n <= 9; ++n)
            if (const std::string& id = row[format("Res%d", n)]; !id.empty())
                stage.res.push_back(id);
        stages.push_back(stage);
    });
    // Stops here on a wrong row count; with an empty table the loop below would pass without
    // checking a stage.
    ASSERT_EQ(stages.size(), 26u); // 25 stages and the final comic's row
    const std::vector<std::string> frames = withAll(kHudFrames, sharedDialogFrames());
    for (const StageRow& stage : stages) {
        // The comic's row is counted above but need not bring the HUD and dialog frames.
        if (stage.id > 25)
            continue;
        SCOPED_TRACE(stage.id);
        // Each stage starts from an empty frame cache, so a frame left by the stage before cannot
        // hide one that this row fails to bring.
        loadList(stage.res);
        EXPECT_EQ(missingFrames(frames), std::vector<std::string>{});
    }
}
