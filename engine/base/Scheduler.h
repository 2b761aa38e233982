#pragma once

#include <climits>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace engine {

class Ref;

using SchedulerCallback = std::function<void(float)>;

// Per-frame updates and timed callbacks, driven by the director's frames.
//
// Timing: a timer scheduled with interval i fires on the first frame at which
// at least i seconds have passed since it was scheduled (with a 1 us
// tolerance, so 0.1 s at 1/60 s fires on the sixth frame). With a delay d the
// first call comes after d, the later ones every i. `repeat` counts the calls
// after the first: repeat 0 fires once, REPEAT_FOREVER never stops.
// Callbacks added while the scheduler runs start counting on the next frame.
class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;
    // Priority of the action manager's update: before every other update.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void schedule(SchedulerCallback callback, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(SchedulerCallback callback, Ref* target, float interval, bool paused, const std::string& key);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;

    // Calls `update(dt)` every frame, lower priorities first, ties in the order
    // they were added. One update per target.
    void scheduleUpdate(Ref* target, int priority, SchedulerCallback update, bool paused);
    void unscheduleUpdate(Ref* target);
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Hands work to the main thread; safe from any thread. Runs at the start
    // of the next frame.
    void performFunctionInMainThread(std::function<void()> function);
    // Whether the caller runs on the main thread: the one that made the
    // scheduler (the director's thread).
    bool isMainThread() const { return std::this_thread::get_id() == m_mainThread; }
    // Runs what other threads queued, in order (the director does this first
    // in every frame; tests may call it).
    void runQueuedFunctions();

    void update(float dt);

private:
    struct Timer {
        SchedulerCallback callback;
        Ref* target = nullptr;
        std::string key;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned repeat = 0;
        unsigned timesExecuted = 0;
        bool useDelay = false;
        bool alive = true;
    };
    struct Update {
        SchedulerCallback callback;
        Ref* target = nullptr;
        int priority = 0;
        long order = 0;
        bool alive = true;
    };

    void fireTimer(Timer& timer, float dt);
    void compact();

    std::vector<Timer*> m_timers;
    std::vector<Update*> m_updates;
    std::vector<Timer*> m_pendingTimers;
    std::vector<Update*> m_pendingUpdates;
    std::unordered_set<const Ref*> m_pausedTargets;
    long m_nextUpdateOrder = 0;
    bool m_updating = false;

    const std::thread::id m_mainThread = std::this_thread::get_id();
    std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_queuedFunctions;
};

} // namespace engine
