#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "json/JsonField.hpp"

namespace vyn {

// The reply of calls that return no data of their own: {"status", "msg"}.
struct VYNBaseResponse {
    std::optional<std::int32_t> status;
    std::optional<std::string> msg;

    bool operator==(const VYNBaseResponse&) const = default;
    // 31 x hash(status) + hash(msg), an absent field counting 0.
    std::int32_t hash() const;
    // "VYNBaseResponse(status=<status>, msg=<msg>)", absent fields as null.
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("status", &VYNBaseResponse::status),
                          jsonOptional("msg", &VYNBaseResponse::msg)};
    }
};

}  // namespace vyn
