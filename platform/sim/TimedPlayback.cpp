/*
 * Plays a list of steps with one run loop timer at a time. Each timer runs the steps that are due,
 * then sets the next timer or calls the finish task.
 */
#include "sim/TimedPlayback.hpp"

namespace vyn {

std::shared_ptr<TimedPlayback> TimedPlayback::start(std::vector<Step> steps, Task onFinished) {
    auto held = std::make_shared<const std::vector<Step>>(std::move(steps));
    return start(Steps{held->size(), [held](std::size_t i) { return (*held)[i].at; },
                       [held](std::size_t i) { (*held)[i].run(); }},
                 std::move(onFinished));
}

std::shared_ptr<TimedPlayback> TimedPlayback::start(Steps steps, Task onFinished) {
    auto playback = std::make_shared<TimedPlayback>(Token{}, std::move(steps), std::move(onFinished));
    playback->scheduleNext();
    return playback;
}

TimedPlayback::TimedPlayback(Token, Steps steps, Task onFinished)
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
    // Times count from the start, not from the previous step, so delays don't add up. The weak
    // pointer keeps a pending timer from owning the playback.
    timer_ = RunLoop::main().schedule(startTime_ + steps_.at(next_), [weak = weak_from_this()] {
        if (auto self = weak.lock()) {
            self->timer_.reset();
            self->runDueSteps();
        }
    });
}

void TimedPlayback::runDueSteps() {
    const auto now = Clock::currentTime();
    // A step earlier than its predecessor is already due: with offsets 10, 8 and 12, the first two
    // run together at 10.
    while (!isFinished() && startTime_ + steps_.at(next_) <= now) {
        // Counted before it runs: a step may look at how far the playback got.
        steps_.run(next_++);
    }
    if (!isFinished()) {
        scheduleNext();
    } else if (onFinished_) {
        onFinished_();
    }
}

}  // namespace vyn
