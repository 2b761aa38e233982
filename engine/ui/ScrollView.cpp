/*
 * Moves an inner container behind a clipped view. Drags, jumps and automatic scrolls all end in
 * setInnerContainerPosition, which clamps the position and reports real changes. Touches arrive
 * either on the view itself or through interceptTouchEvent from a widget inside, and both routes
 * lead to the same press, move and release handlers. A press or a jump halts a running automatic
 * scroll, so two sources never steer the container at once. Subclasses hook in at the release and
 * at the arrival of a scroll.
 */
#include "engine/ui/ScrollView.h"

#include "engine/events/Touch.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Starting and stopping must use the same key, or the scheduled step would keep running.
const char* const kAutoScrollKey = "ScrollView.autoScroll";
// A drag longer than this (design units) takes the press from the widget
// it began on.
const float kChildPressCancelDistance = 8;

float clampPercent(float percent) { return std::min(100.0f, std::max(0.0f, percent)); }
} // namespace

ScrollView* ScrollView::create() {
    auto* view = new ScrollView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ScrollView::init() {
    if (!Layout::init()) return false;
    m_innerContainer = Layout::create();
    // The qualified call makes the container a child of the view itself. The overridden addChild
    // would try to put the container inside itself.
    Node::addChild(m_innerContainer, 1);
    m_innerContainer->setContentSize(getContentSize());
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

// --- container geometry

float ScrollView::minContainerX() const {
    // A view 300 wide over a container 900 wide gives -600, the position that shows the right
    // edge. The min with 0 leaves no room to scroll when the container is no larger than the view.
    return std::min(0.0f, getContentSize().width - m_innerContainer->getContentSize().width);
}

float ScrollView::minContainerY() const {
    return std::min(0.0f, getContentSize().height - m_innerContainer->getContentSize().height);
}

const Size& ScrollView::getInnerContainerSize() const { return m_innerContainer->getContentSize(); }

const Vec2& ScrollView::getInnerContainerPosition() const { return m_innerContainer->getPosition(); }

void ScrollView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    // The container does not exist until init creates it, so a size set earlier stops at the base
    // class.
    if (!m_innerContainer) return;
    // A resized view shows the container's top-left corner.
    const Size& inner = m_innerContainer->getContentSize();
    // The container only grows here, and it must do so before the move below, whose clamp reads
    // its size. A view 200 high over a container 500 high then puts it at y -300, with its top at
    // 200.
    m_innerContainer->setContentSize(Size(std::max(inner.width, size.width), std::max(inner.height, size.height)));
    setInnerContainerPosition(Vec2(0, size.height - m_innerContainer->getContentSize().height));
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    // Positions refer to the bottom edge, so a change of height alone would shift the visible
    // content. Remembering the top prevents that: y -300 with height 500 has its top at 200, and
    // growing to 800 moves y to -600.
    float top = m_innerContainer->getPositionY() + m_innerContainer->getContentSize().height;
    Size grown(std::max(size.width, view.width), std::max(size.height, view.height));
    m_innerContainer->setContentSize(grown);
    setInnerContainerPosition(Vec2(m_innerContainer->getPositionX(), top - grown.height));
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    Vec2 clamped(std::min(0.0f, std::max(minContainerX(), position.x)),
                 std::min(0.0f, std::max(minContainerY(), position.y)));
    // Pushing against an edge clamps to the same position, so no CONTAINER_MOVED is sent.
    if (clamped == m_innerContainer->getPosition()) return;
    m_innerContainer->setPosition(clamped);
    dispatchScrollEvent(EventType::CONTAINER_MOVED);
}

void ScrollView::dispatchScrollEvent(EventType type) {
    if (m_eventCallback) m_eventCallback(this, type);
}

// --- jumps and automatic scrolls

Vec2 ScrollView::percentTarget(float horizontal, float vertical, bool useHorizontal, bool useVertical) const {
    // Starting from the current position leaves an axis that is not asked for where it is.
    Vec2 target = getInnerContainerPosition();
    if (useHorizontal) target.x = minContainerX() * clampPercent(horizontal) / 100;
    // Vertical percentages run against y, because the lowest position shows the top. With a
    // minimum of -300, 0 percent gives -300, 25 gives -225 and 100 gives 0.
    if (useVertical) target.y = minContainerY() * (1 - clampPercent(vertical) / 100);
    return target;
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    // A scroll left running would overwrite the jump at its next step, since steps are computed
    // from the stored start and target.
    stopAutoScroll();
    setInnerContainerPosition(percentTarget(percent, 0, true, false));
}

void ScrollView::jumpToPercentVertical(float percent) {
    stopAutoScroll();
    setInnerContainerPosition(percentTarget(0, percent, false, true));
}

void ScrollView::jumpToTop() { jumpToPercentVertical(0); }
void ScrollView::jumpToBottom() { jumpToPercentVertical(100); }
void ScrollView::jumpToLeft() { jumpToPercentHorizontal(0); }
void ScrollView::jumpToRight() { jumpToPercentHorizontal(100); }

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    startAutoScroll(percentTarget(percent, 0, true, false), seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    startAutoScroll(percentTarget(0, percent, false, true), seconds, attenuated);
}

void ScrollView::scrollToTop(float seconds, bool attenuated) { scrollToPercentVertical(0, seconds, attenuated); }
void ScrollView::scrollToBottom(float seconds, bool attenuated) { scrollToPercentVertical(100, seconds, attenuated); }
void ScrollView::scrollToLeft(float seconds, bool attenuated) { scrollToPercentHorizontal(0, seconds, attenuated); }
void ScrollView::scrollToRight(float seconds, bool attenuated) { scrollToPercentHorizontal(100, seconds, attenuated); }

void ScrollView::startAutoScroll(const Vec2& target, float seconds, bool attenuated) {
    // Replaces a scroll still under way, which then ends without AUTOSCROLL_ENDED.
    stopAutoScroll();
    if (seconds <= 0) {
        setInnerContainerPosition(target);
        // Without a duration the arrival is reported before this call returns, and no SCROLLING
        // event is sent.
        onAutoScrollEnded();
        return;
    }
    m_autoScrolling = true;
    m_autoScrollStart = getInnerContainerPosition();
    // Stored unclamped; each step is clamped when it sets the position.
    m_autoScrollTarget = target;
    m_autoScrollDuration = seconds;
    m_autoScrollElapsed = 0;
    m_autoScrollAttenuated = attenuated;
    schedule([this](float dt) { stepAutoScroll(dt); }, kAutoScrollKey);
}

void ScrollView::stepAutoScroll(float dt) {
    m_autoScrollElapsed += dt;
    // Frame steps add up to the duration only within float precision.
    float t = m_autoScrollElapsed + 1e-5f >= m_autoScrollDuration ? 1.0f : m_autoScrollElapsed / m_autoScrollDuration;
    // Attenuated: fast at first, easing into the target (quintic ease-out).
    float progress = m_autoScrollAttenuated ? 1 + std::pow(t - 1, 5.0f) : t;
    // The position is interpolated from the fixed start, so rounding errors do not build up over
    // the frames. Halfway through the time, an attenuated scroll has progress 1 + (-0.5)^5, about
    // 0.97 of the way.
    setInnerContainerPosition(m_autoScrollStart + (m_autoScrollTarget - m_autoScrollStart) * progress);
    dispatchScrollEvent(EventType::SCROLLING);
    if (t >= 1) {
        // Stopping comes first, so that a listener or subclass can start a new scroll on arrival
        // without having it cancelled here.
        stopAutoScroll();
        onAutoScrollEnded();
    }
}

// Halts the container where it is and does not call onAutoScrollEnded, so an interrupted scroll
// never counts as arrived.
void ScrollView::stopAutoScroll() {
    if (!m_autoScrolling) return;
    m_autoScrolling = false;
    unschedule(kAutoScrollKey);
}

void ScrollView::onAutoScrollEnded() { dispatchScrollEvent(EventType::AUTOSCROLL_ENDED); }

// --- children live in the container

void ScrollView::addChild(Node* child, int localZOrder) { m_innerContainer->addChild(child, localZOrder); }

void ScrollView::removeChild(Node* child, bool cleanup) { m_innerContainer->removeChild(child, cleanup); }

// Empties the container but keeps the container itself, which the other methods rely on.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { m_innerContainer->removeAllChildrenWithCleanup(cleanup); }

// --- dragging

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // A touch the base class refuses does not reach handlePress, so it leaves an automatic scroll
    // running.
    if (!Layout::onTouchBegan(touch, event)) return false;
    handlePress(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    handleMove(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    handleRelease(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    handleRelease(touch);
}

// Lets a drag that began on an inner widget scroll this view. With touch disabled, the event goes
// to the base class instead.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!isTouchEnabled()) {
        Layout::interceptTouchEvent(type, sender, touch);
        return;
    }
    switch (type) {
    case TouchEventType::BEGAN: handlePress(touch); break;
    case TouchEventType::MOVED:
        handleMove(touch);
        // Must follow handleMove, which updates the distance. Dropping the highlight is what
        // withdraws the press from the widget; at exactly 8 units the press is still kept.
        if (m_dragDistance > kChildPressCancelDistance) sender->setHighlighted(false);
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED: handleRelease(touch); break;
    }
}

void ScrollView::handlePress(Touch* touch) {
    stopAutoScroll();
    // Touches are tracked in the view's space, because the container's own space moves along with
    // the drag.
    m_lastTouchInView = convertToNodeSpace(touch->getLocation());
    m_dragDistance = 0;
}

void ScrollView::handleMove(Touch* touch) {
    Vec2 now = convertToNodeSpace(touch->getLocation());
    Vec2 delta = now - m_lastTouchInView;
    // Updated even when the direction blocks the move, so each delta covers only the step since
    // the last event.
    m_lastTouchInView = now;
    // Keeps the farthest distance from the start: a finger that goes out 12 units and comes back
    // to 2 still counts as 12. It is measured before the direction filter, so movement across the
    // scroll axis counts too.
    m_dragDistance = std::max(m_dragDistance, convertToNodeSpace(touch->getStartLocation()).distance(now));
    if (m_direction == Direction::NONE) return;
    if (m_direction == Direction::VERTICAL) delta.x = 0;
    if (m_direction == Direction::HORIZONTAL) delta.y = 0;
    if (delta == Vec2::ZERO) return;
    setInnerContainerPosition(getInnerContainerPosition() + delta);
    // Sent even if the clamp left the container in place, unlike CONTAINER_MOVED.
    dispatchScrollEvent(EventType::SCROLLING);
}

// A plain scroll view stays where the drag left it.
void ScrollView::handleRelease(Touch* /*touch*/) {}

// --- clone

Widget* ScrollView::createCloneInstance() const { return ScrollView::create(); }

void ScrollView::copySpecialProperties(const Widget* model) {
    Layout::copySpecialProperties(model);
    auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view) return;
    m_direction = view->m_direction;
    m_scrollBarEnabled = view->m_scrollBarEnabled;
    m_eventCallback = view->m_eventCallback;
    // The size goes first because it sets the range the position is clamped to.
    setInnerContainerSize(view->getInnerContainerSize());
    setInnerContainerPosition(view->getInnerContainerPosition());
}

void ScrollView::copyClonedWidgetChildren(const Widget* model) {
    auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view) return;
    // Reads the model's container, since that is where the children live. The clone already has a
    // container from init, so only the contents are copied, and nodes that are not widgets are
    // skipped.
    for (Node* child : view->m_innerContainer->getChildren())
        if (auto* widget = dynamic_cast<Widget*>(child))
            if (Widget* copy = widget->clone()) addChild(copy, copy->getLocalZOrder());
}

} // namespace engine::ui
