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
    const auto started = Clock::currentTime();
    for (const auto& row : trace.rows()) {
        const bool activityChanged = row.activity != previous;
        previous = row.activity;
        // A late fix keeps the time it was taken.
        const Date taken(started + seconds(row.t_s));
        steps.push_back(
            {seconds(row.t_s), [row, activityChanged, taken] {
                 if (activityChanged) {
                     MotionDevice::shared().deliver(makeActivity(row.activity, Date(Clock::currentTime())));
                 }
                 LocationDevice::shared().deliver(CLLocation({row.lat, row.lng}, 0, row.accuracy_m,
                                                             kVerticalAccuracy, row.course_deg, row.speed_mps,
                                                             taken));
             }});
    }
    return TimedPlayback::start(std::move(steps), std::move(onFinished));
}

}  // namespace vyn
