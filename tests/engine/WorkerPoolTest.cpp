/*
 * Posts 200 short jobs to a pool of three threads and checks that they ran off the calling thread
 * and had finished once the pool was destroyed.
 */
#include "engine/base/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace {

TEST(WorkerPoolTest, RunsEveryJobOnItsOwnThreadsAndWaitsForThemAtTheEnd) {
    std::atomic<int> done{0};
    std::mutex mutex;
    std::set<std::thread::id> threads;
    {
        engine::WorkerPool pool(3);
        for (int i = 0; i < 200; ++i)
            pool.post([&] {
                {
                    // Jobs run at the same time and std::set is not thread-safe, so the insert
                    // needs the lock.
                    std::lock_guard<std::mutex> lock(mutex);
                    threads.insert(std::this_thread::get_id());
                }
                ++done;
            });
    }
    // Valid only after the block: the pool's destructor does the waiting.
    EXPECT_EQ(done.load(), 200);
    EXPECT_FALSE(threads.count(std::this_thread::get_id()));
    EXPECT_LE(threads.size(), 3u);
}

} // namespace
