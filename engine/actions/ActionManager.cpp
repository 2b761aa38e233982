#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace engine {

ActionManager* ActionManager::create() { return new ActionManager(); }

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = m_lookup.find(target);
    return it == m_lookup.end() ? nullptr : const_cast<Entry*>(&m_entries[it->second]);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    if (action->getTarget()) {
        log("ActionManager: action with tag %d is already running; run a clone instead", action->getTag());
        return;
    }
    Entry* entry = find(target);
    if (!entry) {
        target->retain();
        m_lookup[target] = m_entries.size();
        m_entries.push_back(Entry{target, {}, paused});
        entry = &m_entries.back();
    }
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

// Empties the slot first, so a stop that reaches back into the manager sees
// the action gone. Slots and entries left empty are tidied after the next
// frame (or by removeAllActions): removing the actions of every node of a
// big scene one by one stays linear.
void ActionManager::removeSlot(Action*& slot) {
    Action* action = slot;
    slot = nullptr;
    m_hasEmptySlots = true;
    action->stop();
    if (m_updating) {
        m_removedInFrame.push_back(action);
    } else {
        action->release();
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getOriginalTarget());
    if (!entry) return;
    for (Action*& slot : entry->actions) {
        if (slot == action) {
            removeSlot(slot);
            break;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = m_lookup.find(target);
    if (it == m_lookup.end()) return;
    // By index and with the count taken first: a stop may run new actions,
    // which moves the lists and is not undone here.
    size_t index = it->second;
    size_t count = m_entries[index].actions.size();
    for (size_t i = 0; i < count; ++i)
        if (m_entries[index].actions[i]) removeSlot(m_entries[index].actions[i]);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (Action*& slot : entry->actions) {
        if (slot && slot->getTag() == tag) {
            removeSlot(slot);
            break;
        }
    }
}

void ActionManager::removeAllActions() {
    // Index loops: a stop may add actions to entries further on.
    for (size_t e = 0; e < m_entries.size(); ++e)
        for (size_t i = 0; i < m_entries[e].actions.size(); ++i)
            if (m_entries[e].actions[i]) removeSlot(m_entries[e].actions[i]);
    if (!m_updating) compact();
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
                                             [](const Action* a) { return a != nullptr; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t total = 0;
    for (const Entry& entry : m_entries)
        total += static_cast<size_t>(std::count_if(entry.actions.begin(), entry.actions.end(),
                                                   [](const Action* a) { return a != nullptr; }));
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
    m_updating = true;
    // Counts taken up front: what callbacks add waits for the next frame.
    // Indices, not references: a callback may add an entry and move them.
    size_t entryCount = m_entries.size();
    for (size_t e = 0; e < entryCount; ++e) {
        if (m_entries[e].paused) continue;
        size_t actionCount = m_entries[e].actions.size();
        for (size_t i = 0; i < actionCount; ++i) {
            Action* action = m_entries[e].actions[i];
            if (!action) continue;
            action->step(dt);
            Action*& slot = m_entries[e].actions[i];
            if (slot == action && action->isDone()) removeSlot(slot);
        }
    }
    m_updating = false;
    std::vector<Action*> removed;
    removed.swap(m_removedInFrame);
    for (Action* action : removed) action->release();
    compact();
}

void ActionManager::compact() {
    if (!m_hasEmptySlots) return;
    m_hasEmptySlots = false;
    size_t kept = 0;
    for (size_t e = 0; e < m_entries.size(); ++e) {
        Entry& entry = m_entries[e];
        entry.actions.erase(std::remove(entry.actions.begin(), entry.actions.end(), nullptr), entry.actions.end());
        if (entry.actions.empty()) {
            m_lookup.erase(entry.target);
            // Through the pool: the target may be in the middle of a callback.
            entry.target->autorelease();
            continue;
        }
        if (kept != e) {
            m_entries[kept] = std::move(entry);
            m_lookup[m_entries[kept].target] = kept;
        }
        ++kept;
    }
    m_entries.resize(kept);
}

} // namespace engine
