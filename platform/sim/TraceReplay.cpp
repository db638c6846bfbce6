#include "sim/TraceReplay.hpp"

#include <chrono>

#include "corelocation/LocationDevice.hpp"
#include "coremotion/MotionDevice.hpp"

namespace vyn {

namespace {

Clock::duration seconds(double value) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(value));
}

// A phone reports its vertical accuracy separately; traces carry only the horizontal one.
constexpr CLLocationAccuracy kVerticalAccuracy = 4;

}  // namespace

std::shared_ptr<TraceReplay> TraceReplay::start(DriveTrace trace, std::function<void()> onFinished) {
    auto replay = std::make_shared<TraceReplay>(Token{}, std::move(trace), std::move(onFinished));
    replay->scheduleNext();
    return replay;
}

TraceReplay::TraceReplay(Token, DriveTrace trace, std::function<void()> onFinished)
    : trace_(std::move(trace)), onFinished_(std::move(onFinished)), startTime_(Clock::currentTime()) {}

TraceReplay::~TraceReplay() {
    cancel();
}

void TraceReplay::cancel() {
    if (timer_) {
        RunLoop::main().cancel(*timer_);
        timer_.reset();
    }
}

void TraceReplay::scheduleNext() {
    if (isFinished()) {
        return;
    }
    const auto deadline = startTime_ + seconds(trace_.rows()[next_].t_s);
    timer_ = RunLoop::main().schedule(deadline, [weak = weak_from_this()] {
        if (auto self = weak.lock()) {
            self->timer_.reset();
            self->playDueRows();
        }
    });
}

void TraceReplay::playDueRows() {
    const auto now = Clock::currentTime();
    const auto& rows = trace_.rows();
    while (next_ < rows.size() && startTime_ + seconds(rows[next_].t_s) <= now) {
        const auto& row = rows[next_++];
        if (row.activity != lastActivity_) {
            lastActivity_ = row.activity;
            MotionDevice::shared().deliver(makeActivity(row.activity, Date(now)));
        }
        LocationDevice::shared().deliver(CLLocation({row.lat, row.lng}, 0, row.accuracy_m, kVerticalAccuracy,
                                                    row.course_deg, row.speed_mps, Date(now)));
    }
    if (isFinished()) {
        if (onFinished_) {
            onFinished_();
        }
        return;
    }
    scheduleNext();
}

}  // namespace vyn
