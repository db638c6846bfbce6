/*
 * Translates between error codes and their raw texts, with one table of texts serving both
 * directions.
 */
#include "UIKit/ErrorView/RUKErrorCode.hpp"

namespace vyn {

const std::string& rawValue(RUKErrorCode code) {
    // The texts stand in enum order because the code's value is the index: noInternet is 2 and
    // gives "-1009". A new code needs its text at the same position and an entry in
    // allRUKErrorCodes, or the reverse lookup won't find it.
    static const std::array<std::string, 7> texts{
        "none", "1018", "-1009", "IOSLOGIN1001", "IOSLOGIN1002", "VYN1001", "VYN1002",
    };
    return texts[static_cast<std::size_t>(code)];
}

std::optional<RUKErrorCode> rukErrorCodeFromRaw(std::string_view raw) {
    for (const auto code : allRUKErrorCodes()) {
        if (rawValue(code) == raw) {
            return code;
        }
    }
    return std::nullopt;
}

const std::array<RUKErrorCode, 7>& allRUKErrorCodes() {
    static constexpr std::array<RUKErrorCode, 7> cases{
        RUKErrorCode::none,
        RUKErrorCode::authExpired,
        RUKErrorCode::noInternet,
        RUKErrorCode::iosLoginNewUser,
        RUKErrorCode::iosLoginExistingUser,
        RUKErrorCode::tripEmpty,
        RUKErrorCode::tripAlertEmpty,
    };
    return cases;
}

}  // namespace vyn
