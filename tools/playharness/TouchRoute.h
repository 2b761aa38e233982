#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class EventListener;
class EventListenerTouchOneByOne;
class Node;
class Touch;
} // namespace engine

// Who a touch reaches, read from the event dispatcher's listeners in the
// order it calls them. Before a touch goes down only widgets can be judged
// (their claim rule is known); any other listener shows what it does once
// the touch is down, through the touches it holds.
class TouchRoute {
public:
    // The touch listener registered with `node` itself, null when none.
    static engine::EventListenerTouchOneByOne* findListenerOf(const engine::Node* node);
    // The listener of `node` or, failing that, of its nearest ancestor that
    // has one: what hears a touch on a node that takes none itself, such as
    // a page's sprite tested by the page. Null when there is none.
    static engine::EventListenerTouchOneByOne* findListenerHolding(const engine::Node* node);
    // Why `listener` would not be called now ("" when it would): not
    // registered, disabled, paused, or its node not in the running scene.
    static std::string whyNotListening(const engine::EventListener* listener);
    // The first listener called before `target` that would surely take a
    // touch at `worldPoint` from it: a touch-enabled widget that accepts the
    // point and swallows it. Null when there is none.
    static engine::EventListener* findWidgetInTheWay(const engine::Vec2& worldPoint,
                                                     const engine::EventListener* target);
    // The first listener in calling order that holds `touch`, null when none.
    static engine::EventListener* findClaimant(const engine::Touch* touch);
    // "LayerExit/ShieldPanel (Layout)", or "a listener of fixed priority -1".
    static std::string describe(const engine::EventListener* listener);
};
