#include "sim/TimedPlayback.hpp"

namespace vyn {

std::shared_ptr<TimedPlayback> TimedPlayback::start(std::vector<Step> steps, Task onFinished) {
    auto playback = std::make_shared<TimedPlayback>(Token{}, std::move(steps), std::move(onFinished));
    playback->scheduleNext();
    return playback;
}

TimedPlayback::TimedPlayback(Token, std::vector<Step> steps, Task onFinished)
    : steps_(std::move(steps)), onFinished_(std::move(onFinished)), startTime_(Clock::currentTime()) {}

TimedPlayback::~TimedPlayback() {
    cancel();
}

void TimedPlayback::cancel() {
    if (timer_) {
        RunLoop::main().cancel(*timer_);
        timer_.reset();
    }
}

void TimedPlayback::scheduleNext() {
    if (isFinished()) {
        return;
    }
    timer_ = RunLoop::main().schedule(startTime_ + steps_[next_].at, [weak = weak_from_this()] {
        if (auto self = weak.lock()) {
            self->timer_.reset();
            self->runDueSteps();
        }
    });
}

void TimedPlayback::runDueSteps() {
    const auto now = Clock::currentTime();
    while (next_ < steps_.size() && startTime_ + steps_[next_].at <= now) {
        // Counted before it runs: a step may look at how far the playback got.
        const auto& step = steps_[next_++];
        step.run();
    }
    if (!isFinished()) {
        scheduleNext();
    } else if (onFinished_) {
        onFinished_();
    }
}

}  // namespace vyn
