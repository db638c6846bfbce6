#include "maps/GMSPath.hpp"

#include <cstdint>

namespace vyn {

namespace {

constexpr int kFirstDigit = 63;  // '?'
constexpr int kLastDigit = 126;  // '~'
constexpr int kMoreChunks = 0x20;
// Seven chunks hold 35 bits, more than any coordinate delta needs (±360° x 1e5 < 2^26).
constexpr int kMaxChunks = 7;

// Reads one zig-zag value starting at `position`; nothing when the text ends inside it or holds a
// character that is no digit of the format.
std::optional<std::int64_t> readValue(std::string_view text, std::size_t& position) {
    std::int64_t result = 0;
    for (int chunk = 0; chunk < kMaxChunks; ++chunk) {
        if (position >= text.size()) {
            return std::nullopt;
        }
        const int digit = static_cast<unsigned char>(text[position++]);
        if (digit < kFirstDigit || digit > kLastDigit) {
            return std::nullopt;
        }
        const std::int64_t bits = digit - kFirstDigit;
        result |= (bits & 0x1f) << (5 * chunk);
        if ((bits & kMoreChunks) == 0) {
            return (result & 1) ? ~(result >> 1) : (result >> 1);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<GMSPath> GMSPath::pathFromEncodedPath(std::string_view encoded) {
    std::vector<CLLocationCoordinate2D> coordinates;
    std::int64_t latitude = 0;
    std::int64_t longitude = 0;
    std::size_t position = 0;
    while (position < encoded.size()) {
        const auto dLatitude = readValue(encoded, position);
        if (!dLatitude) {
            return std::nullopt;
        }
        const auto dLongitude = readValue(encoded, position);
        if (!dLongitude) {
            return std::nullopt;
        }
        latitude += *dLatitude;
        longitude += *dLongitude;
        const CLLocationCoordinate2D point{latitude / 1e5, longitude / 1e5};
        if (!CLLocationCoordinate2DIsValid(point)) {
            return std::nullopt;
        }
        coordinates.push_back(point);
    }
    return GMSPath(std::move(coordinates));
}

}  // namespace vyn
