/*
 * Checks who hears a touch and in which order. Each test builds boxes in a scene, hangs listeners
 * on them or gives listeners a fixed priority, injects touches and compares the recorded calls. A
 * touch is first offered as "began"; only listeners that claim it hear its later phases, and a
 * claimant that swallows it hides it from the listeners after it. The expected order is negative
 * fixed priorities, then nodes from the one drawn last to the one drawn first, then positive fixed
 * priorities.
 */
#include "EventTestFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/TransitionFade.h"

#include <algorithm>
#include <functional>
#include <set>

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

class TouchDispatchTest : public EventTest {};

// A node that reports its destruction.
class WatchedNode : public Node {
public:
    // The flag is written by the destructor, so it must outlive the node. The caller holds no
    // reference: after the frame, the node lives only as long as its parent or a retain keeps it.
    static WatchedNode* create(bool* destroyed) {
        auto* node = new WatchedNode(destroyed);
        node->init();
        node->autorelease();
        return node;
    }
    ~WatchedNode() override { *m_destroyed = true; }

private:
    // Private, so that a node comes out of create, initialised and in the pool.
    explicit WatchedNode(bool* destroyed) : m_destroyed(destroyed) {}
    bool* m_destroyed;
};

TEST_F(TouchDispatchTest, BeganGoesInDrawOrderTopFirstBetweenNegativeAndPositiveFixedPriorities) {
    const Rect all(0, 0, 1136, 640);
    // All boxes cover the whole view and no listener claims, so neither position nor swallowing
    // can shorten the list: each listener must show up once.
    Node* a = makeBox(scene, "A", all);
    Node* below = makeBox(a, "A.below", all, -1);  // drawn before its parent
    Node* first = makeBox(a, "A.first", all);
    Node* second = makeBox(a, "A.second", all);
    Node* b = makeBox(scene, "B", all);
    Node* back = makeBox(scene, "back", all, -5);
    // Added out of draw order on purpose: the order comes from the tree.
    for (Node* node : {back, first, b, a, below, second}) listen(node, false, Claim::NEVER);
    // Registered out of order too. Among fixed listeners the lower number goes first, and the two
    // at -128 keep the order in which they were added.
    listenFixed(5, "fixed+5", false, Claim::NEVER);
    listenFixed(-128, "fixed-128", false, Claim::NEVER);
    listenFixed(1, "fixed+1", false, Claim::NEVER);
    listenFixed(-200, "fixed-200", false, Claim::NEVER);
    listenFixed(-128, "fixed-128.later", false, Claim::NEVER);

    tap(10, 10);
    EXPECT_EQ(takeCalls(), (Calls{"fixed-200 began", "fixed-128 began", "fixed-128.later began", "B began",
                                  "A.second began", "A.first began", "A began", "A.below began", "back began",
                                  "fixed+1 began", "fixed+5 began"}));

    // Reordering a sibling changes the order at once.
    a->setLocalZOrder(10);
    tap(10, 10);
    Calls sceneOrder;
    // Fixed listeners are left out by their name prefix, since a change in the tree does not
    // concern them.
    for (const std::string& call : takeCalls())
        if (call.rfind("fixed", 0) != 0) sceneOrder.push_back(call);
    // A's whole subtree moves with it. A.below keeps its z-order of -1, yet now comes before B,
    // because a z-order counts only among siblings.
    EXPECT_EQ(sceneOrder, (Calls{"A.second began", "A.first began", "A began", "A.below began", "B began",
                                 "back began"}));
}

// The order worked out afresh from the tree, as a touch must find it: fixed
// priorities below 0, the nodes with listeners from the one drawn last,
// fixed priorities above 0.
Calls freshOrder(const Node* root, const std::vector<std::pair<int, std::string>>& fixed,
                 const std::set<const Node*>& heard) {
    Calls drawn;
    // Draws as the scene does: children with a negative z-order, then the node, then the other
    // children. It is a std::function because the lambda calls itself.
    std::function<void(const Node*)> walk = [&](const Node* node) {
        const auto& children = node->getChildren();
        size_t i = 0;
        // Stops at the first child that is not negative, so it relies on the children being sorted
        // by z-order.
        for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) walk(children.at(i));
        // Nodes without a listener are walked through for their children but leave no entry.
        if (heard.count(node)) drawn.push_back(node->getName() + " began");
        for (; i < children.size(); ++i) walk(children.at(i));
    };
    walk(root);
    std::vector<std::pair<int, std::string>> byPriority = fixed;
    // Stable, so that equal priorities stay in the order they were registered in.
    std::stable_sort(byPriority.begin(), byPriority.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Calls order;
    // An entry with priority 0 would appear in neither loop; the dispatcher takes no such listener
    // either.
    for (const auto& [priority, name] : byPriority)
        if (priority < 0) order.push_back(name + " began");
    // Reversed, because the node drawn last lies on top and hears the touch first.
    order.insert(order.end(), drawn.rbegin(), drawn.rend());
    for (const auto& [priority, name] : byPriority)
        if (priority > 0) order.push_back(name + " began");
    return order;
}

