/*
 * Routes tasks to the main run loop or the worker pool. Pool work is counted with the run loop
 * from submission to completion, so the loop knows when something may still arrive. A serial queue
 * keeps its order by having at most one drain job at a time.
 */
#include "dispatch/DispatchQueue.hpp"

#include "dispatch/RunLoop.hpp"
#include "dispatch/WorkerPool.hpp"

namespace vyn {

const std::shared_ptr<DispatchQueue>& DispatchQueue::main() {
    static const auto queue = std::make_shared<DispatchQueue>("com.apple.main-thread", Kind::main);
    return queue;
}

const std::shared_ptr<DispatchQueue>& DispatchQueue::global() {
    static const auto queue = std::make_shared<DispatchQueue>("com.apple.root.default-qos", Kind::concurrent);
    return queue;
}

std::shared_ptr<DispatchQueue> DispatchQueue::make(std::string label, Kind kind) {
    return std::make_shared<DispatchQueue>(std::move(label), kind);
}

DispatchQueue::DispatchQueue(std::string label, Kind kind) : label_(std::move(label)), kind_(kind) {}

void DispatchQueue::async(Task task) {
    auto& loop = RunLoop::main();
    switch (kind_) {
        case Kind::main:
            loop.post(std::move(task));
            return;
        case Kind::concurrent:
            // Counted before submission, so the loop cannot appear idle while the task waits for a
            // worker.
            loop.beginBackgroundWork();
            WorkerPool::shared().submit([task = std::move(task), &loop] {
                runGuarded(task);
                loop.endBackgroundWork();
            });
            return;
        case Kind::serial: {
            loop.beginBackgroundWork();
            std::lock_guard lock(mutex_);
            pending_.push_back(std::move(task));
            if (!draining_) {
                draining_ = true;
                // The job holds a reference, so the queue outlives its pending tasks even if its
                // owner lets go.
                WorkerPool::shared().submit([self = shared_from_this()] { self->drainSerial(); });
            }
            return;
        }
    }
}

void DispatchQueue::drainSerial() {
    auto& loop = RunLoop::main();
    while (true) {
        Task task;
        {
            std::lock_guard lock(mutex_);
            if (pending_.empty()) {
                // Cleared under the same lock as the empty check; otherwise a task added in
                // between would find draining_ set and start no drain.
                draining_ = false;
                return;
            }
            task = std::move(pending_.front());
            pending_.pop_front();
        }
        // Runs unlocked, so a task may call async on its own queue.
        runGuarded(task);
        loop.endBackgroundWork();
    }
}

void DispatchQueue::asyncAfter(Clock::time_point deadline, Task task) {
    // A waiting deadline does not keep the queue alive: if the queue is gone by then, the task is
    // dropped.
    std::weak_ptr<DispatchQueue> weakQueue = weak_from_this();
    RunLoop::main().schedule(deadline, [weakQueue, task = std::move(task)]() mutable {
        if (auto queue = weakQueue.lock()) {
            queue->async(std::move(task));
        }
    });
}

}  // namespace vyn
