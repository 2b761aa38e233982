/*
 * Implements the scene graph: nodes keep their children sorted by z-order, build their transforms
 * on demand, and pass enter, exit and cleanup calls down the tree. Adding a child to a running
 * node enters it at once, and removing one exits it first. Actions, callbacks and listeners are
 * held by managers reached through the director and filed there under the node. The running and
 * paused flags together decide whether a node's entries there advance. Changes to the tree bump a
 * shared counter, and most of them also make the event dispatcher renew its order.
 */
#include "engine/nodes/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Shared by all nodes and raised on each insert or reorder, so a higher number means added or
// reordered later.
long g_nextOrderOfArrival = 1;
uint64_t g_treeChanges = 0;

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actionManager() { return *Director::getInstance()->getActionManager(); }
} // namespace

Node* Node::create() {
    auto* node = new Node();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

Node::Node() = default;

Node::~Node() {
    // A child may outlive this node through a reference held elsewhere, so its raw parent pointer
    // is cleared here.
    for (Node* child : m_children) child->setParent(nullptr);
    // The update callback captures a raw this pointer, so no entry for this node may stay in the
    // scheduler after it is gone.
    scheduler().unscheduleAllForTarget(this);
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    if (m_userObject) m_userObject->release();
}

bool Node::init() { return true; }

// --- hierarchy

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZOrder : 0); }

// Null, the node itself and a child that already has a parent are turned away; moving a child
// means removing it from its old parent first. The child is inserted before onEnter, so it can
// already reach its parent and siblings there.
void Node::addChild(Node* child, int localZOrder) {
    if (!child || child == this) return;
    if (child->m_parent) {
        log("Node::addChild: node '%s' already has a parent", child->m_name.c_str());
        return;
    }
    insertChild(child, localZOrder);
    if (m_running) child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    child->m_tag = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->m_name = name;
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = g_nextOrderOfArrival++;
    child->setParent(this);
    // Insert after every sibling with a z-order not above this one.
    size_t index = m_children.size();
    while (index > 0 && m_children.at(index - 1)->m_localZOrder > localZOrder) --index;
    // With siblings at z-orders 0, 0 and 5, a new child at 0 walks the index from 3 down to 2 and
    // lands just before the 5. This keeps the list sorted without a full sort.
    m_children.insert(index, child);
    treeChanged();
}

void Node::treeChanged() {
    ++g_treeChanges;
    Director::getInstance()->getEventDispatcher()->markOrderDirty();
}

uint64_t Node::getTreeChangeCount() { return g_treeChanges; }

void Node::setName(const std::string& name) {
    // An equal name leaves the counter alone, so watchers do not look again for nothing. The
    // dispatcher is not told, as a name has no part in the order of nodes.
    if (name != m_name) ++g_treeChanges;
    m_name = name;
}

// Exit and cleanup run while the child still has its parent and its place in the list. The extra
// retain keeps the child alive through the erase, which may drop the last other reference, and
// autorelease then gives that retain to the pool. Callers must have checked that the child belongs
// to this node.
void Node::detachChild(Node* child, bool cleanup) {
    if (m_running) child->onExit();
    if (cleanup) child->cleanup();
    child->setParent(nullptr);
    child->retain();
    m_children.eraseObject(child);
    treeChanged();
    child->autorelease();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Loops over a copy because detachChild erases from m_children, and an onExit override may
    // remove siblings as well. The parent check skips those already gone.
    RefVector<Node> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this) detachChild(child, cleanup);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : m_children)
        if (child->m_name == name) return child;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->m_parent != this) return;
    child->m_localZOrder = localZOrder;
    // A fresh number puts the child behind its equals: in A, B, C at z-order 0, reordering A to 0
    // gives B, C, A.
    child->m_orderOfArrival = g_nextOrderOfArrival++;
    sortChildren();
}

void Node::sortChildren() {
    m_children.stableSort([](const Node* a, const Node* b) {
        return a->m_localZOrder != b->m_localZOrder ? a->m_localZOrder < b->m_localZOrder
                                                    : a->m_orderOfArrival < b->m_orderOfArrival;
    });
    treeChanged();
}

void Node::setLocalZOrder(int localZOrder) {
    // An attached node goes through its parent so that the list is sorted again. A detached one
    // just stores the value, which addChild(child) later uses as its z-order.
    if (m_parent) {
        m_parent->reorderChild(this, localZOrder);
    } else {
        m_localZOrder = localZOrder;
    }
}

// --- geometry

