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

#include "foundation/UIHelper.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/SpriteFrameCache.h"

#include "tests/services/ServicesTestFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

// Counts the posts of one notification while it lives.
class NotificationCounter : public engine::Ref {
public:
    explicit NotificationCounter(const std::string& name)
    {
        engine::NotificationCenter::getInstance()->addObserver(this, [this](engine::Ref*) { ++count; }, name);
    }
    ~NotificationCounter() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

    int count = 0;
};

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

    // Puts the wall clock on a whole second, so the whole seconds of the
    // cool-down do not move within the next frames.
    static void setWholeSecond() { engine::Clock::setWallSeconds(engine::Clock::nowSeconds() + 1); }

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

    // A tap in the middle of `node` as it is shown now.
    static void tapNode(engine::Node* node)
    {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        tapAt(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }

    // A tap at a point of the design area (world space).
    static void tapAt(const engine::Vec2& worldPoint)
    {
        engine::InputInjector::tap(director()->getOpenGLView()->designToFrame(worldPoint));
    }

    // The node of that name below `root`; fails the test when there is none.
    template <typename T = engine::Node>
    static T* nodeIn(engine::Node* root, const std::string& name)
    {
        T* node = dynamic_cast<T*>(UIHelper::getChild(root, name));
        EXPECT_NE(node, nullptr) << name;
        return node;
    }

    // Whether the sprite shows the sprite frame of that name.
    static bool showsFrame(const engine::Sprite* sprite, const std::string& frameName)
    {
        const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        return sprite != nullptr && frame != nullptr && sprite->getTexture() == frame->getTexture() &&
               sprite->getTextureRect() == frame->getRect();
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
