#pragma once

#include <compare>
#include <cstddef>
#include <functional>

namespace vyn {

// The place of a row (tables) or item (collections) within a section. A value type, ordered by section
// then row.
struct IndexPath {
    int row = 0;
    int section = 0;

    constexpr IndexPath() = default;
    constexpr IndexPath(int rowOrItem, int inSection) : row(rowOrItem), section(inSection) {}

    // The same number for collection views.
    constexpr int item() const { return row; }

    constexpr auto operator<=>(const IndexPath& other) const {
        if (auto order = section <=> other.section; order != 0) {
            return order;
        }
        return row <=> other.row;
    }
    constexpr bool operator==(const IndexPath&) const = default;
};

}  // namespace vyn

template <>
struct std::hash<vyn::IndexPath> {
    std::size_t operator()(const vyn::IndexPath& path) const noexcept {
        return std::hash<long long>()((static_cast<long long>(path.section) << 32) ^ path.row);
    }
};
