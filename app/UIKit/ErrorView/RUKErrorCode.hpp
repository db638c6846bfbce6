#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vyn {

// The error codes the app layer names. Any other code text reads as `none` wherever a record's code is read.
enum class RUKErrorCode {
    none,
    authExpired,
    noInternet,
    iosLoginNewUser,
    iosLoginExistingUser,
    tripEmpty,
    tripAlertEmpty,
};

const std::string& rawValue(RUKErrorCode code);
// The code whose raw value is exactly `raw` (case and all).
std::optional<RUKErrorCode> rukErrorCodeFromRaw(std::string_view raw);
// Every code, in declaration order.
const std::array<RUKErrorCode, 7>& allRUKErrorCodes();

}  // namespace vyn
