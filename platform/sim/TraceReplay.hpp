#pragma once

#include <memory>

#include "sim/DriveTrace.hpp"
#include "sim/TimedPlayback.hpp"

namespace vyn {

// Plays a drive trace through the simulated phone on the main run loop's clock: a row `t_s` seconds after
// the start first reports a motion sample when its activity differs from the row before (the first row
// always does), then delivers its fix, stamped with the start plus `t_s`. Rows play in file order: a row
// earlier than the one before it (a late fix) is delivered right after that one, with its own older time. On
// a virtual clock a 15-minute drive plays as fast as the loop runs; on the system clock it takes 15 minutes.
// One playback step per row.
class TraceReplay {
public:
    // Starts now; `onFinished` runs on the main queue after the last row. The replay stops when the returned
    // playback is released.
    static std::shared_ptr<TimedPlayback> start(const DriveTrace& trace, Task onFinished = nullptr);
};

}  // namespace vyn
