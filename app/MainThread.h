#pragma once

#include <functional>

// Native entries may be called by the host on any thread, but the director,
// the scene graph and the notification centre belong to the main thread.
class MainThread {
public:
    MainThread() = delete;

    // Runs `work` at once on the main thread; from another thread, hands it
    // to the main thread, which runs it at the start of its next frame.
    static void run(std::function<void()> work);
};
