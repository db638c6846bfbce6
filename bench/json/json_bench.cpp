// Decodes one ~100 KB trip-list reply into value objects with our reader, and the same bytes with
// nlohmann-json (its parser alone, and its parser plus the same value objects), then prints our time over
// theirs.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "json/JsonCodec.hpp"
#include "json/JsonEnumEntry.hpp"
#include "json/JsonField.hpp"

namespace vyn {
namespace {

enum class Severity { LOW, MEDIUM, HIGH };

// The unnamed argument is never read; its type alone selects this table. A new enumerator needs a
// larger array size here and an entry in the name map used by from_json below.
constexpr std::array<JsonEnumEntry<Severity>, 3> jsonEnumEntries(Severity) {
    return {{{Severity::LOW, "LOW"}, {Severity::MEDIUM, "MEDIUM"}, {Severity::HIGH, "HIGH"}}};
}

struct Event {
    // Times are milliseconds near 1.7e12, well beyond 32 bits.
    std::optional<std::int64_t> time;
    std::optional<double> latitude;
    std::optional<double> longitude;

    // Pairs each JSON key with the member it fills. The keys must match those in this type's
    // from_json, or the two routes would no longer do the same work.
    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("time", &Event::time), jsonOptional("latitude", &Event::latitude),
                          jsonOptional("longitude", &Event::longitude)};
    }
};

struct Alert {
    std::optional<std::string> title;
    std::optional<std::string> subTitle;
    std::optional<Severity> severity;
    std::optional<double> lat;
    std::optional<double> lon;
    std::optional<std::string> rangeRoute;

    static constexpr auto jsonFields() {
        return std::tuple{
            jsonOptional("title", &Alert::title),       jsonOptional("sub_title", &Alert::subTitle),
            jsonOptional("severity", &Alert::severity), jsonOptional("lat", &Alert::lat),
            jsonOptional("lon", &Alert::lon),           jsonOptional("range_route", &Alert::rangeRoute)};
    }
};

// The nested type of the reply: each trip holds vectors of Event and Alert, so decoding one trip
// recurses into both.
struct Trip {
    std::optional<std::string> id;
    std::optional<std::int64_t> startTime;
    std::optional<std::int64_t> endTime;
    std::optional<std::int32_t> score;
    std::optional<double> distance;
    std::optional<bool> isScored;
    std::optional<std::string> title;
    std::optional<std::vector<Event>> events;
    std::optional<std::vector<Alert>> alerts;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("id", &Trip::id),
                          jsonOptional("start_time", &Trip::startTime),
                          jsonOptional("end_time", &Trip::endTime),
                          jsonOptional("score", &Trip::score),
                          jsonOptional("distance", &Trip::distance),
                          jsonOptional("is_scored", &Trip::isScored),
                          jsonOptional("title", &Trip::title),
                          jsonOptional("events", &Trip::events),
                          jsonOptional("alerts", &Trip::alerts)};
    }
};

struct TripList {
    std::optional<std::int32_t> status;
    std::optional<std::string> msg;
    std::optional<std::vector<Trip>> data;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("status", &TripList::status), jsonOptional("msg", &TripList::msg),
                          jsonOptional("data", &TripList::data)};
    }
};

// The same value objects through nlohmann-json's usual from_json route.
template <typename T>
void readOptional(const nlohmann::json& object, const char* key, std::optional<T>& out) {
    // One lookup answers both whether the key is there and what it holds.
    const auto found = object.find(key);
    // A missing key and an explicit null both leave `out` untouched, which is nullopt in a freshly
    // made object. Converting a null to a number or string would throw instead.
    if (found != object.end() && !found->is_null()) {
        // get<T>() finds the from_json overload for T. For a vector it converts element by
        // element, so reading "data" descends through trips into their events and alerts.
        out = found->template get<T>();
    }
}

