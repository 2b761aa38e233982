#pragma once

// For tests of screens and dialogs: the managers afresh (ManagerTest), the
// test's own resource folder first on the search paths and the game's packed
// resources after it (so a test's table wins over the game's), the save
// documents afresh, and a running scene.

#include "foundation/DataMgr.h"
#include "foundation/ResourcePaths.h"
#include "foundation/StageData.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"

#include "tests/foundation/ManagerTestFixture.h"

#include <string>
#include <vector>

namespace test {

class UITest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        DataMgr::reset();
        StageData::reset();
        std::vector<std::string> paths = ResourcePaths::searchPaths(resourceRoot());
        for (const std::string& path : ResourcePaths::searchPaths(gameResourceDir()))
            paths.push_back(path);
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
    }

    void TearDown() override
    {
        DataMgr::reset();
        StageData::reset();
        ManagerTest::TearDown();
    }

    engine::Scene* scene() const { return m_scene; }
    static void tick(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::getInstance()->tick();
    }
    // The atlas of the dialogs shared by the menu, the stages and the map.
    static void loadSharedAtlas() { engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("other_ui.plist"); }

    // How often the audio engine was asked to play `file`.
    static size_t playsOf(const std::string& file)
    {
        size_t count = 0;
        for (const auto& call : engine::AudioEngine::getCalls())
            if (call.operation == engine::AudioEngine::Operation::PLAY && call.file == file)
                ++count;
        return count;
    }

private:
    engine::Scene* m_scene = nullptr;
};

} // namespace test
