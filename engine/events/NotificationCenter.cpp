/*
 * Keeps one ordered list of observers and calls those matching a posted name. A post works on its
 * own copy of the matching entries, so callbacks may change the list freely; the removed flag on
 * each shared entry tells a running post to skip it. Each way of removing an observer therefore
 * sets that flag as well as dropping the entry.
 */
#include "engine/events/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter* center = new NotificationCenter();
    return center;
}

void NotificationCenter::addObserver(Ref* target, NotificationCallback callback, const std::string& name) {
    if (hasObserver(target, name)) return;
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->callback = std::move(callback);
    observer->name = name;
    m_observers.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    auto it = std::find_if(m_observers.begin(), m_observers.end(), [&](const std::shared_ptr<Observer>& o) {
        return o->target == target && o->name == name;
    });
    // At most one entry can match, since addObserver refuses a second one for the same target and
    // name.
    if (it == m_observers.end()) return;
    (*it)->removed = true;
    m_observers.erase(it);
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int removed = 0;
    // The predicate runs exactly once per entry, so flagging and counting inside it are reliable;
    // the order of the kept observers does not change.
    auto kept = std::remove_if(m_observers.begin(), m_observers.end(), [&](const std::shared_ptr<Observer>& o) {
        if (o->target != target) return false;
        o->removed = true;
        ++removed;
        return true;
    });
    m_observers.erase(kept, m_observers.end());
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    std::vector<std::shared_ptr<Observer>> matching;
    for (const auto& observer : m_observers)
        if (observer->name == name) matching.push_back(observer);
    for (const auto& observer : matching) {
        // Tested just before each call, because an earlier callback in this post may have removed
        // this observer.
        if (observer->removed || !observer->callback) continue;
        // A target that drops its last reference inside its own callback
        // (a dialog removing itself) lives until the end of the frame.
        if (observer->target) {
            observer->target->retain();
            observer->target->autorelease();
        }
        observer->callback(object);
    }
}

bool NotificationCenter::hasObserver(const Ref* target, const std::string& name) const {
    return std::any_of(m_observers.begin(), m_observers.end(), [&](const std::shared_ptr<Observer>& o) {
        return o->target == target && o->name == name;
    });
}

void NotificationCenter::reset() {
    for (const auto& observer : m_observers) observer->removed = true;
    m_observers.clear();
}

} // namespace engine
