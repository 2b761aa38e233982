#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Touch;

// Feeds the event dispatcher as a device would: touches at frame pixels
// (origin top-left, y down) turned into design units through the director's
// view, the back key and accelerometer samples. Tests and the headless
// player drive the game through it.
class InputInjector {
public:
    // A finger goes down. A second down for a touch id that is already down
    // cancels the old touch first.
    static void touchDown(const Vec2& framePoint, int touchId = 0);
    static void touchMove(const Vec2& framePoint, int touchId = 0);
    static void touchUp(const Vec2& framePoint, int touchId = 0);
    // The finger lifts off without a release over anything: its listeners
    // hear a cancel.
    static void touchCancel(int touchId = 0);
    static bool isTouchDown(int touchId = 0);
    // The touch that is down with that id, null when none is; listeners
    // tell through hasClaimed whether they took it.
    static Touch* getTouch(int touchId = 0);
    // Down now, one director frame, then up at the same point.
    static void tap(const Vec2& framePoint, int touchId = 0);

    // The back key goes down and comes up.
    static void pressBack();
    // One sample; dropped (with a log line) while the device's accelerometer
    // is switched off, as a real device would send none.
    static void accelerate(double x, double y, double z);

    // Forgets touches that are down without sending anything.
    static void reset();
};

} // namespace engine
