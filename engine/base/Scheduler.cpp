/*
 * Runs per-frame updates, interval timers and functions queued from other threads. While update
 * runs its callbacks, new entries go to pending lists and removed ones are only marked dead, so
 * nothing being iterated moves or is deleted; compact merges and frees them afterwards. Pausing
 * works per target and covers both its updates and its timers. Only the function queue is locked,
 * so the other calls belong on the thread that runs update.
 */
#include "engine/base/Scheduler.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

namespace {
// Slack in seconds for accumulated rounding, so a timer due exactly on a frame does not slip to
// the next one.
constexpr double kTolerance = 1e-6;

// Keeps a target alive while its callback runs; the release goes through the
// frame's pool so a target that removes itself survives until the frame ends.
struct TargetGuard {
    explicit TargetGuard(Ref* target) : m_target(target) {
        if (m_target) m_target->retain();
    }
    ~TargetGuard() {
        if (m_target) m_target->autorelease();
    }
    Ref* m_target;
};
} // namespace

Scheduler::~Scheduler() {
    for (Timer* t : m_timers) delete t;
    for (Timer* t : m_pendingTimers) delete t;
    for (Update* u : m_updates) delete u;
    for (Update* u : m_pendingUpdates) delete u;
}

void Scheduler::schedule(SchedulerCallback callback, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    // A key and target name at most one live timer, so scheduling again replaces the old one and
    // restarts its count.
    unschedule(key, target);
    auto* timer = new Timer();
    timer->callback = std::move(callback);
    // No reference is taken here, so the target must be unscheduled before it is destroyed.
    timer->target = target;
    timer->key = key;
    timer->interval = interval > 0 ? interval : 0;
    timer->delay = delay > 0 ? delay : 0;
    timer->useDelay = delay > 0;
    timer->repeat = repeat;
    // This pauses the whole target, including what it scheduled earlier; passing false does not
    // resume a target that is already paused.
    if (paused && target) m_pausedTargets.insert(target);
    (m_updating ? m_pendingTimers : m_timers).push_back(timer);
}

void Scheduler::schedule(SchedulerCallback callback, Ref* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0, paused, key);
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    for (auto* list : {&m_timers, &m_pendingTimers})
        for (Timer* t : *list)
            if (t->alive && t->target == target && t->key == key) t->alive = false;
    // During update the entry may be the one whose callback is running, so deletion waits for the
    // end of the pass.
    if (!m_updating) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    // Pending timers count too, so a timer added by a callback is reported at once.
    for (auto* list : {&m_timers, &m_pendingTimers})
        for (const Timer* t : *list)
            if (t->alive && t->target == target && t->key == key) return true;
    return false;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, SchedulerCallback update, bool paused) {
    unscheduleUpdate(target);
    auto* entry = new Update();
    entry->callback = std::move(update);
    entry->target = target;
    entry->priority = priority;
    // Keeps updates of equal priority in the order they were scheduled.
    entry->order = m_nextUpdateOrder++;
    if (paused && target) m_pausedTargets.insert(target);
    (m_updating ? m_pendingUpdates : m_updates).push_back(entry);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (auto* list : {&m_updates, &m_pendingUpdates})
        for (Update* u : *list)
            if (u->target == target) u->alive = false;
    if (!m_updating) compact();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (auto* list : {&m_timers, &m_pendingTimers})
        for (Timer* t : *list)
            if (t->target == target) t->alive = false;
    // Besides marking updates dead, this call compacts the lists, which also frees the timers
    // marked above.
    unscheduleUpdate(target);
    m_pausedTargets.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&m_timers, &m_pendingTimers})
        for (Timer* t : *list) t->alive = false;
    for (auto* list : {&m_updates, &m_pendingUpdates})
        for (Update* u : *list) u->alive = false;
    m_pausedTargets.clear();
    if (!m_updating) compact();
}

void Scheduler::pauseTarget(Ref* target) {
    if (target) m_pausedTargets.insert(target);
}