TEST_F(TouchDispatchTest, TheOrderKeptBetweenTouchesFollowsEveryChangeOfTheTreeAndTheListeners) {
    const Rect all(0, 0, 1136, 640);
    std::set<const Node*> heard;
    std::vector<std::pair<int, std::string>> fixed;
    std::vector<EventListener*> listeners;
    // Adds a box with a listener and notes it in the model as well. The two must change together,
    // or the expected order no longer describes the scene.
    const auto heardBox = [&](Node* parent, const std::string& name, int z) {
        Node* node = makeBox(parent, name, all, z);
        listeners.push_back(listen(node, false, Claim::NEVER));
        heard.insert(node);
        return node;
    };
    // Later steps pick listeners by index, so the order of these calls matters: hud is 0, room 1,
    // hero 2, door 3 and floor 4.
    Node* hud = heardBox(scene, "hud", 5);
    Node* room = heardBox(scene, "room", 0);
    Node* hero = heardBox(room, "hero", 1);
    heardBox(room, "door", 0);
    Node* floor = heardBox(room, "floor", -1);
    fixed.emplace_back(-10, "keys");
    listenFixed(-10, "keys", false, Claim::NEVER);

    // The steps build on each other: each one works on the tree that the steps before it have
    // left, so their order cannot be changed freely.
    struct Change {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"nothing", [] {}},
        {"a child added on top", [&] { heardBox(hero, "hat", 0); }},
        {"a child added below its parent", [&] { heardBox(hud, "shadow", -2); }},
        {"a z-order raised", [&] { room->setLocalZOrder(9); }},
        {"a z-order made negative", [&] { hero->setLocalZOrder(-3); }},
        {"a sibling reordered", [&] { room->reorderChild(floor, 4); }},
        {"a node removed",
         [&] {
             heard.erase(hud);
             hud->removeFromParent();
         }},
        {"a node moved to another parent",
         [&] {
             // This reference keeps the floor alive between its two parents. It stays in the
             // model, since its listener is expected to survive the move.
             floor->retain();
             floor->removeFromParent();
             scene->addChild(floor, 20);
             floor->release();
         }},
        {"a listener removed",
         [&] {
             // The hero stays in the tree and goes on being drawn; only its listener goes.
             heard.erase(hero);
             dispatcher()->removeEventListener(listeners[2]);
         }},
        {"a listener added to a node already there",
         [&] {
             heard.insert(hero);
             // The new listener is registered last of all but must be heard at the hero's place in
             // the tree.
             listeners.push_back(listen(hero, false, Claim::NEVER));
         }},
        {"fixed listeners added",
         [&] {
             fixed.emplace_back(3, "late");
             listenFixed(3, "late", false, Claim::NEVER);
             // Added last but with the lowest number, so it must go ahead of "keys" at -10.
             fixed.emplace_back(-20, "first");
             listenFixed(-20, "first", false, Claim::NEVER);
         }},
        {"another running scene",
         [&] {
             Scene* next = Scene::create();
             heardBox(next, "menu", 0);
             director()->replaceScene(next);
             // Replacing a scene takes effect at the end of a frame, so one must pass before the
             // tap. Fixed listeners belong to no scene and carry over: the order is then first,
             // keys, menu, late.
             director()->tick();
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        // One tap after each change, so an order remembered from the tap before and not refreshed
        // would show as a mismatch in that very step.
        tap(10, 10);
        EXPECT_EQ(takeCalls(), freshOrder(director()->getRunningScene(), fixed, heard));
    }
}

TEST_F(TouchDispatchTest, DialogOverASwallowingStageTakesTheTouchUntilItRemovesItself) {
    Node* stage = makeBox(scene, "stage", Rect(0, 0, 1136, 640));
    listen(stage, true, Claim::ALWAYS);
    bool dialogDestroyed = false;
    WatchedNode* dialog = WatchedNode::create(&dialogDestroyed);
    dialog->setName("dialog");
    dialog->setContentSize(Size(400, 300));
    dialog->setPosition(368, 170);
    scene->addChild(dialog, 100);
    EventListenerTouchOneByOne* cover = listen(dialog, true, Claim::ALWAYS);
    bool aliveInHandler = false;
    // Replaces the handler that listen installed, so it has to log its own call.
    cover->onTouchEnded = [&](Touch*, Event*) {
        calls.push_back("dialog ended");
        dialog->removeFromParent();
        // Checked after the removal, while the handler is still running: the node must be alive
        // and readable.
        aliveInHandler = !dialogDestroyed && dialog->getName() == "dialog";
    };

    // A modal cover swallows even outside its box; the stage hears nothing.
    down(20, 20);
    // The dialog spans x 368 to 768 and y 170 to 470, so these points lie outside it; it hears
    // them because it claims every touch.
    move(30, 30);
    EXPECT_EQ(takeCalls(), (Calls{"dialog began", "dialog moved"}));
    up(30, 30);
    EXPECT_EQ(takeCalls(), (Calls{"dialog ended"}));
    EXPECT_TRUE(aliveInHandler);
    EXPECT_FALSE(dialogDestroyed);
    // Ending the frame drops the last reference, which is what finally deletes the dialog.
    director()->tick();
    EXPECT_TRUE(dialogDestroyed);

    // This point was inside the dialog. With the dialog gone, its listener no longer stands in the
    // stage's way.
    tap(500, 300);
    EXPECT_EQ(takeCalls(), (Calls{"stage began", "stage ended"}));
}

TEST_F(TouchDispatchTest, NodeOfTheCallbackOutlivesTheRunEndingInsideIt) {
    // An exit button that ends the run: the scene and the button are
    // released at once, but the button lives until the frame is over.
    bool destroyed = false;
    WatchedNode* button = WatchedNode::create(&destroyed);
    button->setName("exit");
    button->setContentSize(Size(100, 100));
    scene->addChild(button);
    EventListenerTouchOneByOne* listener = listen(button, true, Claim::ALWAYS);
    bool aliveAfterEnd = false;
    listener->onTouchEnded = [&](Touch*, Event*) {
        // Releases the running scene, and the button with it, in the middle of the button's own
        // callback.
        director()->end();
        aliveAfterEnd = !destroyed && button->getName() == "exit";
    };
    tap(10, 10);
    EXPECT_TRUE(aliveAfterEnd);
    // Draining the pool by hand stands in for the end of the frame.
    AutoreleasePool::current().drain();
    EXPECT_TRUE(destroyed);
}

TEST_F(TouchDispatchTest, ButtonsOfALayerHearTheTouchBeforeTheLayerItself) {
    Layer* layer = Layer::create();
    layer->setName("layer");
    scene->addChild(layer);
    // Registered before its buttons and claiming every touch, yet heard after them, as children
    // with a z-order of 0 or more are drawn over their parent.
    listen(layer, true, Claim::ALWAYS);
    Node* ok = makeBox(layer, "ok", Rect(100, 100, 200, 80));
    // Unlike the layer, a button claims only touches inside its box. It swallows just what it
    // claims, so a miss passes on to the next listener.
    listen(ok, true);
    Node* cancel = makeBox(layer, "cancel", Rect(400, 100, 200, 80));
    listen(cancel, true);

    // Cancel is drawn last and so is asked first each time. At x 450 it claims and ok is not
    // asked; at x 350, between the buttons, both decline and the layer takes the touch.
    struct Case {
        Vec2 at;
        Calls expected;
    } cases[] = {
        {{150, 120}, {"cancel began", "ok began", "ok ended"}},
        {{300, 180}, {"cancel began", "ok began", "ok ended"}},  // the corner is inside
        {{450, 150}, {"cancel began", "cancel ended"}},
        {{350, 150}, {"cancel began", "ok began", "layer began", "layer ended"}},
    };
    for (const Case& c : cases) {
        tap(c.at.x, c.at.y);
        EXPECT_EQ(takeCalls(), c.expected) << c.at.x << "," << c.at.y;
    }
}

TEST_F(TouchDispatchTest, OnlyClaimantsHearTheRestAndSwallowingHidesTheTouchFromLaterListeners) {
    Node* bottom = makeBox(scene, "bottom", Rect(0, 0, 1136, 640));
    Node* middle = makeBox(scene, "middle", Rect(0, 0, 1136, 640));
    Node* top = makeBox(scene, "top", Rect(0, 0, 1136, 640));
    listen(bottom, false, Claim::ALWAYS);
    EventListenerTouchOneByOne* middleListener = listen(middle, false, Claim::NEVER);
    listen(top, false, Claim::ALWAYS);

    down(10, 10);
    move(20, 20);
    up(20, 20);
    // The middle listener hears "began" like the others but, having declined, none of the later
    // phases.
    EXPECT_EQ(takeCalls(), (Calls{"top began", "middle began", "bottom began", "top moved", "bottom moved",
                                  "top ended", "bottom ended"}));

    // A swallowing claimant in the middle hides the touch from the bottom,
    // in every phase.
    middleListener->setSwallowTouches(true);
    // Swallowing takes effect only together with a claim, so the callback must now return true.
    middleListener->onTouchBegan = [this](Touch*, Event*) {
        calls.push_back("middle began");
        return true;
    };
    down(10, 10);
    move(20, 20);
    up(20, 20);
    EXPECT_EQ(takeCalls(), (Calls{"top began", "middle began", "top moved", "middle moved", "top ended",
                                  "middle ended"}));

    // A second touch going down with the same id cancels the first one.
    down(10, 10);
    down(10, 10);
    // Only the two claimants hear the cancel, and both hear it before the new touch begins. The
    // bottom listener had no claim to cancel.
    EXPECT_EQ(takeCalls(), (Calls{"top began", "middle began", "top cancelled", "middle cancelled", "top began",
                                  "middle began"}));
}

TEST_F(TouchDispatchTest, StopPropagationEndsTheDispatchInAnyPhase) {
    Node* bottom = makeBox(scene, "bottom", Rect(0, 0, 1136, 640));
    Node* top = makeBox(scene, "top", Rect(0, 0, 1136, 640));
    listen(bottom, false, Claim::ALWAYS);
    EventListenerTouchOneByOne* topListener = listen(top, false, Claim::NEVER);
    // Comes after all nodes, so it shows whether a stop in the scene also reaches the fixed
    // listeners behind it.
    listenFixed(1, "after", false, Claim::ALWAYS);

    // Not claiming but stopping: nobody after it hears began.
    topListener->onTouchBegan = [this](Touch*, Event* event) {
        calls.push_back("top began");
        // Stopping needs no claim: returning false alone would let the touch go on to the bottom.
        event->stopPropagation();
        return false;
    };
    tap(10, 10);
    EXPECT_EQ(takeCalls(), (Calls{"top began"}));

    // Claiming, then stopping the end: the other claimants miss it.
    topListener->onTouchBegan = [this](Touch*, Event*) {
        calls.push_back("top began");
        return true;
    };
    topListener->onTouchEnded = [this](Touch*, Event* event) {
        calls.push_back("top ended");
        // The bottom and the fixed listener both hold a claim but do not hear this end.
        event->stopPropagation();
    };
    tap(10, 10);
    EXPECT_EQ(takeCalls(), (Calls{"top began", "bottom began", "after began", "top ended"}));
    // The stopped end still closed every claim: the next touch starts fresh.
    tap(10, 10);
    EXPECT_EQ(takeCalls(), (Calls{"top began", "bottom began", "after began", "top ended"}));
}

TEST_F(TouchDispatchTest, PausedOrDetachedNodesHearNothing) {
    Node* parent = makeBox(scene, "parent", Rect(0, 0, 1136, 640));
    Node* child = makeBox(parent, "child", Rect(0, 0, 1136, 640));
    listen(parent, false, Claim::NEVER);
    listen(child, false, Claim::NEVER);

    // Pausing is per node and does not count: one resume undoes two pauses.
    parent->pause();
    parent->pause();
    tap(10, 10);
    // The parent's pause does not spread to its child, which still hears the touch.
    EXPECT_EQ(takeCalls(), (Calls{"child began"}));
    parent->resume();
    tap(10, 10);
    EXPECT_EQ(takeCalls(), (Calls{"child began", "parent began"}));

    // A listener added to a node outside the scene waits for it to enter.
    Node* later = Node::create();
    later->retain();  // the taps run frames, which drain the pool
    later->setName("later");
    later->setContentSize(Size(1136, 640));
    listen(later, false, Claim::NEVER);
    tap(10, 10);
    EXPECT_EQ(takeCalls(), (Calls{"child began", "parent began"}));
    scene->addChild(later);
    tap(10, 10);
    // Its listener was registered while it was outside the scene, and entering is enough to make
    // it heard. As the sibling added last, it is on top and comes first.
    EXPECT_EQ(takeCalls(), (Calls{"later began", "child began", "parent began"}));

    // Removed without cleanup and kept alive, it is out of the scene.
    later->removeFromParentAndCleanup(false);
    tap(10, 10);
    EXPECT_EQ(takeCalls(), (Calls{"child began", "parent began"}));
    later->release();

    // A node paused while it holds a touch misses that touch's end, and the
    // claim goes with the touch.
    Node* holder = makeBox(scene, "holder", Rect(0, 0, 1136, 640));
    EventListenerTouchOneByOne* holderListener = listen(holder, false, Claim::ALWAYS);
    Touch* held = nullptr;
    // Keeps the touch for the checks below and claims it, so that the holder would normally hear
    // its end.
    holderListener->onTouchBegan = [&](Touch* touch, Event*) {
        calls.push_back("holder began");
        held = touch;
        return true;
    };
    down(10, 10);
    // An assert, because the lines after it use the pointer.
    ASSERT_TRUE(held && holderListener->hasClaimed(held));
    // The touch is asked about after it has ended, so the test holds its own reference until then.
    held->retain();
    holder->pause();
    up(10, 10);
    EXPECT_EQ(takeCalls(), (Calls{"holder began", "child began", "parent began"}));
    // The holder got no "ended" call, yet its claim is gone, so no stale claim is left on the
    // listener.
    EXPECT_FALSE(holderListener->hasClaimed(held));
    held->release();
}

TEST_F(TouchDispatchTest, DisabledListenersDispatcherAndTransitionsDeliverNothing) {
    Node* node = makeBox(scene, "node", Rect(0, 0, 1136, 640));
    EventListenerTouchOneByOne* listener = listen(node, false, Claim::ALWAYS);

    listener->setEnabled(false);
    tap(10, 10);
    EXPECT_TRUE(takeCalls().empty());
    listener->setEnabled(true);

    // Switching off the dispatcher silences all listeners without touching their own enabled
    // flags, so the one below works again at once.
    dispatcher()->setEnabled(false);
    tap(10, 10);
    EXPECT_TRUE(takeCalls().empty());
    dispatcher()->setEnabled(true);

    tap(10, 10);
    EXPECT_EQ(takeCalls(), (Calls{"node began", "node ended"}));

    // While a fade runs, nothing reaches either scene nor fixed listeners.
    listenFixed(-1, "fixed", false, Claim::NEVER);
    Scene* next = Scene::create();
    // This listener sits on a scene that is not running yet; it is heard once the fade is over.
    listen(makeBox(next, "next", Rect(0, 0, 1136, 640)), false, Claim::ALWAYS);
    director()->replaceScene(TransitionFade::create(0.8f, next));
    // The fade starts only after a frame has passed, so without this tick the assert below would
    // fail.
    director()->tick();
    ASSERT_TRUE(director()->isInTransition());
    tap(10, 10);
    EXPECT_TRUE(takeCalls().empty());
    // One second outlasts the 0.8 s fade.
    director()->runFor(1);
    ASSERT_FALSE(director()->isInTransition());
    tap(10, 10);
    // The fixed listener was added during the old scene and still works in the new one; the old
    // node is silent.
    EXPECT_EQ(takeCalls(), (Calls{"fixed began", "next began", "next ended"}));
}

TEST_F(TouchDispatchTest, ListenersRemovedOneOrAllOfANodeAndAddedBack) {
    Node* node = makeBox(scene, "node", Rect(0, 0, 1136, 640));
    EventListenerTouchOneByOne* first = listen(node, false, Claim::NEVER);
    EventListenerTouchOneByOne* second = listenFixed(-1, "fixed", false, Claim::NEVER);
    Node* other = makeBox(scene, "other", Rect(0, 0, 1136, 640));
    listen(other, false, Claim::NEVER);
    // Removing the listener lets go of the dispatcher's hold on it. This reference keeps the
    // object for registering it again further down.
    first->retain();

    dispatcher()->removeEventListener(second);
    EXPECT_FALSE(second->isRegistered());
    tap(10, 10);
    EXPECT_EQ(takeCalls(), (Calls{"other began", "node began"}));

    listen(node, false, Claim::NEVER);
    // Takes both listeners of the node at once, the first and the one just added, but not that of
    // its sibling.
    dispatcher()->removeEventListenersForTarget(node);
    tap(10, 10);
    EXPECT_EQ(takeCalls(), (Calls{"other began"}));

    // The same listener object can be registered again.
    dispatcher()->addEventListenerWithSceneGraphPriority(first, node);
    tap(10, 10);
    EXPECT_EQ(takeCalls(), (Calls{"other began", "node began"}));
    first->release();

    // Removing recursively takes the listeners of descendants too.
    listen(makeBox(node, "child", Rect(0, 0, 10, 10)), false, Claim::NEVER);
    // The target has no listener of its own here; those of node, other and child go because the
    // call descends the tree.
    dispatcher()->removeEventListenersForTarget(scene, true);
    tap(10, 10);
    EXPECT_TRUE(takeCalls().empty());
    // Silence alone could also mean paused listeners; the count shows that none is registered.
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(TouchDispatchTest, ChangesMadeInsideACallbackApplyFromTheNextListenerOrEvent) {
    Node* bottom = makeBox(scene, "bottom", Rect(0, 0, 1136, 640));
    Node* top = makeBox(scene, "top", Rect(0, 0, 1136, 640));
    EventListenerTouchOneByOne* bottomListener = listen(bottom, false, Claim::ALWAYS);
    EventListenerTouchOneByOne* topListener = listen(top, false, Claim::ALWAYS);

    // Top removes itself and the bottom one and adds a fresh listener.
    topListener->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("top began");
        dispatcher()->removeEventListener(topListener);
        // The bottom listener has not had its turn yet, so it misses even the touch in progress.
        dispatcher()->removeEventListener(bottomListener);
        // Priority -1 belongs before the scene's nodes, a place this dispatch has already passed,
        // so it is first heard with the next touch.
        listenFixed(-1, "added", false, Claim::NEVER);
        // Claims the touch, but the listener is no longer registered when the touch ends, so no
        // "ended" follows.
        return true;
    };
    down(10, 10);
    up(10, 10);
    EXPECT_EQ(takeCalls(), (Calls{"top began"}));
    tap(10, 10);
    EXPECT_EQ(takeCalls(), (Calls{"added began"}));
}

TEST_F(TouchDispatchTest, BadRegistrationsAreLoggedAndIgnored) {
    Node* node = makeBox(scene, "node", Rect(0, 0, 1136, 640));
    EventListenerTouchOneByOne* listener = listen(node, false, Claim::NEVER);
    // A listener can be registered only once. The second call changes nothing: further down it is
    // still tied to its node.
    dispatcher()->addEventListenerWithFixedPriority(listener, 5);
    EXPECT_TRUE(Log::contains("already registered"));
    // Priority 0 is refused, since fixed listeners stand either before the scene's nodes or after
    // them, and zero is neither.
    dispatcher()->addEventListenerWithFixedPriority(EventListenerTouchOneByOne::create(), 0);
    EXPECT_TRUE(Log::contains("fixed priority 0"));
    dispatcher()->addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne::create(), nullptr);
    // A missing listener, like the missing node above, leaves the dispatcher as it was: the count
    // stays at 1.
    dispatcher()->addEventListenerWithSceneGraphPriority(nullptr, node);
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
    EXPECT_EQ(listener->getAssociatedNode(), node);

    // A listener without a began callback never claims.
    dispatcher()->addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne::create(), node);
    tap(10, 10);
    // The listener without callbacks was offered the touch as well; it neither fails nor keeps the
    // node's other listener from hearing it.
    EXPECT_EQ(takeCalls(), (Calls{"node began"}));
}

} // namespace
