#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of the listeners the dispatcher calls. A listener is registered either
// with a node (scene-graph priority: the node drawn on top is called first,
// and the listener pauses and resumes with its node) or with a fixed
// priority (negative ones before every scene-graph listener, positive ones
// after, lower first).
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, ACCELERATION };

    Type getType() const { return m_type; }
    // A disabled listener stays registered but is skipped.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    bool isRegistered() const { return m_registered; }
    bool isPaused() const { return m_paused; }
    // The node of a scene-graph listener; null for fixed priority or when not registered.
    Node* getAssociatedNode() const { return m_node; }
    // 0 for scene-graph listeners.
    int getFixedPriority() const { return m_fixedPriority; }

protected:
    explicit EventListener(Type type);

private:
    friend class EventDispatcher;

    Type m_type;
    Node* m_node = nullptr;  // not retained: a node removes its listeners when it goes
    int m_fixedPriority = 0;
    bool m_enabled = true;
    bool m_registered = false;
    bool m_paused = false;
};

} // namespace engine
