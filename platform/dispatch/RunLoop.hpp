#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "dispatch/Clock.hpp"
#include "dispatch/Task.hpp"

namespace vyn {

// The main run loop: runs the main queue's tasks one at a time, in the order posted, on the thread that
// runs the loop, and fires every timer of the process (a timer whose target is another queue only hands
// its handler to that queue).
//
// Time: deadlines are read from Clock::current(). With a VirtualClock an idle loop jumps the clock to the
// next deadline, but only while no background work is in flight, so a reply still on its way is never
// overtaken by a timer. Work posted to a worker queue counts as in flight until it has finished, and with
// it any completion it posts back.
//
// Posting and scheduling are thread-safe; the run methods are for the main thread. Every run method that
// can wait takes a timeout in real (steady) time and says whether it reached its goal.
class RunLoop {
public:
    using TimerId = std::uint64_t;
    using RealDuration = std::chrono::steady_clock::duration;

    static RunLoop& main();

    // Runs until stop() is called.
    void run();
    void stop();
    // Runs until `predicate` holds (checked before each task). False when `timeout` ran out first.
    bool runUntil(const std::function<bool()>& predicate, RealDuration timeout = std::chrono::seconds(10));
    // Runs ready tasks and due timers until none is left and no background work is in flight; the clock
    // is not moved. False when `timeout` ran out first.
    bool runUntilIdle(RealDuration timeout = std::chrono::seconds(10));
    // Runs for `span` of clock time: a virtual clock jumps from deadline to deadline and ends exactly at
    // now + span; the system clock is waited for. False when `timeout` ran out first.
    bool runFor(Clock::duration span, RealDuration timeout = std::chrono::seconds(10));

    void post(Task task);
    // `fire` runs on this loop once the clock reaches `deadline`.
    TimerId schedule(Clock::time_point deadline, Task fire);
    void cancel(TimerId timer);

    void beginBackgroundWork();
    void endBackgroundWork();
    std::size_t backgroundWorkInFlight() const;

    // The deadline of the earliest timer, if any.
    std::optional<Clock::time_point> nextDeadline() const;

private:
    enum class IdlePolicy { jumpToNextDeadline, stayAtNow };

    // Runs one ready task or due timer; false when there was none.
    bool runOne();
    // Waits until something may be ready, jumping a virtual clock when allowed. `horizon` bounds how far
    // a virtual clock may jump. False when nothing can ever happen before `limit`.
    void waitForWork(std::chrono::steady_clock::time_point limit, IdlePolicy policy,
                     std::optional<Clock::time_point> horizon);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> ready_;
    std::map<std::pair<Clock::time_point, TimerId>, Task> timers_;
    std::unordered_map<TimerId, Clock::time_point> timerDeadlines_;
    TimerId nextTimerId_ = 1;
    std::size_t backgroundWork_ = 0;
    bool stopRequested_ = false;
};

}  // namespace vyn
