/*
 * Keeps one list of registered listeners and delivers each event to those of the matching type. An
 * event passes through dispatchEvent to the method for its type, which takes a retained snapshot
 * of the call order and tests each listener again just before calling it. That order comes from
 * ranking the running scene's nodes and is cached until the dirty flag is raised. Touches carry
 * state between events: a listener that accepts a touch at its start claims it, and only claimants
 * hear the later phases.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventAcceleration.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerAcceleration.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/EventTouch.h"
#include "engine/nodes/Scene.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Numbers every node of the tree in draw order: children with a negative
// z-order, then the node, then the other children.
void rankInDrawOrder(const Node* node, std::unordered_map<const Node*, long>& ranks) {
    // The first loop stops at the first child that is not negative, so this relies on the children
    // being sorted by z-order. A node with children at -1 and 1 gives ranks 0 for the first child,
    // 1 for the node and 2 for the last child.
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) rankInDrawOrder(children.at(i), ranks);
    ranks.emplace(node, static_cast<long>(ranks.size()));
    for (; i < children.size(); ++i) rankInDrawOrder(children.at(i), ranks);
}

// Climbs the parent links, so the root counts as part of its own subtree and a null node is in
// none.
bool isInSubtree(const Node* node, const Node* root) {
    for (; node; node = node->getParent())
        if (node == root) return true;
    return false;
}

} // namespace

EventDispatcher* EventDispatcher::create() { return new EventDispatcher(); }

// --- registration

bool EventDispatcher::registerListener(EventListener* listener) {
    if (!listener) {
        log("EventDispatcher: cannot add a null listener");
        return false;
    }
    // The flag lives on the listener, so one listener can hold only one registration at a time; it
    // must be removed before it is added with another node or priority.
    if (listener->m_registered) {
        log("EventDispatcher: listener is already registered");
        return false;
    }
    listener->m_registered = true;
    m_listeners.pushBack(listener);
    m_orderDirty = true;
    ++m_listenerChanges;
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("EventDispatcher: scene-graph listener needs a node");
        return;
    }
    if (!registerListener(listener)) return;
    listener->m_node = node;
    listener->m_fixedPriority = 0;
    // A listener added to a node that is not running yet starts paused and hears nothing until it
    // is resumed.
    listener->m_paused = node->isPaused() || !node->isRunning();
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        log("EventDispatcher: fixed priority 0 is reserved for the scene graph");
        return;
    }
    if (!registerListener(listener)) return;
    listener->m_node = nullptr;
    listener->m_fixedPriority = fixedPriority;
    listener->m_paused = false;
}

// Clearing the registered flag is what silences the listener in a dispatch already under way,
// since the snapshot there still holds it. Its claims go too, so a later registration does not
// inherit old touches.
void EventDispatcher::unregister(EventListener* listener) {
    listener->m_registered = false;
    listener->m_node = nullptr;
    m_orderDirty = true;
    ++m_listenerChanges;
    if (listener->m_type == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->m_claimedTouches.clear();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !m_listeners.contains(listener)) return;
    // Keep it alive past the erase: a listener may remove itself in its callback.
    listener->retain();
    unregister(listener);
    m_listeners.eraseObject(listener);
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    // Walks a copy, because each removal erases from the member list and would upset a loop
    // running over it.
    RefVector<EventListener> all = m_listeners;
    for (EventListener* listener : all) {
        Node* node = listener->m_node;
        if (node && (node == target || (recursive && isInSubtree(node, target)))) removeEventListener(listener);
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    RefVector<EventListener> all = m_listeners;
    for (EventListener* listener : all)
        if (listener->m_type == type) removeEventListener(listener);
}

void EventDispatcher::removeAllEventListeners() {
    RefVector<EventListener> all = m_listeners;
    for (EventListener* listener : all) removeEventListener(listener);
}

// Fixed-priority listeners have no node, so neither pausing nor resuming by target touches them.
void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    for (EventListener* listener : m_listeners) {
        Node* node = listener->m_node;
        if (node && (node == target || (recursive && isInSubtree(node, target)))) listener->m_paused = true;
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    for (EventListener* listener : m_listeners) {
        Node* node = listener->m_node;
        if (node && (node == target || (recursive && isInSubtree(node, target)))) listener->m_paused = false;
    }
}

// --- ordering

std::unordered_map<const Node*, long> EventDispatcher::rankRunningScene() const {
    std::unordered_map<const Node*, long> ranks;
    if (const Scene* scene = Director::getInstance()->getRunningScene()) rankInDrawOrder(scene, ranks);
    return ranks;
}

const std::vector<EventListener*>& EventDispatcher::callOrder(EventListener::Type type) const {
    // One flag covers every type: a change drops all cached orders, and each is rebuilt when next
    // asked for. The returned reference is therefore good only until the next rebuild.
    if (m_orderDirty) {
        m_callOrders.clear();
        m_orderDirty = false;
    }
    auto cached = m_callOrders.find(static_cast<int>(type));
    if (cached != m_callOrders.end()) return cached->second;

    struct Entry {
        EventListener* listener;
        int group;  // 0: negative fixed, 1: scene graph, 2: positive fixed
        long key;   // lower is called first
    };
    std::unordered_map<const Node*, long> ranks = rankRunningScene();
    std::vector<Entry> entries;
    for (EventListener* listener : m_listeners) {
        if (listener->m_type != type) continue;
        if (listener->m_node) {
            auto rank = ranks.find(listener->m_node);
            // Left out of the cached order altogether, so the order must be marked dirty when the
            // node enters the running scene.
            if (rank == ranks.end()) continue;  // not in the running scene
            // Ranks grow towards the top of the drawing, so the sign is flipped to call the
            // topmost first: ranks 0, 1, 2 become keys 0, -1, -2, and rank 2 sorts to the front.
            entries.push_back({listener, 1, -rank->second});
        } else {
            entries.push_back({listener, listener->m_fixedPriority < 0 ? 0 : 2, listener->m_fixedPriority});
        }
    }
    // Must be a stable sort: entries were gathered in registration order, and equal keys have to
    // keep it.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.group != b.group ? a.group < b.group : a.key < b.key;
    });
    std::vector<EventListener*>& ordered = m_callOrders[static_cast<int>(type)];
    for (const Entry& entry : entries) ordered.push_back(entry.listener);
    return ordered;
}

// Copies the cached pointers into a retaining list, so a callback may remove listeners or dirty
// the order without disturbing the loop that called it.
RefVector<EventListener> EventDispatcher::listenersInCallOrder(EventListener::Type type) const {
    RefVector<EventListener> ordered;
    for (EventListener* listener : callOrder(type)) ordered.pushBack(listener);
    return ordered;
}

// Asked again before every call, not once per event, because an earlier callback may have removed,
// disabled or paused this listener.
bool EventDispatcher::isCallable(const EventListener* listener) {
    return listener->m_registered && listener->m_enabled && !listener->m_paused;
}

void EventDispatcher::prepareCall(EventListener* listener, Event* event) {
    Node* node = listener->m_node;
    event->setCurrentTarget(node);
    if (node) {
        // The retain is balanced by the autorelease, so the node outlives its callback even if
        // that callback drops the last other reference.
        node->retain();
        node->autorelease();
    }
}

// --- dispatch

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event || !m_enabled || Director::getInstance()->isInTransition()) return;
    switch (event->getType()) {
    case Event::Type::TOUCH:
        dispatchTouchEvent(static_cast<EventTouch*>(event));
        break;
    case Event::Type::KEYBOARD:
        dispatchKeyboardEvent(static_cast<EventKeyboard*>(event));
        break;
    case Event::Type::ACCELERATION:
        dispatchAccelerationEvent(static_cast<EventAcceleration*>(event));
        break;
    }
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    // Taken once for the whole event, so with several touches a listener added during the first is
    // not offered the second.
    const RefVector<EventListener> listeners = listenersInCallOrder(EventListener::Type::TOUCH_ONE_BY_ONE);
    const RefVector<Touch> touches = event->getTouches();
    const EventTouch::EventCode code = event->getEventCode();
    for (Touch* touch : touches) {
        for (EventListener* base : listeners) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
            if (code == EventTouch::EventCode::BEGAN) {
                if (!isCallable(listener) || !listener->onTouchBegan) continue;
                // Calls a copy, so the function stays alive while it runs even if the callback
                // replaces the listener's own.
                const EventListenerTouchOneByOne::BeganCallback began = listener->onTouchBegan;
                prepareCall(listener, event);
                // Declining passes the touch on even if the listener swallows. If the top listener
                // returns false and the next one claims and swallows, only the second hears the
                // moves and the end, and those below hear nothing.
                if (!began(touch, event)) {
                    if (event->isStopped()) break;
                    continue;
                }
                // A listener removed inside its own began claims nothing.
                if (listener->m_registered) listener->m_claimedTouches.pushBack(touch);
            } else {
                if (!isCallable(listener) || !listener->hasClaimed(touch)) continue;
                const EventListenerTouchOneByOne::TouchCallback callback =
                    code == EventTouch::EventCode::MOVED   ? listener->onTouchMoved
                    : code == EventTouch::EventCode::ENDED ? listener->onTouchEnded
                                                           : listener->onTouchCancelled;
                prepareCall(listener, event);
                // An empty callback does not let the touch through: the claim still counts, so the
                // stop and swallow tests below apply as usual.
                if (callback) callback(touch, event);
            }
            if (event->isStopped()) break;
            if (listener->m_swallowTouches) break;
        }
        // Runs before the stop test, so a stopped end or cancel still clears this touch's claims.
        if (code != EventTouch::EventCode::BEGAN && code != EventTouch::EventCode::MOVED) forgetTouch(touch);
        // A stop ends the whole event, so the touches after this one are not delivered, whereas
        // swallowing ends only the current touch.
        if (event->isStopped()) return;
    }
}

void EventDispatcher::forgetTouch(Touch* touch) {
    for (EventListener* listener : m_listeners)
        if (listener->m_type == EventListener::Type::TOUCH_ONE_BY_ONE)
            static_cast<EventListenerTouchOneByOne*>(listener)->m_claimedTouches.eraseObject(touch);
}

void EventDispatcher::dispatchKeyboardEvent(EventKeyboard* event) {
    const RefVector<EventListener> listeners = listenersInCallOrder(EventListener::Type::KEYBOARD);
    for (EventListener* base : listeners) {
        auto* listener = static_cast<EventListenerKeyboard*>(base);
        if (!isCallable(listener)) continue;
        const EventListenerKeyboard::KeyCallback callback =
            event->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        // A listener without a callback for this direction is passed over before the event's
        // current target is changed.
        if (!callback) continue;
        prepareCall(listener, event);
        callback(event->getKeyCode(), event);
        if (event->isStopped()) return;
    }
}

void EventDispatcher::dispatchAccelerationEvent(EventAcceleration* event) {
    const RefVector<EventListener> listeners = listenersInCallOrder(EventListener::Type::ACCELERATION);
    for (EventListener* base : listeners) {
        auto* listener = static_cast<EventListenerAcceleration*>(base);
        if (!isCallable(listener) || !listener->onAccelerationEvent) continue;
        const EventListenerAcceleration::AccelerationCallback callback = listener->onAccelerationEvent;
        prepareCall(listener, event);
        // Each listener gets a fresh copy through a writable pointer, so one that alters its
        // sample does not affect the next.
        Acceleration sample = event->getAcceleration();
        callback(&sample, event);
        if (event->isStopped()) return;
    }
}

} // namespace engine
