#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "server/ScoringLimits.hpp"
#include "server/TrackPoint.hpp"

namespace vyn {

// Every rule by which the stand-in scores a drive, in one place. Positions are all it gets (an upload carries
// time, latitude and longitude), so speeds are derived from them:
//
// 1. Points are taken in time order, one per instant.
// 2. The speed at a point is the distance from its previous to its next point over the time between them
//    (at the ends: the one segment there).
// 3. Over-speeding: each run of consecutive points faster than the speed limit is one alert; its severity
//    grows with the top speed's excess over the limit (under 10 km/h low, under 20 medium, else high).
// 4. Hard braking and hard acceleration: the change of speed between consecutive points over the time
//    between them; each run of changes at least as sharp as the threshold is one alert; its severity grows
//    with the sharpest change's excess over the threshold (under 1 m/s² low, under 2 medium, else high).
// 5. Score: 100 less the alerts' costs (low 4, medium 8, high 12) per 10 km driven, counting at least 5 km,
//    kept within 0..100. A trip with fewer than two points has no score.
// 6. Bands: below 50 BAD, below 80 AVERAGE, else GOOD.
// The lifetime figures follow from the trips' scores and alert counts (see the members below).
class ScoringRules {
public:
    enum class AlertKind { hardBraking, overSpeeding, hardAcceleration };
    enum class Severity { low, medium, high };
    enum class Category { good, bad, average, unknown };

    struct Band {
        int low;
        int high;
        Category category;
    };

    struct Alert {
        AlertKind kind;
        Severity severity;
        std::int64_t startTime;
        std::int64_t endTime;
        // Where the alert is shown: the point of the top speed or the sharpest change.
        TrackPoint marker;
        // The stretch the alert covers, from the point before it to the point after it.
        std::vector<TrackPoint> stretch;
        // Over-speeding: the top speed; braking and acceleration: the speeds before and after.
        double topSpeedKmh = 0;
        double fromSpeedKmh = 0;
        double toSpeedKmh = 0;
    };

    struct Analysis {
        double distanceMetres = 0;
        double topSpeedKmh = 0;
        std::vector<Alert> alerts;
        std::optional<int> score;
        Category category = Category::unknown;

        std::size_t count(AlertKind kind) const;
    };

    explicit ScoringRules(ScoringLimits limits) : limits_(limits) {}

    Analysis analyse(std::vector<TrackPoint> points) const;

    static Category categoryOf(int score);
    static const std::vector<Band>& rankScale();
    // How a count of one kind of alert in a trip reads: none GOOD, one or two AVERAGE, more BAD.
    static Category categoryOfCount(std::size_t count);
    // How a kind of alert reads over many trips: none GOOD, under 10 per 100 km AVERAGE, else BAD.
    static Category categoryOfRate(std::size_t count, double distanceMetres);
    // The lifetime score: the trips' scores weighted by their distances (each trip counting at least
    // 1 km); nothing without trips. Takes (score, distance in metres) pairs.
    static std::optional<int> weightedScore(const std::vector<std::pair<int, double>>& trips);

    static std::string_view wireName(AlertKind kind);
    static std::string_view wireName(Severity severity);
    static std::string_view wireName(Category category);

    static double metresBetween(const TrackPoint& from, const TrackPoint& to);

private:
    void findOverSpeeding(const std::vector<TrackPoint>& points, const std::vector<double>& speeds,
                          std::vector<Alert>& alerts) const;
    void findSpeedChanges(const std::vector<TrackPoint>& points, const std::vector<double>& speeds,
                          std::vector<Alert>& alerts) const;

    ScoringLimits limits_;
};

}  // namespace vyn
