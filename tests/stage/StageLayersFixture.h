#pragma once

// Shared by the tests of the HUD and the layers over a stage (hint picture,
// pause, failure, success): the test stage with the game's packed resources
// searched after the test's own (the layers' scene files, the game_ui atlas
// their buttons are drawn from, the loading layout and the comics), and taps
// on widgets by name.

#include "tests/stage/TestStageFixture.h"

#include "foundation/ResourcePaths.h"
#include "foundation/UIHelper.h"
#include "services/ChannelMgr.h"
#include "services/UmengConfigMgr.h"
#include "stage/GameUI.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

class StageLayersTest : public TestStageTest {
protected:
    // Rows of the fixture's achievement table: the test stage's entry, the
    // first failure over all stages and the test stage's clearing.
    static constexpr const char* ENTRY_ACHIEVEMENT = "test_stage_entry";
    static constexpr const char* FIRST_DEATH_ACHIEVEMENT = "test_first_death";
    static constexpr const char* STAGE_CLEAR_ACHIEVEMENT = "test_stage_clear";

    void SetUp() override
    {
        TestStageTest::SetUp();
        // The entry's announcement would lie over every layer under test.
        DataMgr::getInstance()->getAchievement(ENTRY_ACHIEVEMENT);
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        const std::vector<std::string> game = ResourcePaths::searchPaths(gameResourceDir());
        paths.insert(paths.end(), game.begin(), game.end());
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game_ui.plist"));
        ChannelMgr::destroyInstance();
        UmengConfigMgr::destroyInstance();
        // Calls still go to the registry the stage fixture reads.
        m_answers = host::RecordingHost::install();
    }

    void TearDown() override
    {
        ChannelMgr::destroyInstance();
        UmengConfigMgr::destroyInstance();
        TestStageTest::TearDown();
    }

    // The remote switch of the social features (shares) for the current
    // channel of the game's channel table.
    void setSocialSwitch(bool on)
    {
        m_answers->answers.onlineParams["CFG_GOOGLE_PLAY"] =
            on ? R"({"ad_enable":"1","version_code":"1"})" : R"({"ad_enable":"0","version_code":"1"})";
    }

    // The test stage under another id, entered in a scene of its own.
    TestStage* enterStageAs(int stageId)
    {
        StageCfg cfg = TestStage::cfg();
        cfg.SID = stageId;
        TestStage* stage = TestStage::create(cfg);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(stage);
        const bool replacing = director()->getRunningScene() != nullptr;
        director()->runWithScene(scene);
        if (replacing)
            director()->tick();
        return stage;
    }

    static GameUI* hudOf(Stage* stage)
    {
        if (stage == nullptr)
            return nullptr;
        for (engine::Node* child : stage->getChildren())
            if (auto* hud = dynamic_cast<GameUI*>(child))
                return hud;
        return nullptr;
    }

    // The first child of `parent` of type T, or null.
    template <typename T>
    static T* childOf(engine::Node* parent)
    {
        if (parent == nullptr)
            return nullptr;
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        return nullptr;
    }

    // The layer of type T that the running scene holds, or null.
    template <typename T>
    static T* runningLayer()
    {
        return childOf<T>(director()->getRunningScene());
    }

    static engine::ui::Widget* widget(engine::Node* root, const std::string& name)
    {
        return dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(root, name));
    }

    // The widget's centre on the screen.
    static engine::Vec2 centreOf(engine::Node* node)
    {
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }

    // A finger on the named widget, lifted after the next frame.
    static void tapWidget(engine::Node* root, const std::string& name)
    {
        engine::ui::Widget* target = widget(root, name);
        ASSERT_NE(target, nullptr) << name;
        tap(centreOf(target));
        director()->tick();
    }

    static void pressBack()
    {
        engine::InputInjector::pressBack();
        director()->tick();
    }

    static std::vector<std::string> playedFiles()
    {
        std::vector<std::string> files;
        for (const auto& call : engine::AudioEngine::getCalls())
            if (call.operation == engine::AudioEngine::Operation::PLAY)
                files.push_back(call.file);
        return files;
    }

    static size_t timesPlayed(const std::string& file)
    {
        const std::vector<std::string> files = playedFiles();
        return static_cast<size_t>(std::count(files.begin(), files.end(), file));
    }

private:
    std::shared_ptr<host::RecordingHost> m_answers;
};

} // namespace test
