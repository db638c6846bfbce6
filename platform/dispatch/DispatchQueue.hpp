#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "dispatch/Clock.hpp"
#include "dispatch/Task.hpp"

namespace vyn {

// A queue of tasks. The main queue runs its tasks on the main run loop, one at a time, in order; a serial
// queue runs its tasks one at a time on the worker pool; a concurrent queue (the global one among them)
// starts each task as soon as a worker is free. `async` never runs a task inline and is thread-safe.
class DispatchQueue : public std::enable_shared_from_this<DispatchQueue> {
public:
    enum class Kind { main, serial, concurrent };

    static const std::shared_ptr<DispatchQueue>& main();
    static const std::shared_ptr<DispatchQueue>& global();
    static std::shared_ptr<DispatchQueue> make(std::string label, Kind kind = Kind::serial);

    DispatchQueue(std::string label, Kind kind);

    void async(Task task);
    // Runs `task` on this queue once the clock reaches `deadline`.
    void asyncAfter(Clock::time_point deadline, Task task);
    void asyncAfter(Clock::duration delay, Task task) {
        asyncAfter(Clock::currentTime() + delay, std::move(task));
    }

    const std::string& label() const { return label_; }
    Kind kind() const { return kind_; }

private:
    void drainSerial();

    std::string label_;
    Kind kind_;
    std::mutex mutex_;
    std::deque<Task> pending_;
    bool draining_ = false;
};

}  // namespace vyn
