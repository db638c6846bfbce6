/*
 * Carries a point's time and position from the batch into the upload's JSON, each of them
 * optional.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "json/JsonField.hpp"

namespace vyn {

// One location sample of an upload.
struct EventDataVO {
    // Epoch milliseconds.
    std::optional<std::int64_t> time;
    std::optional<double> latitude;
    std::optional<double> longitude;

    // Two missing values compare equal, but a NaN coordinate makes a sample unequal even to
    // itself.
    bool operator==(const EventDataVO&) const = default;
    std::int32_t hash() const;
    // "EventDataVO(time=..., latitude=..., longitude=...)".
    std::string description() const;

    // These texts are the JSON keys, so renaming one changes the upload format.
    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("time", &EventDataVO::time),
                          jsonOptional("latitude", &EventDataVO::latitude),
                          jsonOptional("longitude", &EventDataVO::longitude)};
    }
};

}  // namespace vyn