void Node::setPosition(const Vec2& position) {
    m_position = position;
    m_toParentDirty = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    m_toParentDirty = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    // The anchor is a fraction of the content size: 0.5 of a width of 200 is 100.
    return Vec2(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    m_toParentDirty = true;
}

void Node::setScale(float scale) {
    m_scaleX = scale;
    m_scaleY = scale;
    m_toParentDirty = true;
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    m_scaleX = scaleX;
    m_toParentDirty = true;
}

void Node::setScaleY(float scaleY) {
    m_scaleY = scaleY;
    m_toParentDirty = true;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_toParentDirty = true;
}

// --- look

void Node::setVisible(bool visible) {
    // Counted only when the flag really flips; the order of nodes stays as it was, so the
    // dispatcher is not involved.
    if (visible != m_visible) ++g_treeChanges;
    m_visible = visible;
}

void Node::setOpacity(uint8_t opacity) { m_opacity = opacity; }

uint8_t Node::getDisplayedOpacity() const {
    // The direct parent's flag decides, and the recursion asks the same at each level, so the
    // first ancestor that does not cascade ends the chain. The product is computed as an int and
    // rounds down: 128 under a parent displayed at 128 gives 16384 / 255, which is 64.
    if (!m_parent || !m_parent->m_cascadeOpacity) return m_opacity;
    return static_cast<uint8_t>(m_opacity * m_parent->getDisplayedOpacity() / 255);
}

void Node::setColor(const Color3B& color) { m_color = color; }

Color3B Node::getDisplayedColor() const {
    if (!m_parent || !m_parent->m_cascadeColor) return m_color;
    Color3B parent = m_parent->getDisplayedColor();
    return Color3B(static_cast<uint8_t>(m_color.r * parent.r / 255), static_cast<uint8_t>(m_color.g * parent.g / 255),
                   static_cast<uint8_t>(m_color.b * parent.b / 255));
}

// --- transforms

AffineTransform Node::getNodeToParentTransform() const {
    // The cached matrix is valid until a setter marks it dirty, so new code that changes position,
    // anchor, size, scale or rotation must set the flag too.
    if (!m_toParentDirty) return m_toParent;
    // translate(origin) * rotate * scale * translate(-anchor), written out.
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = m_position;
    // Moving the origin by the anchor puts the bottom-left corner at the position while the node
    // is unscaled and unrotated. Scale and rotation still work about the anchor.
    if (m_ignoreAnchorPointForPosition) origin += anchor;
    float cosine = 1;
    float sine = 0;
    if (m_rotation != 0) {
        // Negated because the matrix turns counter-clockwise with y up, while m_rotation counts
        // clockwise. At 90 degrees the sine is -1, so the node's x axis points down.
        float radians = -degreesToRadians(m_rotation);
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    AffineTransform& t = m_toParent;
    t.a = cosine * m_scaleX;
    t.b = sine * m_scaleX;
    t.c = -sine * m_scaleY;
    t.d = cosine * m_scaleY;
    // Chosen so that the anchor lands on the origin: with scale 2, no rotation, anchor (50, 20)
    // and origin (100, 100), the offset is (0, 60), and the anchor maps to (100, 100).
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    m_toParentDirty = false;
    return t;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's transform is put in front of the result so far, so a point passes through
    // the node's own transform first and the root's last.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

// --- life cycle

namespace {
// Leaves m_paused alone, so onExit can halt a node without making it look paused by its user.
void applyPause(Node* node, bool paused) {
    Director* director = Director::getInstance();
    if (paused) {
        director->getScheduler()->pauseTarget(node);
        director->getActionManager()->pauseTarget(node);
        director->getEventDispatcher()->pauseEventListenersForTarget(node);
    } else {
        director->getScheduler()->resumeTarget(node);
        director->getActionManager()->resumeTarget(node);
        director->getEventDispatcher()->resumeEventListenersForTarget(node);
    }
}
} // namespace

// The running flag is set first, so a child added from a callback during this loop is entered by
// addChild itself. The check on the child's flag then keeps it from entering twice. A node paused
// by its user stays paused, but its children still enter.
void Node::onEnter() {
    m_running = true;
    if (!m_paused) applyPause(this, false);
    RefVector<Node> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this && !child->m_running) child->onEnter();
}

// Children exit before their parent is halted, and the parent still counts as running while they
// do.
void Node::onExit() {
    RefVector<Node> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this && child->m_running) child->onExit();
    applyPause(this, true);
    m_running = false;
}

// Goes down the whole subtree whether or not the nodes are running. The copy keeps the loop valid
// if an override changes the child list.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    RefVector<Node> children = m_children;
    for (Node* child : children) child->cleanup();
}

void Node::pause() {
    m_paused = true;
    applyPause(this, true);
}

void Node::resume() {
    m_paused = false;
    // Off stage only the flag is cleared, and onEnter does the resuming later.
    if (m_running) applyPause(this, false);
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action given to a node that is paused or not yet running is added paused, and waits for
    // onEnter or resume.
    actionManager().addAction(action, this, m_paused || !m_running);
    return action;
}

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return actionManager().getNumberOfRunningActionsInTarget(this); }

// --- scheduling

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // Calls the virtual update, so subclasses only override it. The start state follows the same
    // rule as for actions.
    scheduler().scheduleUpdate(this, priority, [this](float dt) { update(dt); }, m_paused || !m_running);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(SchedulerCallback callback, const std::string& key) { schedule(std::move(callback), 0, key); }

void Node::schedule(SchedulerCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(SchedulerCallback callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, m_paused || !m_running, key);
}

void Node::scheduleOnce(SchedulerCallback callback, float delay, const std::string& key) {
    // Interval and repeat are both 0, so there is a single call after the delay.
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::unscheduleAllCallbacks() {
    // The pause is read before the entries are dropped and set again afterwards, so callbacks
    // scheduled later on a paused node do not start running.
    bool paused = scheduler().isTargetPaused(this);
    scheduler().unscheduleAllForTarget(this);
    if (paused) scheduler().pauseTarget(this);
}

// --- drawing

void Node::visit() {
    Renderer* renderer = Renderer::current();
    if (!renderer) {
        log("Node::visit: no render texture has begun; '%s' not drawn", m_name.c_str());
        return;
    }
    // Starts from the identity and full opacity, so the ancestors' transforms are left out even
    // when the node has a parent.
    renderer->visit(this, AffineTransform::IDENTITY, 1.0f);
}

} // namespace engine
