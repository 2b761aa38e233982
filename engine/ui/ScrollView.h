#pragma once

#include "engine/ui/Layout.h"

#include <functional>

namespace engine::ui {

// A window onto a larger inner container. Children added to the scroll view
// go into the container; dragging (on the view or on a widget inside it)
// moves the container along the scroll direction, never past its edges.
//
// Positions: the container's bottom-left corner sits at x in
// [viewWidth - innerWidth, 0] and y in [viewHeight - innerHeight, 0]; a
// fresh or resized container keeps its top edge at the view's top.
// Percentages: horizontal 0 shows the left edge and 100 the right edge;
// vertical 0 shows the top and 100 the bottom.
//
// Events: CONTAINER_MOVED whenever the container's position changes
// (jumps, scrolls and drags), SCROLLING for every step of a drag or an
// automatic scroll, AUTOSCROLL_ENDED when an automatic scroll arrives.
// The view clips its content. A drag that moves more than a few units
// takes the press away from the widget it began on, so that widget reports
// CANCELED. There is no inertia and no bounce, and no scroll bar is drawn:
// the scroll-bar switch is kept for callers that set it.
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType { SCROLLING, CONTAINER_MOVED, AUTOSCROLL_ENDED };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static ScrollView* create();
    bool init() override;

    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    Layout* getInnerContainer() const { return m_innerContainer; }
    // At least the view's size.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Clamped to the range above.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;
    void setContentSize(const Size& size) override;

    void setScrollBarEnabled(bool enabled) { m_scrollBarEnabled = enabled; }
    bool isScrollBarEnabled() const { return m_scrollBarEnabled; }

    void jumpToPercentHorizontal(float percent);
    void jumpToPercentVertical(float percent);
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // Moves the container there over `seconds` (at once when 0 or less),
    // steadily, or slowing down towards the end when attenuated.
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    bool isAutoScrolling() const { return m_autoScrolling; }
    void stopAutoScroll();

    void addEventListener(EventCallback callback) { m_eventCallback = std::move(callback); }

    using Layout::addChild;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    ScrollView() = default;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    // Drag steps; page views act on the release.
    virtual void handlePress(Touch* touch);
    virtual void handleMove(Touch* touch);
    virtual void handleRelease(Touch* touch);
    // Starts an automatic scroll of the container to `target` (clamped).
    void startAutoScroll(const Vec2& target, float seconds, bool attenuated);
    // Called when an automatic scroll has arrived.
    virtual void onAutoScrollEnded();
    void dispatchScrollEvent(EventType type);

    float minContainerX() const;
    float minContainerY() const;

private:
    Vec2 percentTarget(float horizontal, float vertical, bool useHorizontal, bool useVertical) const;
    void stepAutoScroll(float dt);

    Layout* m_innerContainer = nullptr;
    Direction m_direction = Direction::VERTICAL;
    bool m_scrollBarEnabled = true;
    EventCallback m_eventCallback;

    Vec2 m_lastTouchInView;
    float m_dragDistance = 0;

    bool m_autoScrolling = false;
    Vec2 m_autoScrollStart;
    Vec2 m_autoScrollTarget;
    float m_autoScrollDuration = 0;
    float m_autoScrollElapsed = 0;
    bool m_autoScrollAttenuated = false;
};

} // namespace engine::ui
