/*
 * Gives the server tests a server that starts itself on construction and a builder for trip upload
 * bodies.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/ScoringServer.hpp"
#include "server/TrackPoint.hpp"

namespace vyn::test {

// A ScoringServer that is serving from construction on.
class RunningServer : public ScoringServer {
public:
    explicit RunningServer(ServerSettings settings = {}) : ScoringServer(std::move(settings)) {
        // The base is fully constructed by now. A failed start does not throw, so tests must check
        // started before they send anything.
        started = start();
    }

    bool started = false;
};

// An upload body with one trip, as the framework's uploader writes it.
inline nlohmann::json uploadBody(const std::string& tripId, const std::vector<TrackPoint>& events,
                                 std::optional<std::int64_t> startTime = std::nullopt,
                                 std::optional<std::int64_t> endTime = std::nullopt) {
    nlohmann::json trip{{"id", tripId}};
    // A time that is not given leaves its key out altogether instead of writing null.
    if (endTime) {
        trip["end_time"] = *endTime;
    }
    if (startTime) {
        trip["start_time"] = *startTime;
    }
    // Both lists are written even when empty, so a trip without points still has an events array.
    trip["gps_state_change"] = nlohmann::json::array();
    trip["events"] = nlohmann::json::array();
    for (const auto& point : events) {
        trip["events"].push_back({{"time", point.time}, {"latitude", point.lat}, {"longitude", point.lng}});
    }
    // The braces around trip make a list of one.
    return {{"body", ""}, {"trips", {trip}}};
}

}  // namespace vyn::test
