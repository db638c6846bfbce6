#pragma once

#include <cstddef>
#include <limits>

namespace vyn {

// A stretch of text in UTF-16 code units, as the platform's text types count: a start and a length.
struct NSRange {
    // The location of a range that was not found.
    static constexpr std::size_t NSNotFound = std::numeric_limits<std::size_t>::max();

    std::size_t location = 0;
    std::size_t length = 0;

    // One past the last unit.
    std::size_t maxRange() const { return location + length; }
    bool contains(std::size_t index) const { return index >= location && index < maxRange(); }
    bool isNotFound() const { return location == NSNotFound; }

    bool operator==(const NSRange&) const = default;
};

inline NSRange NSMakeRange(std::size_t location, std::size_t length) {
    return NSRange{location, length};
}

}  // namespace vyn
