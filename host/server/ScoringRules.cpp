/*
 * Turns a drive's raw positions into distance, speeds, alerts, a score and a band, and condenses
 * many trips into lifetime figures. `analyse` cleans the points, derives one speed per point and
 * hands both lists to the two finders, which append to one shared alert list that is then sorted
 * and costed. Points and speeds are matched by index, so neither list may be reordered or trimmed
 * once the speeds exist. Speeds stay in m/s while they are compared and become km/h when written
 * to a result. The limits are the object's sole state, and the remaining calculations are static.
 */
#include "server/ScoringRules.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vyn {

namespace {

// The mean radius: `metresBetween` treats the Earth as a sphere of this size.
constexpr double kEarthRadiusMetres = 6371008.8;
// Multiply km/h by this to get m/s, divide m/s by it to get km/h: 36 km/h is 10 m/s.
constexpr double kMpsPerKmh = 1.0 / 3.6;

// Track times are in milliseconds: 1000 to 3500 gives 2.5 s. The difference is taken as integers
// first, so no precision is lost on large time stamps.
double seconds(std::int64_t from, std::int64_t to) {
    return static_cast<double>(to - from) / 1000.0;
}

// A value on a boundary belongs to the higher severity: with 10 and 20, an excess of 9.9 is low,
// 10 is medium and 20 is high.
ScoringRules::Severity severityOfExcess(double excess, double mediumFrom, double highFrom) {
    if (excess < mediumFrom) {
        return ScoringRules::Severity::low;
    }
    return excess < highFrom ? ScoringRules::Severity::medium : ScoringRules::Severity::high;
}

int cost(ScoringRules::Severity severity) {
    switch (severity) {
        case ScoringRules::Severity::low:
            return 4;
        case ScoringRules::Severity::medium:
            return 8;
        case ScoringRules::Severity::high:
            return 12;
    }
    return 0;
}

// The points from `first` to `last`, widened by one point on each side where there is one.
std::vector<TrackPoint> stretchAround(const std::vector<TrackPoint>& points, std::size_t first,
                                      std::size_t last) {
    // Both ends are clamped because the indices are unsigned: `first - 1` at 0 would wrap to a
    // huge value. `points` must not be empty, or `size() - 1` would wrap as well.
    const std::size_t from = first == 0 ? 0 : first - 1;
    const std::size_t to = std::min(last + 1, points.size() - 1);
    return {points.begin() + static_cast<std::ptrdiff_t>(from),
            points.begin() + static_cast<std::ptrdiff_t>(to) + 1};
}

// Speed at each point (m/s): over its previous and next point, or the one segment at either end.
std::vector<double> pointSpeeds(const std::vector<TrackPoint>& points) {
    std::vector<double> speeds(points.size(), 0.0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t previous = i == 0 ? 0 : i - 1;
        const std::size_t next = std::min(i + 1, points.size() - 1);
        const double span = seconds(points[previous].time, points[next].time);
        // Points sharing one instant have no span; their speed stays 0 instead of dividing by
        // zero.
        if (span > 0) {
            // Straight distance from previous to next point, not the way through the middle one:
            // 60 m apart over 4 s gives 15 m/s. Spanning two segments also evens out jitter in a
            // single position.
            speeds[i] = ScoringRules::metresBetween(points[previous], points[next]) / span;
        }
    }
    return speeds;
}

}  // namespace

std::size_t ScoringRules::Analysis::count(AlertKind kind) const {
    return static_cast<std::size_t>(std::count_if(alerts.begin(), alerts.end(),
                                                  [kind](const Alert& alert) { return alert.kind == kind; }));
}