// By default nlohmann-json reads an enum from a number; this overload makes it read the name.
void from_json(const nlohmann::json& j, Severity& out) {
    // Built on the first call and kept, so later conversions pay only for the lookup.
    static const std::map<std::string, Severity> names{
        {"LOW", Severity::LOW}, {"MEDIUM", Severity::MEDIUM}, {"HIGH", Severity::HIGH}};
    // An unknown name makes at() throw std::out_of_range, and a value that is not a string makes
    // get throw.
    out = names.at(j.get<std::string>());
}

void from_json(const nlohmann::json& j, Event& out) {
    readOptional(j, "time", out.time);
    readOptional(j, "latitude", out.latitude);
    readOptional(j, "longitude", out.longitude);
}

void from_json(const nlohmann::json& j, Alert& out) {
    readOptional(j, "title", out.title);
    readOptional(j, "sub_title", out.subTitle);
    readOptional(j, "severity", out.severity);
    readOptional(j, "lat", out.lat);
    readOptional(j, "lon", out.lon);
    readOptional(j, "range_route", out.rangeRoute);
}

void from_json(const nlohmann::json& j, Trip& out) {
    readOptional(j, "id", out.id);
    readOptional(j, "start_time", out.startTime);
    readOptional(j, "end_time", out.endTime);
    readOptional(j, "score", out.score);
    readOptional(j, "distance", out.distance);
    readOptional(j, "is_scored", out.isScored);
    readOptional(j, "title", out.title);
    readOptional(j, "events", out.events);
    readOptional(j, "alerts", out.alerts);
}

void from_json(const nlohmann::json& j, TripList& out) {
    readOptional(j, "status", out.status);
    readOptional(j, "msg", out.msg);
    readOptional(j, "data", out.data);
}

// A deterministic reply of nested objects close to 100 KB.
std::string makeReply() {
    // Keys such as request_trace, vehicle, alert_type and icon have no member in the value
    // objects, so the readers also have to get past data they do not keep.
    std::string text = R"({"status":1,"msg":"Trips fetched successfully","request_trace":"b1c9f2","data":[)";
    std::uint64_t seed = 42;
    // A linear congruential generator that wraps modulo 2^64. The shift keeps the upper 31 bits,
    // because the low bits of such a generator repeat after short periods.
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 33;
    };
    constexpr std::array<const char*, 3> severities{"LOW", "MEDIUM", "HIGH"};
    // The size is checked before a whole trip is appended, so the loop ends at 101,200 bytes or
    // more, over by less than one trip.
    for (int trip = 0; text.size() < 100 * 1024 - 1200; ++trip) {
        // Trips start an hour apart: trip 1 starts at 1700003600000. The LL suffix keeps the
        // product in 64 bits.
        const std::int64_t start = 1700000000000 + trip * 3600000LL;
        text += trip == 0 ? "{" : ",{";
        // The large base keeps the last group at twelve digits, so ids have equal length: trip 5
        // ends in 100000000005.
        text += "\"id\":\"5f0c6a2e-91d4-4c1b-8e7a-" + std::to_string(100000000000 + trip) + "\",";
        text +=
            "\"start_time\":" + std::to_string(start) + ",\"end_time\":" + std::to_string(start + 1800000);
        // The remainder is taken before the division, so a draw of 62345 gives 12345 / 100.0,
        // written as 123.450000. Distances run from 0 to 499.99.
        text += ",\"score\":" + std::to_string(next() % 100) +
                ",\"distance\":" + std::to_string(next() % 50000 / 100.0);
        text +=
            ",\"is_scored\":true,\"title\":\"Morning drive to the "
            "office\",\"vehicle\":{\"kind\":\"car\"},\"events\":[";
        for (int event = 0; event < 12; ++event) {
            text += event == 0 ? "{" : ",{";
            text += "\"time\":" + std::to_string(start + event * 5000);
            // The digits are pasted on as text, so the base of 340000 matters: it keeps them at
            // six and latitudes between 12.9340000 and 12.9389999. Without it a draw of 57 would
            // read as 12.957.
            text += ",\"latitude\":12.9" + std::to_string(340000 + next() % 50000);
            text += ",\"longitude\":77.6" + std::to_string(890000 + next() % 50000) + "}";
        }
        text += "],\"alerts\":[";
        for (int alert = 0; alert < 3; ++alert) {
            text += alert == 0 ? "{" : ",{";
            text += "\"title\":\"Hard Braking\",\"sub_title\":\"12:15 AM - 12:20 AM\",\"severity\":\"";
            text += severities[next() % 3];
            // Same pasting with four digits: 1000 to 9999 gives 12.931000 to 12.939999.
            text += "\",\"alert_type\":\"HARD_BRAKING\",\"icon\":\"\",\"lat\":12.93" +
                    std::to_string(1000 + next() % 9000);
            text += ",\"lon\":77.69" + std::to_string(1000 + next() % 9000) +
                    ",\"range_route\":\"_p~iF~ps|U_ulLnnqC\"}";
        }
        text += "]}";
    }
    text += "]}";
    return text;
}

