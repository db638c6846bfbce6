#pragma once

#include <string_view>

#include "EnumTable.hpp"

namespace vyn {

// Why a one-time password is asked for; the server reads the code text, not the entry.
enum class KLPLoginRequestOTP { UNVERIFIEDPHONE, OTPLOGIN, FORGOTPASSWORD, NEWNUMBER };

template <>
struct EnumTraits<KLPLoginRequestOTP> {
    static constexpr std::array<EnumEntry<KLPLoginRequestOTP>, 4> entries = {{
        {KLPLoginRequestOTP::UNVERIFIEDPHONE, "UNVERIFIEDPHONE", "UNVERIFIEDPHONE"},
        {KLPLoginRequestOTP::OTPLOGIN, "OTPLOGIN", "OTPLOGIN"},
        {KLPLoginRequestOTP::FORGOTPASSWORD, "FORGOTPASSWORD", "FORGOTPASSWORD"},
        {KLPLoginRequestOTP::NEWNUMBER, "NEWNUMBER", "NEWNUMBER"},
    }};
};

// The request code sent to the server: "1001", "1002", "1003" or "1005".
constexpr std::string_view value(KLPLoginRequestOTP code) {
    switch (code) {
        case KLPLoginRequestOTP::OTPLOGIN:
            return "1002";
        case KLPLoginRequestOTP::FORGOTPASSWORD:
            return "1003";
        case KLPLoginRequestOTP::NEWNUMBER:
            return "1005";
        case KLPLoginRequestOTP::UNVERIFIEDPHONE:
            break;
    }
    return "1001";
}

// Sent as "eotp": true for FORGOTPASSWORD alone.
constexpr bool eOTP(KLPLoginRequestOTP code) {
    return code == KLPLoginRequestOTP::FORGOTPASSWORD;
}

}  // namespace vyn
