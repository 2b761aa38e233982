#pragma once

#include "engine/nodes/Node.h"

#include <functional>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

namespace engine::ui {

// Base of the UI widgets: a node that can take touches and tells its
// listeners about them with itself as the sender.
//
// A touch-enabled widget claims a touch that begins on it (hit test below)
// while it is enabled, it and all its ancestors are visible, and no widget
// ancestor is disabled or clips the point away; it then reports BEGAN,
// MOVED for every move, and at the end ENDED
// when the finger comes up over the widget (and the click listener runs) or
// CANCELED when it comes up elsewhere or the touch is cancelled. It swallows
// what it claims unless told otherwise. Touches are also handed to the
// nearest widget ancestor (interceptTouchEvent), so a scroll view scrolls
// when a drag starts on one of its buttons.
//
// The default anchor point is the middle.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    // Where a widget's image comes from: a file on the search paths, or a
    // sprite frame of the sprite-frame cache.
    enum class TextureResType { LOCAL, PLIST };
    using TouchEventCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    bool init() override;

    void addTouchEventListener(TouchEventCallback callback) { m_touchEventCallback = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { m_clickCallback = std::move(callback); }

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return m_swallowTouches; }
    // A disabled widget takes no touch and looks dimmed (not bright).
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    // Pressed: a claimed touch is over the widget.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

    // Whether a world point falls on the widget: the point is turned into the
    // parent's space and tested against the bounding box (edges inside).
    virtual bool hitTest(const Vec2& worldPoint) const;
    // The widget and every ancestor are visible.
    bool isVisibleInTree() const;
    // Whether this widget may take a touch at `worldPoint` now (enabled,
    // visible, hit, and no widget ancestor disabled or clipping the point
    // away). Its touch listener claims exactly these touches.
    bool acceptsTouchAt(const Vec2& worldPoint) const;

    const Vec2& getTouchBeganPosition() const { return m_touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return m_touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return m_touchEndPosition; }

    // A copy with the same properties, listeners and widget children.
    Widget* clone() const;

    // A descendant widget's touch, handed up the tree. The default hands it
    // further up; scroll views act on it.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

protected:
    Widget() = default;
    ~Widget() override;

    virtual Widget* createCloneInstance() const;
    // Type-specific state for clone; call the base first.
    virtual void copySpecialProperties(const Widget* model);
    // Clones the widget children of `model` into this one.
    virtual void copyClonedWidgetChildren(const Widget* model);
    // The look follows bright / highlighted; buttons switch images here.
    virtual void onPressStateChanged() {}
    // A widget that clips its children also limits their touches to its box.
    virtual bool clipsChildren() const { return false; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    void dispatchTouchEvent(TouchEventType type);
    // Hands a touch of `sender` (this or a descendant) to the nearest widget ancestor.
    void propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    Widget* getWidgetAncestor() const;

private:
    void copyProperties(const Widget* model);

    EventListenerTouchOneByOne* m_touchListener = nullptr;
    bool m_touchEnabled = false;
    bool m_swallowTouches = true;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    Vec2 m_touchBeganPosition;
    Vec2 m_touchMovePosition;
    Vec2 m_touchEndPosition;
    TouchEventCallback m_touchEventCallback;
    ClickCallback m_clickCallback;
};

} // namespace engine::ui
