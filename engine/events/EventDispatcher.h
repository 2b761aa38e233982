#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefVector.h"
#include "engine/events/EventListener.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Event;
class EventAcceleration;
class EventKeyboard;
class EventTouch;
class Node;
class Touch;

// Routes touches, keys and acceleration to listeners.
//
// Order of calls for one event: fixed priorities below 0 (lower first), then
// scene-graph listeners from the node drawn on top down to the one drawn
// first (a child above its parent, a later sibling above an earlier one,
// children with a negative z-order below their parent), then fixed
// priorities above 0. Listeners on one node, and fixed listeners of one
// priority, go in the order they were added. A scene-graph listener is only
// called while its node is in the running scene and not paused; visibility is
// left to the listener (widgets test it themselves).
//
// Nothing is dispatched while the dispatcher is disabled or the director runs
// a fade transition. Listeners added during a dispatch are first called by
// the next event; those removed, disabled or paused during one are skipped
// from then on. A listener's node is kept alive until the end of the frame
// once its callback has been called, so a dialog may remove itself there.
//
// The call order of each type is worked out once and kept until something
// it depends on changes: a listener added or removed here, a node added to
// or removed from a parent or given another z-order, another running scene
// (Node::treeChanged calls markOrderDirty).
class EventDispatcher : public Ref {
public:
    static EventDispatcher* create();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // `fixedPriority` must not be 0, which stands for the scene graph.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    // The listeners of `target` (and of its descendants when recursive).
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeAllEventListeners();

    // Nodes call these as they pause, resume, enter and leave the scene.
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    void dispatchEvent(Event* event);

    size_t getListenerCount() const { return m_listeners.size(); }
    // Every registered listener, in the order they were added, wherever its
    // node is; cheaper than the call order when the order does not matter.
    const RefVector<EventListener>& getListeners() const { return m_listeners; }
    // The registered listeners of `type` in the order an event would reach
    // them now, retained so that callbacks may remove any of them. The play
    // harness reads it to tell who a touch would reach.
    RefVector<EventListener> listenersInCallOrder(EventListener::Type type) const;
    // The call orders must be worked out anew before the next event.
    void markOrderDirty() { m_orderDirty = true; }
    // Counts the listeners added and removed, for watchers that look again
    // only once it moved.
    uint64_t getListenerChangeCount() const { return m_listenerChanges; }

private:
    EventDispatcher() = default;

    bool registerListener(EventListener* listener);
    void unregister(EventListener* listener);
    std::unordered_map<const Node*, long> rankRunningScene() const;
    // The listeners of `type` in call order, as last worked out.
    const std::vector<EventListener*>& callOrder(EventListener::Type type) const;
    static bool isCallable(const EventListener* listener);
    // Marks the listener's node as the event's target and keeps it alive
    // until the frame ends.
    static void prepareCall(EventListener* listener, Event* event);

    void dispatchTouchEvent(EventTouch* event);
    // An ended or cancelled touch is claimed by nobody any more, also not by
    // listeners that could not hear its end (paused, or cut off by a stop).
    void forgetTouch(Touch* touch);
    void dispatchKeyboardEvent(EventKeyboard* event);
    void dispatchAccelerationEvent(EventAcceleration* event);

    RefVector<EventListener> m_listeners;  // in the order they were added
    bool m_enabled = true;
    // Call orders by type, valid while the flag is down; not retained, as a
    // listener leaves only through a removal, which sets the flag.
    mutable std::unordered_map<int, std::vector<EventListener*>> m_callOrders;
    mutable bool m_orderDirty = true;
    uint64_t m_listenerChanges = 0;
};

} // namespace engine
