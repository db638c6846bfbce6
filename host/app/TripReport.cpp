/*
 * Builds the printed summary of a run from trips it owns and scores it only borrows, so the
 * TripScores passed in must outlive the report. With trips present, text() writes one tripLine()
 * per trip, looking its score up by trip id, and closes with totals(). With none, noTripReason()
 * walks the steps that lead to a trip and names the earliest one lacking, and only this path reads
 * the trace and the diagnostic events.
 */
#include "TripReport.hpp"

#include <sstream>

#include "Formatting.hpp"

namespace vyn {
namespace {

// Trip times are in milliseconds, and the cast comes before the division so that fractions
// survive: 90,000 ms gives 1.5.
double minutes(const TripLedger::Trip& trip) {
    return static_cast<double>(trip.end - trip.start) / 60'000;
}

// A type without an entry is printed as the server spelled it, so a new alert type still shows up
// in the report.
std::string alertName(const std::string& type) {
    static const std::map<std::string, std::string> kNames{{"HARDBRAKING", "hard braking"},
                                                           {"OVERSPEEDING", "over-speeding"},
                                                           {"RAPIDACC", "rapid acceleration"}};
    const auto found = kNames.find(type);
    return found != kNames.end() ? found->second : type;
}

// The map's key order fixes the order of the text: HARDBRAKING 2 and RAPIDACC 1 give "2 hard
// braking, 1 rapid acceleration". Types counted zero are skipped, and if nothing is left the text
// is "none".
std::string alertsText(const std::map<std::string, int>& alerts) {
    std::string text;
    for (const auto& [type, count] : alerts) {
        if (count > 0) {
            text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + alertName(type);
        }
    }
    return text.empty() ? "none" : text;
}

// Matches by prefix, so a kind that carries more text after the given words still counts.
bool seen(const std::map<std::string, int>& events, const std::string& prefix) {
    for (const auto& [kind, count] : events) {
        if (kind.starts_with(prefix) && count > 0) {
            return true;
        }
    }
    return false;
}

// Why the framework started no trip, from the first step of its road that did not happen.
std::string noTripReason(const DriveTrace& trace, const std::map<std::string, int>* events) {
    if (trace.rows().empty()) {
        return "the trace has no fixes";
    }
    bool automotive = false;
    for (const auto& row : trace.rows()) {
        automotive = automotive || row.activity.contains(ActivityKind::automotive);
    }
    if (!automotive) {
        return "no automotive activity in the trace: a trip starts only when the phone reports driving";
    }
    // This check must come before the ones below, which dereference `events`. The two above need
    // the trace alone.
    if (events == nullptr) {
        return "the framework started none (its diagnostic events went to the external server)";
    }
    // From here on each answer relies on the earlier checks having passed, so a new step belongs
    // at its place in the sequence.
    if (!seen(*events, "GeoFence reset")) {
        return "no home region was registered (the phone had no position when the home screen loaded), so "
               "none could be left";
    }
    if (!seen(*events, "Home geofence exit detected")) {
        return "the phone never left its home region (10 m around where it was when the home screen loaded "
               "or a trip ended)";
    }
    if (!seen(*events, "Automotive activity detected")) {
        return "the phone left its home region, but no automotive activity reached the framework after that";
    }
    return "the framework detected driving but recorded no point (see the diagnostic events below)";
}

}  // namespace

TripReport::TripReport(std::vector<TripLedger::Trip> trips, const TripScores& scores)
    : trips_(std::move(trips)), scores_(scores) {}

std::string TripReport::text(const DriveTrace& trace, const std::map<std::string, int>* events) const {
    if (trips_.empty()) {
        return "trips detected: 0 (no trip was detected)\n  why: " + noTripReason(trace, events) + "\n";
    }
    std::string text = "trips detected: " + std::to_string(trips_.size()) + '\n';
    for (std::size_t i = 0; i < trips_.size(); ++i) {
        text += tripLine(i + 1, trips_[i]);
    }
    return text + totals();
}

std::string TripReport::tripLine(std::size_t number, const TripLedger::Trip& trip) const {
    // The end's date only when it is not the start's.
    const bool sameDay = utcTime(trip.start, "%F") == utcTime(trip.end, "%F");
    std::string line = "  trip " + std::to_string(number) + ": " + utcTime(trip.start, "%F %T") + " to " +
                       utcTime(trip.end, sameDay ? "%T UTC" : "%F %T UTC") + ", " +
                       fixed(trip.metres / 1000, 1) + " km, " + fixed(minutes(trip), 1) + " min, ";
    // Three outcomes are kept apart: a score, a trip the server lists without a score, and a trip
    // missing from its list.
    const auto score = scores_.of(trip.id);
    if (score && score->score) {
        line += "score " + *score->score + " (" + (score->band.empty() ? "no band" : score->band) +
                "), alerts: " + alertsText(score->alerts);
    } else {
        line += score ? "not scored by the server" : "not on the server's trip list";
    }
    return line + "; points recorded " + std::to_string(trip.recorded) + ", points uploaded " +
           std::to_string(trip.uploaded()) + '\n';
}

// Sums the unrounded values, so the total can differ in its last digit from adding up the printed
// lines. The minutes are time within trips, without the gaps between them.
std::string TripReport::totals() const {
    double metres = 0;
    double driven = 0;
    std::size_t recorded = 0;
    std::size_t uploaded = 0;
    for (const auto& trip : trips_) {
        metres += trip.metres;
        driven += minutes(trip);
        recorded += trip.recorded;
        uploaded += trip.uploaded();
    }
    return "totals: " + fixed(metres / 1000, 1) + " km in " + fixed(driven, 1) + " min of trips; " +
           std::to_string(recorded) + " points recorded, " + std::to_string(uploaded) + " uploaded, " +
           std::to_string(recorded - uploaded) + " left on the phone\n";
}

}  // namespace vyn
