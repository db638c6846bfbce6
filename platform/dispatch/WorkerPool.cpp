/*
 * Queues jobs under one mutex and runs them on threads started on demand, which loop taking the
 * oldest job until shutdown.
 */
#include "dispatch/WorkerPool.hpp"

namespace vyn {

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool(64);
    return pool;
}

WorkerPool::WorkerPool(std::size_t maximumThreads) : maximumThreads_(maximumThreads) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) {
        thread.join();
    }
}

void WorkerPool::submit(Task job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // A notified thread counts as idle until it wakes, so idle threads are compared with all
        // queued jobs: one idle thread and two jobs start another.
        if (idleThreads_ < jobs_.size() && threads_.size() < maximumThreads_) {
            threads_.emplace_back([this] { work(); });
        }
    }
    wake_.notify_one();
}

void WorkerPool::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idleThreads_;
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idleThreads_;
        // Stopping alone does not end a thread: queued jobs are run first, and the destructor's
        // join waits for them.
        if (jobs_.empty()) {
            return;
        }
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        runGuarded(job);
        lock.lock();
    }
}

}  // namespace vyn
