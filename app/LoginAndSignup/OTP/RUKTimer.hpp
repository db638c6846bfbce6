#pragma once

#include <functional>
#include <memory>

namespace vyn {

class DispatchQueue;
class DispatchSourceTimer;

// A countdown of minutes and seconds, one second per tick on its own queue, each tick reported on the main
// thread; the time-out runs once, when the count reaches zero. Ticks of a timer that has been replaced or
// stopped are dropped, and destroying the countdown cancels its timer. Main thread only.
class RUKTimer : public std::enable_shared_from_this<RUKTimer> {
public:
    using Completion = std::function<void(int minutes, int seconds)>;
    // Gives the queue a newly started timer fires on.
    using TimerQueueSource = std::function<std::shared_ptr<DispatchQueue>()>;

    // Each start fires on a concurrent queue of its own unless `timerQueue` names the queue to use.
    RUKTimer(int minutes, int seconds, TimerQueueSource timerQueue = ownTimerQueue)
        : minutes_(minutes), seconds_(seconds), timerQueue_(std::move(timerQueue)) {}
    ~RUKTimer();
    RUKTimer(const RUKTimer&) = delete;
    RUKTimer& operator=(const RUKTimer&) = delete;

    // Starts (or restarts, replacing the running timer) from the current count; the first tick is at once.
    void newValue(Completion completion);
    void setTimeout(std::function<void()> timeout) { timeout_ = std::move(timeout); }
    int minutes() const { return minutes_; }
    int seconds() const { return seconds_; }
    bool isRunning() const { return timer_ != nullptr; }

private:
    static std::shared_ptr<DispatchQueue> ownTimerQueue();
    void tick(const std::weak_ptr<DispatchSourceTimer>& source, const Completion& completion);
    void stopTimer();

    std::shared_ptr<DispatchSourceTimer> timer_;
    int minutes_ = 0;
    int seconds_ = 0;
    std::function<void()> timeout_;
    TimerQueueSource timerQueue_;
};

}  // namespace vyn
