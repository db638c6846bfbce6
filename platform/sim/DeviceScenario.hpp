#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sim/TimedPlayback.hpp"

namespace vyn {

// A script of what happens to the simulated phone and when, one event per line: "<t_ms> <kind> <args>",
// milliseconds from the start, in time order. Blank lines and lines starting with '#' are skipped.
//
//     fix <lat> <lng>                       a position fix
//     motion automotive|walking|running|cycling|stationary|unknown|nil
//     auth <CLAuthorizationStatus name>     e.g. authorizedAlways
//     motionAuth <CMAuthorizationStatus name>
//     answerWhenInUse <status>              how the user will answer the location prompts from now on
//     answerAlways <status>
//     answerMotionPrompt granted|denied|silent
//     services on|off                       location services
//     monitoring available|unavailable      circular-region monitoring
//     failMonitoring <region identifier>
//     fail <text>                           a location failure with that description
class DeviceScenario {
public:
    // Why a text is not a scenario; `line` counts from 1.
    struct Error {
        std::size_t line = 0;
        std::string reason;
    };

    // Refuses the whole text at its first bad line.
    static std::variant<DeviceScenario, Error> parse(std::string_view text);

    std::size_t size() const { return steps_.size(); }
    // Plays the events from now on the main run loop's clock; they stop when the playback is released.
    std::shared_ptr<TimedPlayback> start(Task onFinished = nullptr) const;

private:
    explicit DeviceScenario(std::vector<TimedPlayback::Step> steps) : steps_(std::move(steps)) {}

    std::vector<TimedPlayback::Step> steps_;
};

}  // namespace vyn
