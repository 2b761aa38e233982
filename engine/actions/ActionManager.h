#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node, once a frame, before other updates.
// Actions of a paused target hold still.
class ActionManager : public Ref {
public:
    static ActionManager* create();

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
    ActionManager() = default;
    ~ActionManager() override;

    struct Entry {
        std::vector<Action*> actions;
        bool paused = false;
    };
    Entry* find(const Node* target) const;

    std::unordered_map<const Node*, Entry> m_entries;
    std::vector<const Node*> m_order;
};

} // namespace engine
