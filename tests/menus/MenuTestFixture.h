#pragma once

// For tests of the screens: the game's packed resources on the search paths,
// behind the few fixtures of tests/menus/assets (which win where a name is
// in both), and every manager the screens use started afresh.

#include "foundation/DataMgr.h"
#include "foundation/SoundMgr.h"
#include "foundation/StageData.h"
#include "foundation/TextMgr.h"
#include "foundation/TexturesMgr.h"
#include "stage/StageMgr.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Texture2D.h"

#include "tests/foundation/FoundationTestFixture.h"

#include <string>
#include <vector>

namespace test {

class MenuTest : public FoundationTest {
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        resetManagers();
        std::vector<std::string> paths = ResourcePaths::searchPaths(testResourceDir("menus"));
        for (const std::string& path : ResourcePaths::searchPaths(gameResourceDir()))
            paths.push_back(path);
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        StageMgr::getInstance()->reset();
        engine::Log::clear();
    }

    void TearDown() override
    {
        resetManagers();
        FoundationTest::TearDown();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    static engine::Scene* runningScene() { return director()->getRunningScene(); }

    // The layer of type T that is the first child of the running scene, or null.
    template <typename T>
    static T* runningLayer()
    {
        engine::Scene* scene = runningScene();
        if (scene == nullptr || scene->getChildrenCount() == 0)
            return nullptr;
        return dynamic_cast<T*>(scene->getChildren().at(0));
    }

    // A tap in the middle of the screen, delivered over the next two frames.
    static void tapScreen()
    {
        engine::InputInjector::tap(engine::Vec2(568, 320));
        director()->tick();
        director()->tick();
    }

    // Ticks until the running scene is no longer `scene` or `maxSeconds`
    // pass; the simulated seconds that took.
    static double secondsUntilReplaced(engine::Scene* scene, double maxSeconds)
    {
        const double start = director()->getElapsedSeconds();
        while (runningScene() == scene && director()->getElapsedSeconds() - start < maxSeconds)
            director()->tick();
        return director()->getElapsedSeconds() - start;
    }

private:
    static void resetManagers()
    {
        TexturesMgr::reset();
        TextMgr::reset();
        SoundMgr::reset();
        DataMgr::reset();
        StageData::reset();
        engine::AudioEngine::reset();
        engine::UserDefault::getInstance()->reset();
        engine::Device::reset();
        engine::Texture2D::resetDefaults();
    }
};

} // namespace test
