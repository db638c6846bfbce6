/*
 * Keeps at most one deadline armed on the main run loop, which calls fire() to pass the handler to
 * the timer's queue and arm the next interval. State changes happen under mutex_, and handlers run
 * later from the queue, outside that lock.
 */
#include "dispatch/DispatchSourceTimer.hpp"

namespace vyn {
namespace {

// Missed ticks are not replayed: the next tick is the first interval boundary after now.
Clock::time_point firstBoundaryAfter(Clock::time_point deadline, Clock::duration interval,
                                     Clock::time_point now) {
    auto next = deadline + interval;
    if (next <= now) {
        // With deadline 10, interval 5 and now 23, next is 15, and (23 - 15) / 5 + 1 = 2 more
        // intervals give 25. The interval must be positive.
        next += ((now - next) / interval + 1) * interval;
    }
    return next;
}

}  // namespace

std::shared_ptr<DispatchSourceTimer> DispatchSourceTimer::make(std::shared_ptr<DispatchQueue> queue) {
    return std::make_shared<DispatchSourceTimer>(std::move(queue));
}

DispatchSourceTimer::DispatchSourceTimer(std::shared_ptr<DispatchQueue> queue) : queue_(std::move(queue)) {}

DispatchSourceTimer::~DispatchSourceTimer() {
    // Removes the entry from the run loop, where a virtual clock could otherwise still jump to its
    // deadline.
    if (armed_) {
        RunLoop::main().cancel(*armed_);
    }
}

void DispatchSourceTimer::schedule(Clock::time_point deadline, std::optional<Clock::duration> repeating,
                                   Clock::duration /*leeway*/) {
    std::unique_lock lock(mutex_);
    if (cancelled_) {
        return;
    }
    // arm() does nothing while a deadline is armed, so the old one has to go first.
    disarm(lock);
    deadline_ = deadline;
    interval_ = repeating;
    tickPending_ = false;
    arm(lock);
}

void DispatchSourceTimer::setEventHandler(Task handler) {
    std::lock_guard lock(mutex_);
    // Ticks already queued hold the previous handler; the new one serves later ticks.
    handler_ = std::make_shared<Task>(std::move(handler));
}

void DispatchSourceTimer::resume() {
    std::unique_lock lock(mutex_);
    if (cancelled_ || !suspended_) {
        return;
    }
    suspended_ = false;
    if (tickPending_) {
        tickPending_ = false;
        if (handler_) {
            queue_->async([handler = handler_] { (*handler)(); });
        }
        // The ticks that fell due while suspended were just delivered as one.
        if (deadline_) {
            deadline_ = firstBoundaryAfter(*deadline_, *interval_, Clock::currentTime());
        }
    }
    arm(lock);
}

void DispatchSourceTimer::suspend() {
    std::unique_lock lock(mutex_);
    // The armed deadline stays in the run loop, so that fire() can note a tick falling due
    // meanwhile. Suspensions are not counted: one resume() ends several.
    suspended_ = true;
}

void DispatchSourceTimer::cancel() {
    std::unique_lock lock(mutex_);
    // Final: schedule() and resume() return early from now on.
    cancelled_ = true;
    disarm(lock);
    handler_.reset();
}

bool DispatchSourceTimer::isCancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

// The caller must hold mutex_; the unnamed lock parameter is a reminder of that.
void DispatchSourceTimer::arm(std::unique_lock<std::mutex>&) {
    if (suspended_ || armed_ || !deadline_) {
        return;
    }
    std::weak_ptr<DispatchSourceTimer> weakSelf = weak_from_this();
    armed_ = RunLoop::main().schedule(*deadline_, [weakSelf] {
        if (auto self = weakSelf.lock()) {
            self->fire();
        }
    });
}

void DispatchSourceTimer::disarm(std::unique_lock<std::mutex>&) {
    if (armed_) {
        RunLoop::main().cancel(*armed_);
        armed_.reset();
    }
}

void DispatchSourceTimer::fire() {
    std::unique_lock lock(mutex_);
    armed_.reset();
    // Cancelling cannot recall a callback the run loop has already moved to its ready tasks, so
    // the flag is checked again here.
    if (cancelled_ || !deadline_) {
        return;
    }
    if (suspended_) {
        tickPending_ = true;
    } else if (handler_) {
        queue_->async([handler = handler_] { (*handler)(); });
    }
    // A one-shot timer ends here; a zero or negative interval counts as one-shot and never reaches
    // the division above.
    if (!interval_ || *interval_ <= Clock::duration::zero()) {
        deadline_.reset();
        return;
    }
    deadline_ = firstBoundaryAfter(*deadline_, *interval_, Clock::currentTime());
    arm(lock);
}

}  // namespace vyn
