#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "dispatch/Task.hpp"

namespace vyn {

// The threads behind every queue but the main one. A thread is added whenever a job arrives and none is
// idle (up to a cap), so blocking work such as an HTTP exchange never starves the others.
class WorkerPool {
public:
    static WorkerPool& shared();

    explicit WorkerPool(std::size_t maximumThreads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void submit(Task job);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idleThreads_ = 0;
    std::size_t maximumThreads_;
    bool stopping_ = false;
};

}  // namespace vyn
