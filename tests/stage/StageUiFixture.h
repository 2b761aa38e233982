#pragma once

// Shared by the tests of the in-stage pieces and the stage itself: the stage
// fixture's clean start plus the test atlas of the in-stage pictures
// (assets/scenes/ui/stage_ui.frames), a running scene, screens of other
// shapes, and touches given in design units.

#include "tests/stage/StageTestFixture.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"

#include <string>

namespace test {

class StageUiTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("stage_ui.plist"));
        engine::InputInjector::reset();
        engine::Log::clear();
    }

    void TearDown() override
    {
        engine::InputInjector::reset();
        StageTest::TearDown();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // A new running scene; the scene is returned so tests add to it.
    static engine::Scene* runScene()
    {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        return scene;
    }

    // The screen as a device of that many pixels shows it: the design keeps
    // 640 points of height and the width follows the aspect.
    static void useScreen(float widthPixels, float heightPixels)
    {
        engine::GLView* view = director()->getOpenGLView();
        view->setFrameSize(widthPixels, heightPixels);
        view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FIXED_HEIGHT);
    }

    static engine::Vec2 framePoint(const engine::Vec2& designPoint)
    {
        return director()->getOpenGLView()->designToFrame(designPoint);
    }
    // Down now, up after the next frame, as a finger taps.
    static void tap(const engine::Vec2& designPoint) { engine::InputInjector::tap(framePoint(designPoint)); }
    static void touchDown(const engine::Vec2& designPoint) { engine::InputInjector::touchDown(framePoint(designPoint)); }
    static void touchUp(const engine::Vec2& designPoint) { engine::InputInjector::touchUp(framePoint(designPoint)); }

    // A listener called after every scene-graph listener, counting the
    // touches that reach it: what lies beneath everything on screen.
    int* countTouchesBeneath()
    {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++m_touchesBeneath;
            return true;
        };
        director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
        return &m_touchesBeneath;
    }

    // Counts the posts of a notification from now on.
    int* countPosts(const std::string& name)
    {
        int* counter = &m_posts[name];
        engine::NotificationCenter::getInstance()->addObserver(
            &m_observer, [counter](engine::Ref*) { ++*counter; }, name);
        return counter;
    }

private:
    class Observer : public engine::Ref {};

    int m_touchesBeneath = 0;
    std::map<std::string, int> m_posts;
    Observer m_observer;
};

} // namespace test
