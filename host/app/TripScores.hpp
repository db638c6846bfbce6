#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vyn {

// What the scoring server made of the trips it received, asked through the framework's own view models as
// its screens ask: each trip's score and band, and its alerts by type. Main thread only.
class TripScores {
public:
    struct Score {
        // The server's text, or nothing when it has not scored the trip.
        std::optional<std::string> score;
        // GOOD, AVERAGE, BAD or UNKNOWN; empty when the server gave none.
        std::string band;
        // Alert type (HARDBRAKING, OVERSPEEDING, RAPIDACC) to how many.
        std::map<std::string, int> alerts;
    };

    // Asks for the trip list, then for each of `tripIds` its alerts; false when the list did not come.
    bool fetch(const std::vector<std::string>& tripIds);
    // Nothing for a trip the server's list does not hold.
    std::optional<Score> of(const std::string& tripId) const;

private:
    std::map<std::string, Score> scores_;
};

}  // namespace vyn
