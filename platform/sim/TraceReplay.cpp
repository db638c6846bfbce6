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

std::shared_ptr<TimedPlayback> TraceReplay::start(const DriveTrace& trace, Task onFinished) {
    const auto started = Clock::currentTime();
    // Each row becomes its step when it comes due: a long drive is thousands of rows.
    TimedPlayback::Steps steps{
        trace.rows().size(), [trace](std::size_t i) { return seconds(trace.rows()[i].t_s); },
        [trace, started](std::size_t i) {
            const auto& row = trace.rows()[i];
            if (i == 0 || row.activity != trace.rows()[i - 1].activity) {
                MotionDevice::shared().deliver(row.activity.sample(Date(Clock::currentTime())));
            }
            // A late fix keeps the time it was taken.
            LocationDevice::shared().deliver(CLLocation({row.lat, row.lng}, 0, row.accuracy_m,
                                                        kVerticalAccuracy, row.course_deg, row.speed_mps,
                                                        Date(started + seconds(row.t_s))));
        }};
    return TimedPlayback::start(std::move(steps), std::move(onFinished));
}

}  // namespace vyn
