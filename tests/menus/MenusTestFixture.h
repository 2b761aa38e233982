#pragma once

// Shared by the menus tests (header only): the services fixture (a recording
// host, the library's native entries, a resource folder of the test's own)
// with the game's packed resources searched after the test's own folder, so
// a test may put a table of its own in front of the game's. The player data,
// the raffle manager, texts and sounds start afresh; a scene runs.

#include "foundation/DataMgr.h"
#include "foundation/SoundMgr.h"
#include "foundation/StageData.h"
#include "foundation/TextMgr.h"
#include "menus/RaffleUIMgr.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/SpriteFrameCache.h"

#include "tests/services/ServicesTestFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

class MenusTest : public ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        resetMenuSingletons();
        std::vector<std::string> paths = ResourcePaths::searchPaths(writableDir() + "resources");
        const std::vector<std::string> game = ResourcePaths::searchPaths(gameResourceDir());
        paths.insert(paths.end(), game.begin(), game.end());
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        m_scene = engine::Scene::create();
        director()->runWithScene(m_scene);
        director()->tick();
        engine::AudioEngine::clearCalls();
        engine::Log::clear();
    }

    void TearDown() override
    {
        resetMenuSingletons();
        ServicesTest::TearDown();
    }

    static void resetMenuSingletons()
    {
        RaffleUIMgr::destroyInstance();
        DataMgr::reset();
        StageData::reset();
        TextMgr::reset();
        SoundMgr::reset();
        engine::AudioEngine::reset();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    engine::Scene* scene() const { return m_scene; }

    // Every host network, the host's own choice included, has a video or none.
    void setVideoReady(bool ready)
    {
        hostAnswers().answers.videoReady = {{"", ready}, {"Unity", ready}, {"Vungle", ready}};
    }

    // The last raffle prize was taken `secondsAgo` before now.
    static void setLastPrize(double secondsAgo)
    {
        engine::UserDefault::getInstance()->setDoubleForKey(
            RaffleUIMgr::KEY_LAST_RAFFLE_TIME, static_cast<double>(engine::Clock::nowSeconds()) - secondsAgo);
    }

    // The atlas the dialogs' frames come from on the stage map.
    static void loadMapAtlas() { engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("chapter1_1.plist"); }

    // The files the audio engine was asked to play since the last clear.
    static std::vector<std::string> playedFiles()
    {
        std::vector<std::string> files;
        for (const auto& call : engine::AudioEngine::getCalls())
            if (call.operation == engine::AudioEngine::Operation::PLAY)
                files.push_back(call.file);
        return files;
    }

    static size_t countOf(const std::vector<std::string>& files, const std::string& file)
    {
        return static_cast<size_t>(std::count(files.begin(), files.end(), file));
    }

    static size_t countCalls(engine::AudioEngine::Operation operation)
    {
        size_t count = 0;
        for (const auto& call : engine::AudioEngine::getCalls())
            if (call.operation == operation)
                ++count;
        return count;
    }

private:
    engine::Scene* m_scene = nullptr;
};

} // namespace test
