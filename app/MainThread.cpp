/*
 * Asks the scheduler which thread is calling, then either runs the work in place or queues it.
 */
#include "app/MainThread.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

void MainThread::run(std::function<void()> work) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (scheduler->isMainThread()) {
        // Here the work is finished when run() returns; queued work may still be waiting.
        work();
    } else {
        scheduler->performFunctionInMainThread(std::move(work));
    }
}