// `points` is taken by value because it is sorted and thinned here; the caller's list keeps its
// order.
ScoringRules::Analysis ScoringRules::analyse(std::vector<TrackPoint> points) const {
    // Pass 1: time order, one point per instant.
    std::stable_sort(points.begin(), points.end(),
                     [](const TrackPoint& a, const TrackPoint& b) { return a.time < b.time; });
    // `unique` compares neighbours, so it needs the sort before it. As that sort is stable, the
    // point that came first in the input is kept for each instant.
    points.erase(std::unique(points.begin(), points.end(),
                             [](const TrackPoint& a, const TrackPoint& b) { return a.time == b.time; }),
                 points.end());
    Analysis analysis;
    if (points.size() < 2) {
        // Too few points for a speed: the distance is 0, the score is empty and the category stays
        // unknown.
        return analysis;
    }

    // Pass 2: distance and speeds.
    for (std::size_t i = 1; i < points.size(); ++i) {
        analysis.distanceMetres += metresBetween(points[i - 1], points[i]);
    }
    const auto speeds = pointSpeeds(points);
    analysis.topSpeedKmh = *std::max_element(speeds.begin(), speeds.end()) / kMpsPerKmh;

    // Pass 3: alerts, in the order they happened.
    findOverSpeeding(points, speeds, analysis.alerts);
    findSpeedChanges(points, speeds, analysis.alerts);
    // Stable, so when two alerts start together the over-speeding one, found first, stays ahead.
    std::stable_sort(analysis.alerts.begin(), analysis.alerts.end(),
                     [](const Alert& a, const Alert& b) { return a.startTime < b.startTime; });

    // Pass 4: score and band.
    int totalCost = 0;
    for (const auto& alert : analysis.alerts) {
        totalCost += cost(alert.severity);
    }
    // Two medium alerts and a high one cost 28. Over 20 km that gives 100 - 280 / 20 = 86, GOOD;
    // over 2 km, counted as 5, it gives 100 - 280 / 5 = 44, BAD. The floor keeps one alert on a
    // very short trip from wiping out the score.
    const double countedKm = std::max(analysis.distanceMetres / 1000.0, 5.0);
    const double score = 100.0 - totalCost * 10.0 / countedKm;
    analysis.score = static_cast<int>(std::lround(std::clamp(score, 0.0, 100.0)));
    analysis.category = categoryOf(*analysis.score);
    return analysis;
}

void ScoringRules::findOverSpeeding(const std::vector<TrackPoint>& points, const std::vector<double>& speeds,
                                    std::vector<Alert>& alerts) const {
    const double limit = limits_.speedLimitKmh * kMpsPerKmh;
    for (std::size_t first = 0; first < points.size();) {
        // Driving at exactly the limit is not over-speeding.
        if (speeds[first] <= limit) {
            ++first;
            continue;
        }
        std::size_t last = first;
        std::size_t top = first;
        while (last + 1 < points.size() && speeds[last + 1] > limit) {
            ++last;
            // The strict comparison keeps the earliest point when several share the top speed.
            top = speeds[last] > speeds[top] ? last : top;
        }
        const double topKmh = speeds[top] / kMpsPerKmh;
        Alert alert{AlertKind::overSpeeding,
                    severityOfExcess(topKmh - limits_.speedLimitKmh, 10.0, 20.0),
                    points[first].time,
                    points[last].time,
                    points[top],
                    stretchAround(points, first, last)};
        alert.topSpeedKmh = topKmh;
        alert.fromSpeedKmh = speeds[first] / kMpsPerKmh;
        alert.toSpeedKmh = speeds[last] / kMpsPerKmh;
        alerts.push_back(std::move(alert));
        // Point `last + 1` is either past the end or not over the limit, so no point falls into
        // two alerts and the loop always advances.
        first = last + 1;
    }
}

void ScoringRules::findSpeedChanges(const std::vector<TrackPoint>& points, const std::vector<double>& speeds,
                                    std::vector<Alert>& alerts) const {
    // change[i]: from point i - 1 to point i (m/s²); 0 where no time passed.
    std::vector<double> change(points.size(), 0.0);
    // Starts at 1 because the first point has nothing before it; `change[0]` stays 0 and is not
    // looked at below.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double span = seconds(points[i - 1].time, points[i].time);
        change[i] = span > 0 ? (speeds[i] - speeds[i - 1]) / span : 0.0;
    }
    const auto kindOf = [this](double value) -> std::optional<AlertKind> {
        // Braking is a negative change, so its limit is stored as a positive size and negated
        // here. With a limit of 3, going from 20 to 14 m/s in 2 s is -3 and already counts.
        if (value <= -limits_.hardBrakingMps2) {
            return AlertKind::hardBraking;
        }
        if (value >= limits_.hardAccelerationMps2) {
            return AlertKind::hardAcceleration;
        }
        return std::nullopt;
    };
    for (std::size_t first = 1; first < points.size();) {
        const auto kind = kindOf(change[first]);
        if (!kind) {
            ++first;
            continue;
        }
        std::size_t last = first;
        std::size_t sharpest = first;
        // The kind must match as well: braking followed directly by acceleration ends one run and
        // starts another.
        while (last + 1 < points.size() && kindOf(change[last + 1]) == kind) {
            ++last;
            sharpest = std::abs(change[last]) > std::abs(change[sharpest]) ? last : sharpest;
        }
        const double threshold =
            *kind == AlertKind::hardBraking ? limits_.hardBrakingMps2 : limits_.hardAccelerationMps2;
        // `change[first]` began at point `first - 1`, so start time, starting speed and stretch
        // are taken from there; using `first` would lose the speed before the manoeuvre.
        Alert alert{*kind,
                    severityOfExcess(std::abs(change[sharpest]) - threshold, 1.0, 2.0),
                    points[first - 1].time,
                    points[last].time,
                    points[sharpest],
                    stretchAround(points, first - 1, last)};
        alert.topSpeedKmh = *std::max_element(speeds.begin() + static_cast<std::ptrdiff_t>(first - 1),
                                              speeds.begin() + static_cast<std::ptrdiff_t>(last) + 1) /
                            kMpsPerKmh;
        alert.fromSpeedKmh = speeds[first - 1] / kMpsPerKmh;
        alert.toSpeedKmh = speeds[last] / kMpsPerKmh;
        alerts.push_back(std::move(alert));
        first = last + 1;
    }
}

