#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of every action. The action manager calls `startWithTarget` when the
// action is run, then `step(dt)` once a frame until `isDone`, then `stop`.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh copy that can run on another target or again in a sequence.
    virtual Action* clone() const = 0;
    // The opposite action, or null when it has none.
    virtual Action* reverse() const { return nullptr; }

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    // Progress 0..1 applied to the target.
    virtual void update(float /*progress*/) {}

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setTarget(Node* target) { m_target = target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;

    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = INVALID_TAG;
};

// An action with a duration in seconds: what sequences, spawns and repeats
// are made of.
class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }

protected:
    float m_duration = 0;
};

// An action spread over its duration. Progress moves by the frame's dt from
// the first step on: a 1 s action run before a frame reaches its end on the
// 60th frame at 1/60 s. Sequences, spawns, repeats and eases drive their
// steps through `update` alone, so a subclass does all its work there.
class ActionInterval : public FiniteTimeAction {
public:
    // Times closer than this count as equal, so a frame whose float step lands
    // on the end of an action (or of a step in a sequence) reaches it.
    static constexpr double TIME_TOLERANCE = 1e-6;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    double getElapsed() const { return m_elapsed; }

protected:
    bool initWithDuration(float duration);

    double m_elapsed = 0;
};

// An action that does all it does on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

private:
    bool m_done = false;
};

// The second half of two-phase creation: hands an initialised action to the
// frame's pool, drops one whose init failed.
template <typename T>
T* autoreleaseIfInitialised(T* action, bool initialised) {
    if (!initialised) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

} // namespace engine
