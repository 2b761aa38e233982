#pragma once

// Shared by the play tests: a play environment (the run's world) around
// each test, a running scene with a screen layer to build on, and a harness
// made once the screen is up, so what the test builds first counts as the
// screen's own.

#include "tools/playharness/PlayEnvironment.h"
#include "tools/playharness/PlayHarness.h"

#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test {

class PlayTest : public ::testing::Test {
protected:
    void SetUp() override { start(PlaySettings()); }

    void TearDown() override
    {
        m_harness.reset();
        m_environment.reset();
    }

    // Starts afresh with other settings (a wider screen, another host):
    // a new environment with a screen layer in a running scene.
    void start(const PlaySettings& settings)
    {
        startEnvironment(settings);
        scene = engine::Scene::create();
        screen = engine::Layer::create();
        screen->setName("Screen");
        scene->addChild(screen);
        engine::Director::getInstance()->runWithScene(scene);
    }

    // A new environment and nothing on screen yet.
    void startEnvironment(const PlaySettings& settings)
    {
        m_harness.reset();
        m_environment.reset();
        m_environment = std::make_unique<PlayEnvironment>(settings);
        ASSERT_EQ(m_environment->getFault(), "");
    }

    PlayHarness& harness()
    {
        if (!m_harness)
            m_harness = std::make_unique<PlayHarness>();
        return *m_harness;
    }
    PlayEnvironment& environment() { return *m_environment; }

    // A touch-enabled plain widget covering `box` (bottom-left origin) in
    // its parent; its touch events and clicks go to `calls` as
    // "<name> began|moved|ended|canceled|click".
    engine::ui::Widget* makeWidget(engine::Node* parent, const std::string& name, const engine::Rect& box, int z = 0)
    {
        engine::ui::Widget* widget = engine::ui::Widget::create();
        widget->setName(name);
        widget->setAnchorPoint(engine::Vec2::ZERO);
        widget->setContentSize(box.size);
        widget->setPosition(box.origin);
        widget->setTouchEnabled(true);
        widget->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            static const char* names[] = {"began", "moved", "ended", "canceled"};
            calls.push_back(static_cast<engine::Node*>(sender)->getName() + " " + names[static_cast<int>(type)]);
        });
        widget->addClickEventListener([this](engine::Ref* sender) {
            calls.push_back(static_cast<engine::Node*>(sender)->getName() + " click");
        });
        parent->addChild(widget, z);
        return widget;
    }

    // A dialog as the game makes one: a layer at the dialog z-order holding
    // a scene file's root of that name, with a full-screen touch shield
    // (a touch-enabled panel) when asked.
    engine::Node* openDialog(engine::Node* parent, const std::string& rootName, bool shield)
    {
        engine::Layer* dialog = engine::Layer::create();
        engine::Node* root = engine::Node::create();
        root->setName(rootName);
        root->setContentSize(engine::Size(1136, 640));
        dialog->addChild(root);
        if (shield)
            makeWidget(root, "ShieldPanel", engine::Rect(0, 0, 1136, 640));
        parent->addChild(dialog, 2147482647);
        return root;
    }

    engine::Scene* scene = nullptr;
    engine::Layer* screen = nullptr;
    std::vector<std::string> calls;

private:
    std::unique_ptr<PlayEnvironment> m_environment;
    std::unique_ptr<PlayHarness> m_harness;
};

} // namespace test
