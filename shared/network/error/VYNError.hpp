#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "json/JsonField.hpp"

namespace vyn {

// The layer's one failure value: the server's error body ("status", "msg", "error_code", "error_title"),
// or one of the two shared instances for a general failure and for a missing connection.
struct VYNError {
    std::optional<std::int32_t> status;
    std::optional<std::string> msg;
    std::optional<std::string> errorCode;
    std::optional<std::string> title;

    // "Error [ErrorCode:- <code> Title :- <title> Status :- <status> Message :- <msg>]", absent fields as
    // null.
    std::string description() const;

    // A reply that cannot be decoded, an error reply that cannot be decoded, a mock call without a canned
    // reply.
    static const VYNError& defaultError();
    // Every failure of the exchange itself (no connection, time-out, bad URL).
    static const VYNError& noInternet();

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("status", &VYNError::status), jsonOptional("msg", &VYNError::msg),
                          jsonOptional("error_code", &VYNError::errorCode),
                          jsonOptional("error_title", &VYNError::title)};
    }
};

}  // namespace vyn