void Scheduler::resumeTarget(Ref* target) { m_pausedTargets.erase(target); }

bool Scheduler::isTargetPaused(const Ref* target) const { return m_pausedTargets.count(target) > 0; }

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queuedFunctions.push_back(std::move(function));
}

void Scheduler::runQueuedFunctions() {
    std::vector<std::function<void()>> queued;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // Swapping lets the functions run without the lock, so one of them may queue another
        // without deadlock; that one waits for the next frame.
        queued.swap(m_queuedFunctions);
    }
    for (auto& function : queued) function();
}

void Scheduler::fireTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    // The first call is not a repeat: a repeat of 2 stops after the third call.
    auto finished = [&timer]() { return timer.repeat != REPEAT_FOREVER && timer.timesExecuted > timer.repeat; };
    if (timer.useDelay) {
        if (timer.elapsed + kTolerance < timer.delay) return;
        // Time beyond the delay counts towards the first interval: with a delay of 0.5 and 0.6
        // elapsed, 0.1 carries over.
        timer.elapsed -= timer.delay;
        timer.useDelay = false;
        timer.timesExecuted++;
        {
            TargetGuard guard(timer.target);
            timer.callback(static_cast<float>(timer.delay));
        }
        if (finished()) {
            timer.alive = false;
            return;
        }
    }
    // A zero interval means once per frame, with all the elapsed time passed as the step.
    double interval = timer.interval > 0 ? timer.interval : timer.elapsed;
    // Catches up after a long frame: an interval of 0.1 and 0.25 elapsed give two calls and leave
    // 0.05. The alive test stops the loop when a callback unschedules its own timer.
    while (timer.alive && timer.elapsed + kTolerance >= interval) {
        timer.elapsed -= interval;
        timer.timesExecuted++;
        {
            TargetGuard guard(timer.target);
            timer.callback(static_cast<float>(interval));
        }
        if (finished()) {
            timer.alive = false;
            break;
        }
        if (timer.interval <= 0 || timer.elapsed <= kTolerance) break;
    }
}

void Scheduler::update(float dt) {
    // Runs before m_updating is set, so timers and updates scheduled by queued functions join the
    // main lists and take part in this same frame.
    runQueuedFunctions();
    m_updating = true;

    // Sorting a copy leaves m_updates in insertion order, and its pointers stay valid because
    // nothing is deleted before compact.
    std::vector<Update*> updates = m_updates;
    std::stable_sort(updates.begin(), updates.end(), [](const Update* a, const Update* b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
    for (Update* u : updates) {
        // Checked right before each call, since an earlier callback in this pass may have removed
        // or paused this target.
        if (!u->alive || (u->target && isTargetPaused(u->target))) continue;
        TargetGuard guard(u->target);
        u->callback(dt);
    }

    std::vector<Timer*> timers = m_timers;
    for (Timer* t : timers) {
        // A paused timer is skipped before its elapsed time grows, so it resumes where it stopped.
        if (!t->alive || (t->target && isTargetPaused(t->target))) continue;
        fireTimer(*t, dt);
    }

    m_updating = false;
    // Entries added during the pass join the main lists here and first run in the next update.
    compact();
}

void Scheduler::compact() {
    // Merging comes before the sweep, so entries both added and removed within one pass are freed
    // as well.
    m_timers.insert(m_timers.end(), m_pendingTimers.begin(), m_pendingTimers.end());
    m_pendingTimers.clear();
    m_updates.insert(m_updates.end(), m_pendingUpdates.begin(), m_pendingUpdates.end());
    m_pendingUpdates.clear();
    auto deadTimer = [](Timer* t) {
        if (t->alive) return false;
        delete t;
        return true;
    };
    // The predicate deletes as it tests, which works because remove_if applies it exactly once per
    // element; erase then only trims the leftover slots.
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), deadTimer), m_timers.end());
    auto deadUpdate = [](Update* u) {
        if (u->alive) return false;
        delete u;
        return true;
    };
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), deadUpdate), m_updates.end());
}

} // namespace engine
