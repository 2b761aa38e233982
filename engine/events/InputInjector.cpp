/*
 * Turns synthetic input into engine events and hands them to the director's dispatcher. Frame
 * points become design units, and touches that are down live in one process-wide table, from which
 * moves, lifts and cancels find them by id. A touch must go down before it can move, go up or be
 * cancelled; otherwise the call is logged and ignored. Key presses and accelerometer samples
 * bypass the table.
 */
#include "engine/events/InputInjector.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/events/EventAcceleration.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventTouch.h"
#include "engine/platform/Device.h"

#include <map>

namespace engine {

namespace {

// Touches that are down, by id; each holds one reference.
std::map<int, Touch*>& activeTouches() {
    // Allocated once and never deleted, so the table stays usable while other statics are being
    // destroyed.
    static auto* touches = new std::map<int, Touch*>();
    return *touches;
}

Touch* findTouch(int touchId) {
    auto it = activeTouches().find(touchId);
    return it == activeTouches().end() ? nullptr : it->second;
}

// Events live on the caller's stack, so the pointer passed on is valid only until the caller
// returns.
void dispatch(Event& event) { Director::getInstance()->getEventDispatcher()->dispatchEvent(&event); }

void dispatchTouch(EventTouch::EventCode code, Touch* touch) {
    EventTouch event(code);
    event.addTouch(touch);
    dispatch(event);
}

bool toDesign(const Vec2& framePoint, Vec2& designPoint) {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) {
        log("InputInjector: no view to place a touch at (%.1f, %.1f)", framePoint.x, framePoint.y);
        return false;
    }
    designPoint = view->frameToDesign(framePoint);
    return true;
}

// Ends a touch with `code`; the touch is forgotten before listeners hear it,
// so a handler may start a new touch with the same id.
void finishTouch(int touchId, EventTouch::EventCode code) {
    // Callers make sure the id is down, as the pointer is used without a null test. The table's
    // reference passes to this function and keeps the touch alive through the dispatch.
    Touch* touch = findTouch(touchId);
    activeTouches().erase(touchId);
    dispatchTouch(code, touch);
    touch->release();
}

} // namespace

void InputInjector::touchDown(const Vec2& framePoint, int touchId) {
    Vec2 location;
    if (!toDesign(framePoint, location)) return;
    // The point is converted before this check, so without a view a touch already down is left as
    // it was.
    if (findTouch(touchId)) {
        log("InputInjector: touch %d went down twice; cancelling the first", touchId);
        finishTouch(touchId, EventTouch::EventCode::CANCELLED);
    }
    Touch* touch = Touch::create(touchId, location);
    // The new touch is autoreleased; this is the reference the table holds until finishTouch or
    // reset gives it back.
    touch->retain();
    activeTouches()[touchId] = touch;
    dispatchTouch(EventTouch::EventCode::BEGAN, touch);
}

void InputInjector::touchMove(const Vec2& framePoint, int touchId) {
    Touch* touch = findTouch(touchId);
    if (!touch) {
        log("InputInjector: touch %d moved but is not down", touchId);
        return;
    }
    Vec2 location;
    if (!toDesign(framePoint, location)) return;
    touch->moveTo(location);
    dispatchTouch(EventTouch::EventCode::MOVED, touch);
}

void InputInjector::touchUp(const Vec2& framePoint, int touchId) {
    Touch* touch = findTouch(touchId);
    if (!touch) {
        log("InputInjector: touch %d went up but is not down", touchId);
        return;
    }
    Vec2 location;
    // Without a view the touch still ends, at its last known location, instead of staying down.
    if (toDesign(framePoint, location)) touch->moveTo(location);
    finishTouch(touchId, EventTouch::EventCode::ENDED);
}

void InputInjector::touchCancel(int touchId) {
    if (!findTouch(touchId)) {
        log("InputInjector: touch %d cancelled but is not down", touchId);
        return;
    }
    finishTouch(touchId, EventTouch::EventCode::CANCELLED);
}

bool InputInjector::isTouchDown(int touchId) { return findTouch(touchId) != nullptr; }

Touch* InputInjector::getTouch(int touchId) { return findTouch(touchId); }

void InputInjector::tap(const Vec2& framePoint, int touchId) {
    touchDown(framePoint, touchId);
    // False when there was no view or a handler already ended the touch; then no frame is run.
    if (!isTouchDown(touchId)) return;
    Director::getInstance()->tick();
    // Something in that frame may have lifted the touch already.
    if (isTouchDown(touchId)) touchUp(framePoint, touchId);
}

void InputInjector::pressBack() {
    EventKeyboard down(KeyCode::KEY_BACK, true);
    dispatch(down);
    EventKeyboard up(KeyCode::KEY_BACK, false);
    dispatch(up);
}

void InputInjector::accelerate(double x, double y, double z) {
    if (!Device::isAccelerometerEnabled()) {
        log("InputInjector: accelerometer is off; sample (%.2f, %.2f, %.2f) dropped", x, y, z);
        return;
    }
    Acceleration sample;
    sample.x = x;
    sample.y = y;
    sample.z = z;
    sample.timestamp = Director::getInstance()->getElapsedSeconds();
    EventAcceleration event(sample);
    dispatch(event);
}

void InputInjector::reset() {
    // Clearing the map only drops raw pointers, so the references go first.
    for (auto& entry : activeTouches()) entry.second->release();
    activeTouches().clear();
}

} // namespace engine
