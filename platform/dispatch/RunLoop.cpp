/*
 * Runs posted tasks and due timers one at a time on the calling thread. Other threads add work
 * under mutex_ and wake the loop through wake_. Each run method repeats runOne() and, when nothing
 * is ready, calls waitForWork(), which sleeps or moves a virtual clock forward. Timer deadlines
 * follow the installed Clock, while timeouts are measured in real time on the steady clock.
 */
#include "dispatch/RunLoop.hpp"

#include <optional>

namespace vyn {
namespace {

using SteadyClock = std::chrono::steady_clock;

// How long an idle loop on the system clock sleeps at most before looking at the clock again.
constexpr auto kIdlePoll = std::chrono::milliseconds(50);

VirtualClock* virtualClock(const std::shared_ptr<Clock>& clock) {
    return dynamic_cast<VirtualClock*>(clock.get());
}

}  // namespace

RunLoop& RunLoop::main() {
    static RunLoop loop;
    return loop;
}

void RunLoop::post(Task task) {
    {
        std::lock_guard lock(mutex_);
        ready_.push_back(std::move(task));
    }
    wake_.notify_all();
}

RunLoop::TimerId RunLoop::schedule(Clock::time_point deadline, Task fire) {
    TimerId id;
    {
        std::lock_guard lock(mutex_);
        id = nextTimerId_++;
        // Ids grow, so timers with equal deadlines fire in the order they were scheduled. The
        // second map finds the deadline, and so this key, from the id alone.
        timers_.emplace(std::pair{deadline, id}, std::move(fire));
        timerDeadlines_.emplace(id, deadline);
    }
    wake_.notify_all();
    return id;
}

void RunLoop::cancel(TimerId timer) {
    std::lock_guard lock(mutex_);
    auto found = timerDeadlines_.find(timer);
    // The timer has fired, was cancelled, or already waits among the ready tasks, where it can no
    // longer be withdrawn.
    if (found == timerDeadlines_.end()) {
        return;
    }
    timers_.erase({found->second, timer});
    timerDeadlines_.erase(found);
}

void RunLoop::beginBackgroundWork() {
    std::lock_guard lock(mutex_);
    ++backgroundWork_;
}

void RunLoop::endBackgroundWork() {
    {
        std::lock_guard lock(mutex_);
        --backgroundWork_;
    }
    // A waiting loop may now be idle, or free to move a virtual clock.
    wake_.notify_all();
}

std::size_t RunLoop::backgroundWorkInFlight() const {
    std::lock_guard lock(mutex_);
    return backgroundWork_;
}

std::optional<Clock::time_point> RunLoop::nextDeadline() const {
    std::lock_guard lock(mutex_);
    if (timers_.empty()) {
        return std::nullopt;
    }
    return timers_.begin()->first.first;
}

bool RunLoop::runOne() {
    Task task;
    {
        std::unique_lock lock(mutex_);
        auto now = Clock::currentTime();
        // Due timers queue up behind the tasks already posted, earliest deadline first.
        while (!timers_.empty() && timers_.begin()->first.first <= now) {
            auto node = timers_.extract(timers_.begin());
            timerDeadlines_.erase(node.key().second);
            ready_.push_back(std::move(node.mapped()));
        }
        if (ready_.empty()) {
            return false;
        }
        task = std::move(ready_.front());
        ready_.pop_front();
    }
    // Runs without the lock, so the task may post, schedule or cancel. One task per call lets the
    // run methods check their end conditions in between.
    runGuarded(task);
    return true;
}

void RunLoop::waitForWork(SteadyClock::time_point limit, IdlePolicy policy,
                          std::optional<Clock::time_point> horizon) {
    auto clock = Clock::current();
    std::unique_lock lock(mutex_);
    // Work posted after runOne() gave up has already sent its wake-up, so sleeping without this
    // check could miss it.
    if (!ready_.empty() || stopRequested_) {
        return;
    }
    auto* virtualTime = virtualClock(clock);
    std::optional<Clock::time_point> next;
    if (!timers_.empty()) {
        next = timers_.begin()->first.first;
    }
    if (virtualTime != nullptr) {
        // Virtual time stands still while pool work is in flight, because that work may still post
        // tasks that belong before the next deadline.
        if (backgroundWork_ == 0 && policy == IdlePolicy::jumpToNextDeadline) {
            auto target = next;
            // With the next timer at 30 and the horizon at 20, the clock moves to 20 and the timer
            // stays pending.
            if (horizon && (!target || *horizon < *target)) {
                target = horizon;
            }
            if (target) {
                virtualTime->advanceTo(*target);
                return;
            }
        }
        // Sleeping does not move a virtual clock, so pending deadlines play no part in how long to
        // wait.
        wake_.wait_until(lock, limit);
        return;
    }
    // The short cap matters because the sleep uses the steady clock: a system clock that is
    // adjusted or replaced meanwhile is noticed at the next poll.
    auto wakeAt = std::min(limit, SteadyClock::now() + kIdlePoll);
    if (next) {
        // Converts the time left into a steady-clock wait, with zero for overdue timers. A timer
        // due in 20 ms ends the sleep after 20 ms; one due in 3 s leaves the 50 ms cap, and the
        // caller loops.
        auto untilDeadline = std::chrono::duration_cast<SteadyClock::duration>(*next - clock->now());
        wakeAt =
            std::min(wakeAt, SteadyClock::now() + std::max(untilDeadline, SteadyClock::duration::zero()));
    }
    if (horizon) {
        auto untilHorizon = std::chrono::duration_cast<SteadyClock::duration>(*horizon - clock->now());
        wakeAt = std::min(wakeAt, SteadyClock::now() + std::max(untilHorizon, SteadyClock::duration::zero()));
    }
    wake_.wait_until(lock, wakeAt);
}

void RunLoop::run() {
    {
        std::lock_guard lock(mutex_);
        // A stop requested before this point is forgotten.
        stopRequested_ = false;
    }
    while (true) {
        {
            std::lock_guard lock(mutex_);
            // Checked between tasks: the running task finishes, and those still queued stay for a
            // later run.
            if (stopRequested_) {
                stopRequested_ = false;
                return;
            }
        }
        if (!runOne()) {
            waitForWork(SteadyClock::now() + std::chrono::hours(24), IdlePolicy::jumpToNextDeadline,
                        std::nullopt);
        }
    }
}

void RunLoop::stop() {
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = true;
    }
    wake_.notify_all();
}

