#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefVector.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/PercentLayout.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Action;
class Renderer;

// A node of the scene graph.
//
// Coordinates: the origin is bottom-left, y grows upwards, rotation is in
// degrees clockwise. `position` is where the anchor point sits in the parent,
// except for nodes that ignore the anchor for their position (scenes and
// layers), whose position is their bottom-left corner.
//
// Children are kept in draw order: lower local z-order first, equal z-orders
// in the order they were added. Removing a child hands its reference to the
// frame's pool, so a node removed inside its own callback lives until the end
// of the frame.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();

    // --- hierarchy
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    Node* getParent() const { return m_parent; }
    const RefVector<Node>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    // Direct children only; the first match in draw order.
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    virtual void reorderChild(Node* child, int localZOrder);

    // Counts the changes that can alter what a scene shows of its nodes: a
    // node added, removed or reordered, shown or hidden, or renamed, and
    // another scene running. Watchers look again only once it moved.
    static uint64_t getTreeChangeCount();
    // A change of the tree or of its order (the director calls it for
    // another running scene): counted, and the event dispatcher works out
    // its call orders anew.
    static void treeChanged();

    int getLocalZOrder() const { return m_localZOrder; }
    virtual void setLocalZOrder(int localZOrder);
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name);

    // --- geometry
    const Vec2& getPosition() const { return m_position; }
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    virtual void setAnchorPoint(const Vec2& anchor);
    Vec2 getAnchorPointInPoints() const;
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }
    void setIgnoreAnchorPointForPosition(bool ignore) {
        m_ignoreAnchorPointForPosition = ignore;
        m_toParentDirty = true;
    }
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setContentSize(const Size& size);
    // The x scale; use getScaleX / getScaleY when they differ.
    float getScale() const { return m_scaleX; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getRotation() const { return m_rotation; }
    virtual void setRotation(float degrees);

    // --- look
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible);
    uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(uint8_t opacity);
    // Opacity after the cascade from ancestors that cascade theirs.
    uint8_t getDisplayedOpacity() const;
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    const Color3B& getColor() const { return m_color; }
    virtual void setColor(const Color3B& color);
    Color3B getDisplayedColor() const;
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }

    // --- transforms
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, with the node's anchor point as origin.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space, after scale and rotation.
    Rect getBoundingBox() const;

    // --- life cycle
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and scheduled callbacks, here and in every descendant.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // --- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduling
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    void schedule(SchedulerCallback callback, const std::string& key);
    void schedule(SchedulerCallback callback, float interval, const std::string& key);
    void schedule(SchedulerCallback callback, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(SchedulerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Pauses this node's actions, scheduled callbacks and event listeners (not
    // its children's). Pauses do not count: one resume undoes them all.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return m_paused; }

    // --- drawing: the renderer calls this for every visible node in draw
    // order with the node-to-world transform and the displayed opacity 0..1.
    virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*toWorld*/, float /*opacity*/) {}
    // True for nodes whose draw() draws their children itself through
    // Renderer::drawChildren (clipping); the renderer then leaves them alone.
    virtual bool drawsOwnChildren() const { return false; }
    // Draws this node and its descendants, attached or not, into the render
    // texture that has begun; its own transform places it. Logs and does
    // nothing when no render texture has begun.
    void visit();

    // --- user data
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }
    Ref* getUserObject() const { return m_userObject; }
    void setUserObject(Ref* object) { assignRetained(m_userObject, object); }

    // --- placement relative to the parent, applied by the layout pass
    const PercentLayout& getPercentLayout() const { return m_percentLayout; }
    void setPercentLayout(const PercentLayout& layout) { m_percentLayout = layout; }

    // Order in which the node was added among its siblings.
    long getOrderOfArrival() const { return m_orderOfArrival; }

protected:
    Node();
    ~Node() override;

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void sortChildren();
    void setParent(Node* parent) { m_parent = parent; }

    Node* m_parent = nullptr;
    RefVector<Node> m_children;
    int m_localZOrder = 0;
    long m_orderOfArrival = 0;
    int m_tag = INVALID_TAG;
    std::string m_name;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    bool m_ignoreAnchorPointForPosition = false;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    // The node-to-parent transform, rebuilt only after the geometry changed:
    // a draw asks it of every node, most of which stand still.
    mutable AffineTransform m_toParent;
    mutable bool m_toParentDirty = true;

    bool m_visible = true;
    uint8_t m_opacity = 255;
    bool m_cascadeOpacity = false;
    Color3B m_color;
    bool m_cascadeColor = false;

    bool m_running = false;
    bool m_paused = false;

    void* m_userData = nullptr;
    Ref* m_userObject = nullptr;
    PercentLayout m_percentLayout;
};

} // namespace engine
