#pragma once

#include <map>
#include <string>
#include <vector>

#include "TripLedger.hpp"
#include "TripScores.hpp"
#include "sim/DriveTrace.hpp"

namespace vyn {

// What a run detected, recorded, uploaded and scored, in words a person reads first: one line per trip, then
// the totals; or, when no trip was detected, why, as far as the trace and the framework's diagnostic events
// tell.
class TripReport {
public:
    TripReport(std::vector<TripLedger::Trip> trips, const TripScores& scores);

    // `events`: the diagnostic events by kind; nullptr when they went to a server not the host's own.
    std::string text(const DriveTrace& trace, const std::map<std::string, int>* events) const;

private:
    std::string tripLine(std::size_t number, const TripLedger::Trip& trip) const;
    std::string totals() const;

    std::vector<TripLedger::Trip> trips_;
    const TripScores& scores_;
};

}  // namespace vyn