bool RunLoop::runUntil(const std::function<bool()>& predicate, RealDuration timeout) {
    auto limit = SteadyClock::now() + timeout;
    // Tested before the timeout, so a condition that already holds succeeds even with a zero
    // timeout.
    while (!predicate()) {
        if (SteadyClock::now() >= limit) {
            return false;
        }
        if (!runOne()) {
            waitForWork(limit, IdlePolicy::jumpToNextDeadline, std::nullopt);
        }
    }
    return true;
}

bool RunLoop::runUntilIdle(RealDuration timeout) {
    auto limit = SteadyClock::now() + timeout;
    while (true) {
        if (runOne()) {
            continue;
        }
        {
            std::lock_guard lock(mutex_);
            // Both are read under one lock. A pool task posts before its count drops, so a zero
            // count means its posts are already in ready_. Timers not yet due do not prevent
            // idleness.
            if (ready_.empty() && backgroundWork_ == 0) {
                return true;
            }
        }
        if (SteadyClock::now() >= limit) {
            return false;
        }
        // A virtual clock stays put here; jumping would make future timers due and run them.
        waitForWork(limit, IdlePolicy::stayAtNow, std::nullopt);
    }
}

bool RunLoop::runFor(Clock::duration span, RealDuration timeout) {
    auto limit = SteadyClock::now() + timeout;
    auto end = Clock::currentTime() + span;
    while (true) {
        // Tried before the end check, so a timer due exactly at the end still runs: from 100 with
        // a span of 50, one at 150 fires.
        if (runOne()) {
            continue;
        }
        if (Clock::currentTime() >= end) {
            return true;
        }
        if (SteadyClock::now() >= limit) {
            return false;
        }
        waitForWork(limit, IdlePolicy::jumpToNextDeadline, end);
    }
}

}  // namespace vyn
