#include "LoginAndSignup/OTP/RUKTimer.hpp"

#include <chrono>

#include "dispatch/Clock.hpp"
#include "dispatch/DispatchQueue.hpp"
#include "dispatch/DispatchSourceTimer.hpp"

namespace vyn {

namespace {

constexpr const char* kTimerQueueLabel = "com.drivola.app.timer";

}  // namespace

RUKTimer::~RUKTimer() {
    if (timer_) {
        timer_->cancel();
    }
}

std::shared_ptr<DispatchQueue> RUKTimer::ownTimerQueue() {
    return DispatchQueue::make(kTimerQueueLabel, DispatchQueue::Kind::concurrent);
}

void RUKTimer::newValue(Completion completion) {
    auto queue = timerQueue_();
    if (timer_) {
        timer_->cancel();
    }
    timer_ = DispatchSourceTimer::make(std::move(queue));
    timer_->schedule(Clock::currentTime(), std::chrono::seconds(1), std::chrono::milliseconds(100));
    // Held weakly: a stopped timer is freed, and a raw address could come back as the next timer's.
    std::weak_ptr<DispatchSourceTimer> source = timer_;
    timer_->setEventHandler([weak = weak_from_this(), source, completion = std::move(completion)] {
        DispatchQueue::main()->async([weak, source, completion] {
            if (const auto self = weak.lock()) {
                self->tick(source, completion);
            }
        });
    });
    timer_->resume();
}

void RUKTimer::tick(const std::weak_ptr<DispatchSourceTimer>& source, const Completion& completion) {
    // A tick already queued when its timer ended or was replaced must not count or time out again.
    const auto ticking = source.lock();
    if (!ticking || timer_ != ticking) {
        return;
    }
    if (seconds_ > 0) {
        --seconds_;
    } else if (minutes_ > 0) {
        --minutes_;
        seconds_ = 59;
    }
    if (minutes_ <= 0 && seconds_ <= 0) {
        minutes_ = 0;
        seconds_ = 0;
        stopTimer();
    }
    if (completion) {
        completion(minutes_, seconds_);
    }
}

void RUKTimer::stopTimer() {
    if (timeout_) {
        timeout_();
    }
    if (timer_) {
        timer_->cancel();
        timer_ = nullptr;
    }
}

}  // namespace vyn
