#include "engine/events/EventDispatcher.h"

namespace engine {

EventDispatcher* EventDispatcher::create() { return new EventDispatcher(); }

void EventDispatcher::pauseEventListenersForTarget(Node* /*target*/) {}

void EventDispatcher::resumeEventListenersForTarget(Node* /*target*/) {}

void EventDispatcher::removeEventListenersForTarget(Node* /*target*/) {}

} // namespace engine
