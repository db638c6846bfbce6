#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "dispatch/Clock.hpp"
#include "dispatch/DispatchQueue.hpp"
#include "dispatch/RunLoop.hpp"

namespace vyn {

// A timer whose handler runs on a given queue. Created suspended: `schedule` sets the first deadline and
// the optional repeat interval, `resume` arms it. A tick that falls due while suspended is delivered once on
// resume. The owner keeps the timer alive: once the last reference is gone it never fires again.
// All members are thread-safe.
class DispatchSourceTimer : public std::enable_shared_from_this<DispatchSourceTimer> {
public:
    static std::shared_ptr<DispatchSourceTimer> make(std::shared_ptr<DispatchQueue> queue);

    explicit DispatchSourceTimer(std::shared_ptr<DispatchQueue> queue);
    ~DispatchSourceTimer();

    void schedule(Clock::time_point deadline, std::optional<Clock::duration> repeating = std::nullopt,
                  Clock::duration leeway = Clock::duration::zero());
    void setEventHandler(Task handler);
    void resume();
    void suspend();
    void cancel();
    bool isCancelled() const;

private:
    void arm(std::unique_lock<std::mutex>& lock);
    void disarm(std::unique_lock<std::mutex>& lock);
    void fire();

    std::shared_ptr<DispatchQueue> queue_;
    mutable std::mutex mutex_;
    std::shared_ptr<Task> handler_;
    std::optional<Clock::time_point> deadline_;
    std::optional<Clock::duration> interval_;
    std::optional<RunLoop::TimerId> armed_;
    bool suspended_ = true;
    bool tickPending_ = false;
    bool cancelled_ = false;
};

}  // namespace vyn