const std::string& reply() {
    // Built once and shared, so the three benchmarks read identical bytes.
    static const std::string text = makeReply();
    return text;
}

void ours(benchmark::State& state) {
    for (auto _ : state) {
        auto result = JsonCodec::decode<TripList>(reply());
        // A failed decode marks the benchmark as failed with the reader's message and leaves the
        // loop, so no time is reported for work that was not done.
        if (!result.ok()) {
            state.SkipWithError(result.error().description().c_str());
            return;
        }
        // Keeps the compiler from dropping a result that nothing else uses.
        benchmark::DoNotOptimize(result);
    }
    // Total bytes read over the loop, from which the library derives bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply().size()));
}

void nlohmannParse(benchmark::State& state) {
    for (auto _ : state) {
        // The document is destroyed at the end of each pass, so freeing the tree is timed along
        // with building it.
        auto document = nlohmann::json::parse(reply());
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply().size()));
}

void nlohmannParseAndBind(benchmark::State& state) {
    for (auto _ : state) {
        // Builds the full tree, then copies it into a TripList through the from_json overloads;
        // both are freed within the timed pass.
        auto value = nlohmann::json::parse(reply()).get<TripList>();
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply().size()));
}

// These names are the keys main looks up afterwards. Renaming one here alone would make main leave
// without printing the ratios.
BENCHMARK(ours)->Name("json/ours_decode_to_value_objects");
BENCHMARK(nlohmannParse)->Name("json/nlohmann_parse");
BENCHMARK(nlohmannParseAndBind)->Name("json/nlohmann_parse_and_from_json");

// Keeps the console output and notes each benchmark's time per iteration.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregate rows, such as the mean over repetitions, are passed over. Repetitions
            // share a name, so the last one's time stays.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        // The base class prints the table; without this call the console output would be lost.
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace
}  // namespace vyn

int main(int argc, char** argv) {
    // Takes the library's own flags, such as the filter, out of argv before the run.
    benchmark::Initialize(&argc, argv);
    vyn::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto& times = reporter.times;
    const auto ours = times.find("json/ours_decode_to_value_objects");
    const auto parse = times.find("json/nlohmann_parse");
    const auto bind = times.find("json/nlohmann_parse_and_from_json");
    // A filter can leave out any of the three, and a ratio needs both of its times.
    if (ours == times.end() || parse == times.end() || bind == times.end()) {
        return 0;  // filtered run
    }
    // All three times are in the same unit, so it cancels: 300 over 200 prints 1.50, and below 1
    // means ours is faster. The target is only printed; missing it does not change the exit code.
    std::printf(
        "JSON reply of %zu bytes: ours / nlohmann parse = %.2f, ours / nlohmann parse + from_json = %.2f "
        "(target <= 1.5)\n",
        vyn::reply().size(), ours->second / parse->second, ours->second / bind->second);
    return 0;
}
