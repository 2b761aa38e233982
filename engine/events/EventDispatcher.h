#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Routes touches, keys and acceleration to listeners. The node hooks below
// are what the scene graph needs: listeners of a paused node get nothing, and
// a node's listeners go away when it is cleaned up.
class EventDispatcher : public Ref {
public:
    static EventDispatcher* create();

    void pauseEventListenersForTarget(Node* target);
    void resumeEventListenersForTarget(Node* target);
    void removeEventListenersForTarget(Node* target);

private:
    EventDispatcher() = default;
};

} // namespace engine
