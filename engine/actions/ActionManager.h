#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node, once a frame, before other updates.
// Actions of a paused target hold still. Targets run in the order they got
// their first action, a target's actions in the order they were added; an
// action added during the frame takes its first step on the next one.
class ActionManager : public Ref {
public:
    static ActionManager* create();

    // Ignored (with a log line) for an action that is already running.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    // A target with its actions, kept by value in run order so the frame
    // walks them in one sweep. While the frame runs entries are only
    // appended (a removed action leaves an empty slot); they are tidied after.
    struct Entry {
        Node* target = nullptr;
        std::vector<Action*> actions;
        bool paused = false;
    };

    ActionManager() = default;
    ~ActionManager() override;
    Entry* find(const Node* target) const;
    void removeSlot(Action*& slot);
    // Drops empty slots and entries left without actions (releasing their
    // targets through the pool).
    void compact();

    std::unordered_map<const Node*, size_t> m_lookup;  // index into m_entries
    std::vector<Entry> m_entries;
    // Actions removed while the frame runs, released after it, so one that
    // a callback removes stays valid until its step has returned.
    std::vector<Action*> m_removedInFrame;
    bool m_updating = false;
    bool m_hasEmptySlots = false;
};

} // namespace engine
