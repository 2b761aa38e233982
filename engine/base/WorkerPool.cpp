/*
 * Runs jobs from one mutex-guarded queue on threads that sleep until a job or the stop flag
 * arrives. Stopping does not drop work: a thread returns only once the queue is empty, and the
 * destructor joins them all.
 */
#include "engine/base/WorkerPool.h"

namespace engine {

WorkerPool::WorkerPool(unsigned threads) : m_size(threads > 0 ? threads : 1) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

void WorkerPool::post(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
        if (m_threads.empty())
            for (unsigned i = 0; i < m_size; ++i) m_threads.emplace_back([this] { work(); });
    }
    m_wake.notify_one();
}

void WorkerPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_jobs.empty()) return;  // stopping, and nothing left to run
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Runs outside the lock, so other threads can take jobs and a job may post another.
        job();
    }
}

} // namespace engine
