/*
 * Carries touches from the event dispatcher to a widget's callbacks, and clones widget trees. For
 * a claimed touch each handler records the position, tells the widget ancestors and only then runs
 * the widget's own callbacks. The highlight is the state they share: an ancestor that clears it
 * before the finger comes up turns the release into CANCELED. Cloning makes an instance through a
 * virtual factory, copies the settings and then recurses into the widget children.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"

namespace engine::ui {

// The widget comes back autoreleased, so the caller must retain it or add it to a parent to keep
// it. Null when init fails.
Widget* Widget::create() {
    auto* widget = new Widget();
    if (widget->init()) {
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

Widget::~Widget() {
    // The listener's handlers hold a raw `this`, so it has to leave the dispatcher before the
    // widget is gone.
    if (m_touchListener) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(m_touchListener);
        m_touchListener->release();
    }
}

void Widget::setTouchEnabled(bool enabled) {
    // Keeps the rule that m_touchListener is set exactly while m_touchEnabled is true; enabling
    // twice would otherwise register a second listener and lose the first.
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        dispatcher->removeEventListener(m_touchListener);
        m_touchListener->release();
        m_touchListener = nullptr;
        m_highlighted = false;
        return;
    }
    m_touchListener = EventListenerTouchOneByOne::create();
    // Our own reference, given back on disabling or in the destructor, so the pointer stays valid
    // for later calls.
    m_touchListener->retain();
    m_touchListener->setSwallowTouches(m_swallowTouches);
    m_touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    m_touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    m_touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

void Widget::setSwallowTouches(bool swallow) {
    m_swallowTouches = swallow;
    if (m_touchListener) m_touchListener->setSwallowTouches(swallow);
}

// Also overwrites bright, so a caller that wants an enabled but dimmed widget must call
// setBright(false) afterwards.
void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    m_bright = bright;
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == m_highlighted) return;
    m_highlighted = highlighted;
    onPressStateChanged();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    // The bounding box is in the parent's space. Without a parent the world point is compared as
    // it is.
    Vec2 point = getParent() ? getParent()->convertToNodeSpace(worldPoint) : worldPoint;
    return getBoundingBox().containsPoint(point);
}

bool Widget::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

Widget* Widget::getWidgetAncestor() const {
    // Plain nodes between two widgets are passed over.
    for (Node* node = getParent(); node; node = node->getParent())
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    return nullptr;
}

bool Widget::acceptsTouchAt(const Vec2& worldPoint) const {
    if (!m_enabled || !isVisibleInTree() || !hitTest(worldPoint)) return false;
    // An ancestor's box counts only when it clips, so a child that sticks out of a non-clipping
    // panel can still be touched there.
    for (Widget* ancestor = getWidgetAncestor(); ancestor; ancestor = ancestor->getWidgetAncestor()) {
        if (!ancestor->isEnabled()) return false;
        if (ancestor->clipsChildren() && !ancestor->hitTest(worldPoint)) return false;
    }
    return true;
}

void Widget::dispatchTouchEvent(TouchEventType type) {
    // The callbacks may remove this widget; it lives on until the frame ends
    // because the dispatcher keeps the listener's node alive.
    if (m_touchEventCallback) m_touchEventCallback(this, type);
    // Runs after the touch listener has already seen ENDED.
    if (type == TouchEventType::ENDED && m_clickCallback) m_clickCallback(this);
}

void Widget::propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (Widget* ancestor = getWidgetAncestor()) ancestor->interceptTouchEvent(type, sender, touch);
}

// An override that does not call propagateTouchEvent ends the climb there. `sender` stays the
// widget that was touched, however far up the call gets.
void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    propagateTouchEvent(type, sender, touch);
}

bool Widget::onTouchBegan(Touch* touch, Event* /*event*/) {
    // Recorded even when the touch is then refused.
    m_touchBeganPosition = touch->getLocation();
    if (!acceptsTouchAt(m_touchBeganPosition)) return false;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    dispatchTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event* /*event*/) {
    m_touchMovePosition = touch->getLocation();
    // Set before the ancestors hear of the move, so one that clears the highlight has the last
    // word for this move; the next move over the box sets it again.
    setHighlighted(hitTest(m_touchMovePosition));
    propagateTouchEvent(TouchEventType::MOVED, this, touch);
    dispatchTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event* /*event*/) {
    m_touchEndPosition = touch->getLocation();
    // Must come before `inside` is worked out, since an ancestor may clear the highlight here.
    propagateTouchEvent(TouchEventType::ENDED, this, touch);
    // An ancestor (a scroll view that started scrolling) may have taken the
    // press away meanwhile.
    bool inside = m_highlighted && hitTest(m_touchEndPosition);
    setHighlighted(false);
    dispatchTouchEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch, Event* /*event*/) {
    m_touchEndPosition = touch->getLocation();
    propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    setHighlighted(false);
    dispatchTouchEvent(TouchEventType::CANCELED);
}

// --- clone

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    copy->copyProperties(this);
    // Comes last, so the copy has its own settings before children are added.
    copy->copyClonedWidgetChildren(this);
    return copy;
}

// A subclass overrides this to return its own type; otherwise its clone would be a plain Widget.
Widget* Widget::createCloneInstance() const { return Widget::create(); }

void Widget::copyProperties(const Widget* model) {
    setName(model->getName());
    setTag(model->getTag());
    setLocalZOrder(model->getLocalZOrder());
    setAnchorPoint(model->getAnchorPoint());
    setIgnoreAnchorPointForPosition(model->isIgnoreAnchorPointForPosition());
    setContentSize(model->getContentSize());
    setPosition(model->getPosition());
    setScaleX(model->getScaleX());
    setScaleY(model->getScaleY());
    setRotation(model->getRotation());
    setVisible(model->isVisible());
    setOpacity(model->getOpacity());
    setColor(model->getColor());
    setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
    setCascadeColorEnabled(model->isCascadeColorEnabled());
    setPercentLayout(model->getPercentLayout());
    // Runs last, so overrides find the common node properties already in place.
    copySpecialProperties(model);
}

void Widget::copySpecialProperties(const Widget* model) {
    setSwallowTouches(model->m_swallowTouches);
    // Gives the copy a listener of its own; the model's is not shared.
    setTouchEnabled(model->m_touchEnabled);
    // Assigned directly because setEnabled would also set bright, and a model that is enabled but
    // dimmed would lose that.
    m_enabled = model->m_enabled;
    m_bright = model->m_bright;
    // Callbacks are copied with whatever they captured; only the sender they receive is the clone.
    m_touchEventCallback = model->m_touchEventCallback;
    m_clickCallback = model->m_clickCallback;
    onPressStateChanged();
}

void Widget::copyClonedWidgetChildren(const Widget* model) {
    // Children that are not widgets are left out, and so are widgets below them.
    for (Node* child : model->getChildren())
        if (auto* widget = dynamic_cast<Widget*>(child))
            if (Widget* copy = widget->clone()) addChild(copy, copy->getLocalZOrder());
}

} // namespace engine::ui
