#include "maps/GMSStyleSpans.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "maps/WebMercator.hpp"

namespace vyn {

namespace {

constexpr double kEarthMeanRadius = 6'371'008.8;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Length of a line of constant bearing, in metres.
double rhumbDistance(CLLocationCoordinate2D from, CLLocationCoordinate2D to) {
    const double lat1 = radians(from.latitude);
    const double lat2 = radians(to.latitude);
    const double dLat = lat2 - lat1;
    double dLng = radians(to.longitude - from.longitude);
    if (std::abs(dLng) > std::numbers::pi) {
        dLng = dLng > 0 ? dLng - 2 * std::numbers::pi : dLng + 2 * std::numbers::pi;
    }
    const double stretched =
        std::log(std::tan(std::numbers::pi / 4 + lat2 / 2) / std::tan(std::numbers::pi / 4 + lat1 / 2));
    const double q = std::abs(stretched) > 1e-12 ? dLat / stretched : std::cos(lat1);
    return std::hypot(dLat, q * dLng) * kEarthMeanRadius;
}

double segmentLength(CLLocationCoordinate2D from, CLLocationCoordinate2D to, GMSLengthKind kind) {
    switch (kind) {
        case GMSLengthKind::geodesic:
            return greatCircleDistance(from, to);
        case GMSLengthKind::rhumb:
            return rhumbDistance(from, to);
        case GMSLengthKind::projected: {
            const CGPoint a = WebMercator::project(from);
            const CGPoint b = WebMercator::project(to);
            return std::hypot(b.x - a.x, b.y - a.y);
        }
    }
    return 0;
}

}  // namespace

std::vector<GMSStyleSpan> GMSStyleSpans(const GMSPath& path, const std::vector<GMSStrokeStyle>& styles,
                                        const std::vector<double>& lengths, GMSLengthKind lengthKind,
                                        double offset) {
    if (path.count() < 2 || styles.empty() || lengths.empty() ||
        std::none_of(lengths.begin(), lengths.end(), [](double length) { return length > 0; })) {
        return {};
    }
    // Pass 1: where each path point lies along the path.
    std::vector<double> along{0};
    for (std::size_t i = 1; i < path.count(); ++i) {
        along.push_back(along.back() + segmentLength(path.coordinate(i - 1), path.coordinate(i), lengthKind));
    }
    const double total = along.back();
    // A distance along the path in path segments (2.5: halfway along the third segment).
    auto inSegments = [&](double distance) {
        distance = std::clamp(distance, 0.0, total);
        const auto next = std::upper_bound(along.begin(), along.end(), distance);
        const auto segment =
            std::min<std::size_t>(static_cast<std::size_t>(next - along.begin()), along.size() - 1) - 1;
        const double length = along[segment + 1] - along[segment];
        return static_cast<double>(segment) + (length > 0 ? (distance - along[segment]) / length : 0);
    };
    // Pass 2: lay the pattern along the path, `offset` of it already gone by at the first point.
    std::vector<GMSStyleSpan> spans;
    double position = -std::max(0.0, offset);
    // A fine pattern along a long path gives many spans, which the line keeps as long as it is drawn: room
    // for them is made once, not doubled as they come.
    const double period = std::accumulate(lengths.begin(), lengths.end(), 0.0, [](double sum, double length) {
        return sum + std::max(0.0, length);
    });
    spans.reserve(static_cast<std::size_t>(std::ceil((total - position) / period) + 1) * lengths.size());
    // What rounding leaves of the path (well under a micrometre) is no stretch worth a span.
    const double end = total - 1e-6;
    for (std::size_t n = 0; position < end; ++n) {
        const double next = position + lengths[n % lengths.size()];
        if (next > 0 && next > position) {
            const double from = std::max(position, 0.0);
            const double to = next >= end ? total : next;
            spans.push_back({styles[n % styles.size()], inSegments(to) - inSegments(from)});
        }
        position = std::max(position, next);
    }
    return spans;
}

}  // namespace vyn
