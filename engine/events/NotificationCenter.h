#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

using NotificationCallback = std::function<void(Ref* object)>;

// Named notifications delivered synchronously, inside `postNotification`, to
// the observers of that name in the order they were added. There is no sender
// filter: every observer of the name gets every post.
//
// Observers may be added or removed from inside a callback: one removed
// during a post is not called any more in that post, one added during a post
// is first called by the next post. The centre does not own its targets; an
// observer's target is kept alive while its callback runs.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();

    // A second observer for the same target and name is ignored (the first
    // one stays), so re-registering on every enter is harmless.
    void addObserver(Ref* target, NotificationCallback callback, const std::string& name);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many observers were removed.
    int removeAllObservers(Ref* target);
    void postNotification(const std::string& name, Ref* object = nullptr);

    bool hasObserver(const Ref* target, const std::string& name) const;
    size_t getObserverCount() const { return m_observers.size(); }

    // Drops every observer (tests start clean).
    void reset();

private:
    NotificationCenter() = default;

    struct Observer {
        Ref* target = nullptr;
        NotificationCallback callback;
        std::string name;
        bool removed = false;
    };

    // Shared so a post in progress can hold the observers it is about to call
    // while callbacks change the list.
    std::vector<std::shared_ptr<Observer>> m_observers;
};

} // namespace engine
