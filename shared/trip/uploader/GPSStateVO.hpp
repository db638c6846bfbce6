#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "json/JsonField.hpp"

namespace vyn {

// One GPS change during a trip: state true for on, false for off.
struct GPSStateVO {
    // Epoch milliseconds.
    std::optional<std::int64_t> time;
    std::optional<bool> state;

    bool operator==(const GPSStateVO&) const = default;
    std::int32_t hash() const;
    // "GPSStateVO(time=..., state=...)".
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("time", &GPSStateVO::time), jsonOptional("state", &GPSStateVO::state)};
    }
};

}  // namespace vyn
