/*
 * Asks the event dispatcher for its one-by-one touch listeners in calling order and reads from
 * that list which listener belongs to a node, which widget would take a touch first and which
 * listener holds a touch already down. Nothing is kept between calls and no touch is sent, so an
 * answer holds only for the moment it was asked.
 */
#include "tools/playharness/TouchRoute.h"

#include "tools/playharness/NodeQuery.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/ui/Widget.h"

namespace {

// Asking for this one type is what makes the static_casts to EventListenerTouchOneByOne below
// valid.
engine::RefVector<engine::EventListener> touchListeners()
{
    return engine::Director::getInstance()->getEventDispatcher()->listenersInCallOrder(
        engine::EventListener::Type::TOUCH_ONE_BY_ONE);
}

bool isCallable(const engine::EventListener* listener)
{
    return listener->isRegistered() && listener->isEnabled() && !listener->isPaused() &&
           static_cast<const engine::EventListenerTouchOneByOne*>(listener)->onTouchBegan;
}

} // namespace

engine::EventListenerTouchOneByOne* TouchRoute::findListenerOf(const engine::Node* node)
{
    for (engine::EventListener* listener : touchListeners())
        if (listener->getAssociatedNode() == node)
            return static_cast<engine::EventListenerTouchOneByOne*>(listener);
    return nullptr;
}

engine::EventListenerTouchOneByOne* TouchRoute::findListenerHolding(const engine::Node* node)
{
    // The walk ends before null is looked up: a null node would match a listener that has no node.
    for (const engine::Node* n = node; n; n = n->getParent())
        if (engine::EventListenerTouchOneByOne* listener = findListenerOf(n))
            return listener;
    return nullptr;
}

std::string TouchRoute::whyNotListening(const engine::EventListener* listener)
{
    // Null is ruled out first, as the later checks read the listener.
    if (listener == nullptr || !listener->isRegistered())
        return "has no touch listener";
    if (!listener->isEnabled())
        return "has its touch listener switched off";
    if (listener->isPaused())
        return "is paused";
    for (engine::EventListener* called : touchListeners())
        if (called == listener)
            return "";
    return "is not in the running scene";
}

engine::EventListener* TouchRoute::findWidgetInTheWay(const engine::Vec2& worldPoint,
                                                      const engine::EventListener* target)
{
    for (engine::EventListener* listener : touchListeners()) {
        // Listeners called after the target cannot take the touch from it. With a null target the
        // whole list is searched.
        if (listener == target)
            return nullptr;
        if (!isCallable(listener))
            continue;
        auto* widget = dynamic_cast<engine::ui::Widget*>(listener->getAssociatedNode());
        if (widget == nullptr || !widget->isTouchEnabled() || !widget->acceptsTouchAt(worldPoint))
            continue;
        // A widget that does not swallow lets the touch go on to the target, so it is not in the
        // way.
        if (static_cast<engine::EventListenerTouchOneByOne*>(listener)->isSwallowTouches())
            return listener;
    }
    return nullptr;
}

engine::EventListener* TouchRoute::findClaimant(const engine::Touch* touch)
{
    for (engine::EventListener* listener : touchListeners())
        if (static_cast<engine::EventListenerTouchOneByOne*>(listener)->hasClaimed(touch))
            return listener;
    return nullptr;
}

std::string TouchRoute::describe(const engine::EventListener* listener)
{
    if (listener == nullptr)
        return "nothing";
    if (engine::Node* node = listener->getAssociatedNode())
        return NodeQuery::describe(node);
    return "a listener of fixed priority " + std::to_string(listener->getFixedPriority());
}
