#include "sim/TraceReplay.hpp"

#include <chrono>
#include <optional>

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

std::shared_ptr<TimedPlayback> TraceReplay::start(const DriveTrace& trace, Task onFinished) {
    std::vector<TimedPlayback::Step> steps;
    std::optional<ActivityKind> previous;
    for (const auto& row : trace.rows()) {
        const bool activityChanged = row.activity != previous;
        previous = row.activity;
        steps.push_back({seconds(row.t_s), [row, activityChanged] {
                             const Date now(Clock::currentTime());
                             if (activityChanged) {
                                 MotionDevice::shared().deliver(makeActivity(row.activity, now));
                             }
                             LocationDevice::shared().deliver(CLLocation({row.lat, row.lng}, 0,
                                                                         row.accuracy_m, kVerticalAccuracy,
                                                                         row.course_deg, row.speed_mps, now));
                         }});
    }
    return TimedPlayback::start(std::move(steps), std::move(onFinished));
}

}  // namespace vyn
