#pragma once

#include "EngineTestFixture.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

#include <string>
#include <vector>

// A running scene and a call log: touch listeners added through `listen`
// write "<name> <phase>" lines, so a test reads the order in which the
// dispatcher called them.
class EventTest : public EngineTest {
protected:
    enum class Claim { INSIDE, ALWAYS, NEVER };

    void SetUp() override {
        EngineTest::SetUp();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
    }

    engine::EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    // A plain node covering `box` (bottom-left origin) in its parent.
    static engine::Node* makeBox(engine::Node* parent, const std::string& name, const engine::Rect& box,
                                 int z = 0) {
        engine::Node* node = engine::Node::create();
        node->setName(name);
        node->setContentSize(box.size);
        node->setPosition(box.origin);
        parent->addChild(node, z);
        return node;
    }

    // A listener on `node` that claims touches by `claim` (INSIDE: within the
    // node's content box) and logs every call under the node's name.
    engine::EventListenerTouchOneByOne* listen(engine::Node* node, bool swallow, Claim claim = Claim::INSIDE) {
        auto* listener = makeListener(node->getName(), swallow, claim, node);
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    engine::EventListenerTouchOneByOne* listenFixed(int priority, const std::string& name, bool swallow,
                                                    Claim claim) {
        auto* listener = makeListener(name, swallow, claim, nullptr);
        dispatcher()->addEventListenerWithFixedPriority(listener, priority);
        return listener;
    }

    // Touches at a point given in design units.
    engine::Vec2 frame(float x, float y) { return director()->getOpenGLView()->designToFrame(engine::Vec2(x, y)); }
    void tap(float x, float y) { engine::InputInjector::tap(frame(x, y)); }
    void down(float x, float y) { engine::InputInjector::touchDown(frame(x, y)); }
    void move(float x, float y) { engine::InputInjector::touchMove(frame(x, y)); }
    void up(float x, float y) { engine::InputInjector::touchUp(frame(x, y)); }

    // Returns the log so far and starts a new one.
    std::vector<std::string> takeCalls() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> calls;

private:
    engine::EventListenerTouchOneByOne* makeListener(const std::string& name, bool swallow, Claim claim,
                                                     engine::Node* node) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, name, claim, node](engine::Touch* touch, engine::Event*) {
            calls.push_back(name + " began");
            if (claim != Claim::INSIDE) return claim == Claim::ALWAYS;
            engine::Vec2 local = node->convertToNodeSpace(touch->getLocation());
            const engine::Size& size = node->getContentSize();
            return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
        };
        listener->onTouchMoved = [this, name](engine::Touch*, engine::Event*) { calls.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](engine::Touch*, engine::Event*) { calls.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](engine::Touch*, engine::Event*) {
            calls.push_back(name + " cancelled");
        };
        return listener;
    }
};