ScoringRules::Category ScoringRules::categoryOf(int score) {
    for (const auto& band : rankScale()) {
        // The upper bound is exclusive and the bands ascend, so the first match is right: 49 is
        // BAD, 50 AVERAGE. A score of 100 matches no band and falls through to GOOD below.
        if (score < band.high) {
            return band.category;
        }
    }
    return Category::good;
}

const std::vector<ScoringRules::Band>& ScoringRules::rankScale() {
    static const std::vector<Band> bands = {
        {0, 50, Category::bad}, {50, 80, Category::average}, {80, 100, Category::good}};
    return bands;
}

ScoringRules::Category ScoringRules::categoryOfCount(std::size_t count) {
    if (count == 0) {
        return Category::good;
    }
    return count <= 2 ? Category::average : Category::bad;
}

ScoringRules::Category ScoringRules::categoryOfRate(std::size_t count, double distanceMetres) {
    if (count == 0) {
        return Category::good;
    }
    // Three alerts over 50 km are 6 per 100 km, AVERAGE; over 20 km they are 15, BAD. Distances
    // under 1 km count as 1 km, which also avoids dividing by zero.
    const double per100Km = static_cast<double>(count) * 100.0 / std::max(distanceMetres / 1000.0, 1.0);
    return per100Km < 10.0 ? Category::average : Category::bad;
}

std::optional<int> ScoringRules::weightedScore(const std::vector<std::pair<int, double>>& trips) {
    double weighted = 0;
    double weights = 0;
    for (const auto& [score, metres] : trips) {
        // A 90 over 10 km and a 60 over 20 km give (900 + 1200) / 30 = 70.
        const double weight = std::max(metres / 1000.0, 1.0);
        weighted += score * weight;
        weights += weight;
    }
    // A trip weighs at least 1, so a zero sum means the list was empty.
    if (weights == 0) {
        return std::nullopt;
    }
    return static_cast<int>(std::lround(weighted / weights));
}

// The views point at string literals, so they stay valid for the life of the program.
std::string_view ScoringRules::wireName(AlertKind kind) {
    switch (kind) {
        case AlertKind::hardBraking:
            return "HARD_BRAKING";
        case AlertKind::overSpeeding:
            return "OVER_SPEEDING";
        case AlertKind::hardAcceleration:
            return "HARD_ACCELERATION";
    }
    return "";
}

std::string_view ScoringRules::wireName(Severity severity) {
    switch (severity) {
        case Severity::low:
            return "LOW";
        case Severity::medium:
            return "MEDIUM";
        case Severity::high:
            return "HIGH";
    }
    return "";
}

std::string_view ScoringRules::wireName(Category category) {
    switch (category) {
        case Category::good:
            return "GOOD";
        case Category::bad:
            return "BAD";
        case Category::average:
            return "AVERAGE";
        case Category::unknown:
            return "UNKNOWN";
    }
    return "";
}

double ScoringRules::metresBetween(const TrackPoint& from, const TrackPoint& to) {
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180.0; };
    const double dLat = radians(to.lat - from.lat);
    const double dLng = radians(to.lng - from.lng);
    // The haversine formula. It also holds across the 180° meridian: the squared sine of half the
    // angle is the same for a longitude difference of 359° as for 1°.
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(radians(from.lat)) *
                                                                   std::cos(radians(to.lat)) *
                                                                   std::sin(dLng / 2) * std::sin(dLng / 2);
    // Rounding can push the root just above 1 for opposite points on the globe, where `asin` would
    // return NaN.
    return 2 * kEarthRadiusMetres * std::asin(std::min(1.0, std::sqrt(h)));
}

}  // namespace vyn
