#pragma once

// Shared by the offer dialogs' tests (header only): the services fixture on
// the game's packed resources, with the atlases of the main menu and the
// stage map loaded, a running scene and a "screen" layer below the dialogs
// that counts the back keys and touches reaching it.

#include "foundation/DataMgr.h"
#include "foundation/SoundMgr.h"
#include "foundation/TextMgr.h"
#include "foundation/UIHelper.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Widget.h"

#include "tests/services/ServicesTestFixture.h"

#include <string>
#include <vector>

namespace test {

class OffersTest : public ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        useResources(gameResourceDir());
        resetGameManagers();
        engine::AudioEngine::reset();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("other_ui.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("chapter1_1.plist");

        engine::Scene* scene = engine::Scene::create();
        m_screen = engine::Layer::create();
        scene->addChild(m_screen);
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
            if (key == engine::KeyCode::KEY_BACK)
                ++m_backKeysBelow;
        };
        dispatcher->addEventListenerWithSceneGraphPriority(keys, m_screen);
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++m_touchesBelow;
            return true;
        };
        dispatcher->addEventListenerWithSceneGraphPriority(touches, m_screen);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->tick();
    }

    void TearDown() override
    {
        resetGameManagers();
        ServicesTest::TearDown();
    }

    static void resetGameManagers()
    {
        TextMgr::reset();
        SoundMgr::reset();
        DataMgr::reset();
    }

    // The layer the dialogs open over, as a menu or the stage map would be.
    engine::Layer* screen() const { return m_screen; }
    int backKeysBelow() const { return m_backKeysBelow; }
    int touchesBelow() const { return m_touchesBelow; }

    // Lets opening animations end and sound intervals pass.
    static void settle() { engine::Director::getInstance()->runFor(0.5); }

    // Taps the middle of the node of that name below `root`, then lets the
    // frame end.
    static void tapNode(engine::Node* root, const std::string& name)
    {
        engine::Node* node = UIHelper::getChild(root, name);
        ASSERT_NE(node, nullptr) << name;
        const engine::Size size = node->getContentSize();
        tapAt(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }

    // A tap at a design point (the view is 1136 x 640 frame pixels, y down).
    static void tapAt(const engine::Vec2& designPoint)
    {
        engine::InputInjector::tap(engine::Vec2(designPoint.x, 640 - designPoint.y));
        engine::Director::getInstance()->tick();
    }

    static void pressBack()
    {
        engine::InputInjector::pressBack();
        engine::Director::getInstance()->tick();
    }

    // How often the sound was started.
    static int timesPlayed(const std::string& file)
    {
        int count = 0;
        for (const engine::AudioEngine::Call& call : engine::AudioEngine::getCalls())
            if (call.operation == engine::AudioEngine::Operation::PLAY && call.file == file)
                ++count;
        return count;
    }

    // The links the host was asked to open, oldest first.
    std::vector<std::string> openedLinks() const
    {
        std::vector<std::string> links;
        for (const auto& call : callsTo("com/framework/common/Common", "openUrl"))
            links.push_back(call.args.at(0).asString());
        return links;
    }

    void setRemoteConfig(const std::string& json)
    {
        hostAnswers().answers.onlineParams[UmengConfigMgr::CONFIG_KEY] = json;
        UmengConfigMgr::destroyInstance();
    }

    // The only child of the screen of that type, or null.
    template <typename T>
    T* openDialog() const
    {
        T* found = nullptr;
        for (engine::Node* child : m_screen->getChildren()) {
            if (auto* dialog = dynamic_cast<T*>(child)) {
                EXPECT_EQ(found, nullptr) << "two dialogs open";
                found = dialog;
            }
        }
        return found;
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

private:
    engine::Layer* m_screen = nullptr;
    int m_backKeysBelow = 0;
    int m_touchesBelow = 0;
};

} // namespace test
