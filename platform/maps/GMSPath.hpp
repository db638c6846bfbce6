#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "corelocation/CLLocationCoordinate2D.hpp"

namespace vyn {

// An ordered list of coordinates. A value.
class GMSPath {
public:
    GMSPath() = default;
    explicit GMSPath(std::vector<CLLocationCoordinate2D> coordinates)
        : coordinates_(std::move(coordinates)) {}

    // Decodes the encoded-polyline text (coordinates in 1e-5 degrees, each a zig-zag delta from the one
    // before, in 5-bit chunks offset by 63). Nothing for text that is not such a polyline: a character
    // outside
    // '?'..'~', a value cut off at the end, a latitude without its longitude, or a point off the globe. The
    // empty text is the empty path.
    static std::optional<GMSPath> pathFromEncodedPath(std::string_view encoded);

    std::size_t count() const { return coordinates_.size(); }
    // The coordinate at `index`; (0, 0) past the end.
    CLLocationCoordinate2D coordinate(std::size_t index) const {
        return index < coordinates_.size() ? coordinates_[index] : CLLocationCoordinate2D{};
    }
    const std::vector<CLLocationCoordinate2D>& coordinates() const { return coordinates_; }

    bool operator==(const GMSPath&) const = default;

private:
    std::vector<CLLocationCoordinate2D> coordinates_;
};

}  // namespace vyn
