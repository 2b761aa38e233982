#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace engine {

ActionManager* ActionManager::create() { return new ActionManager(); }

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = m_entries.find(target);
    return it == m_entries.end() ? nullptr : const_cast<Entry*>(&it->second);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = find(target);
    if (!entry) {
        entry = &m_entries[target];
        entry->paused = paused;
        m_order.push_back(target);
        target->retain();
    }
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& pair : m_entries) {
        auto& list = pair.second.actions;
        auto it = std::find(list.begin(), list.end(), action);
        if (it != list.end()) {
            *it = nullptr;
            action->stop();
            action->release();
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (Action*& action : entry->actions) {
        if (!action) continue;
        Action* a = action;
        action = nullptr;
        a->stop();
        a->release();
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (Action*& action : entry->actions) {
        if (action && action->getTag() == tag) {
            Action* a = action;
            action = nullptr;
            a->stop();
            a->release();
            return;
        }
    }
}

void ActionManager::removeAllActions() {
    std::vector<const Node*> targets = m_order;
    for (const Node* target : targets) removeAllActionsFromTarget(const_cast<Node*>(target));
    for (const Node* target : targets) const_cast<Node*>(target)->autorelease();
    m_entries.clear();
    m_order.clear();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return nullptr;
    for (Action* action : entry->actions)
        if (action && action->getTag() == tag) return action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                             [](Action* a) { return a != nullptr; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t total = 0;
    for (const auto& pair : m_entries) total += getNumberOfRunningActionsInTarget(pair.first);
    return total;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    std::vector<const Node*> targets = m_order;
    for (const Node* target : targets) {
        Entry* entry = find(target);
        if (!entry || entry->paused) continue;
        // Index loop: actions run from a callback may append to this list.
        for (size_t i = 0; i < entry->actions.size(); ++i) {
            Action* action = entry->actions[i];
            if (!action) continue;
            action->retain();
            action->step(dt);
            entry = find(target);
            if (entry && i < entry->actions.size() && entry->actions[i] == action && action->isDone()) {
                entry->actions[i] = nullptr;
                action->stop();
                action->release();
            }
            action->release();
            if (!entry) break;
        }
    }
    // Drop finished slots and targets with nothing left to run.
    for (auto it = m_order.begin(); it != m_order.end();) {
        Entry* entry = find(*it);
        entry->actions.erase(std::remove(entry->actions.begin(), entry->actions.end(), nullptr),
                             entry->actions.end());
        if (entry->actions.empty()) {
            Node* target = const_cast<Node*>(*it);
            m_entries.erase(*it);
            it = m_order.erase(it);
            target->autorelease();
        } else {
            ++it;
        }
    }
}

} // namespace engine
