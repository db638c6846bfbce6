#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "json/JsonField.hpp"
#include "login/VYNLoginAssociatedIdentity.hpp"
#include "login/VYNLoginUserType.hpp"

namespace vyn {

// The reply of a login-id validation: two server codes. The kinds are worked out from the codes on every
// read, so they never disagree with them; a code no entry carries reads as INVALID.
struct VYNLoginValidateVO {
    std::optional<std::int32_t> userStatus;
    std::optional<std::int32_t> associationCode;

    VYNLoginUserType userStatusType() const;
    VYNLoginAssociatedIdentity associationCodeType() const;

    // The JSON form. The kinds are written (INVALID left out) and accepted when read, but a record is made
    // from the two codes alone.
    struct Json {
        std::optional<std::int32_t> userStatus;
        std::optional<std::int32_t> associationCode;
        std::optional<VYNLoginUserType> userStatusType;
        std::optional<VYNLoginAssociatedIdentity> associationCodeType;

        static Json of(const VYNLoginValidateVO& record);
        VYNLoginValidateVO record() const { return VYNLoginValidateVO{userStatus, associationCode}; }

        static constexpr auto jsonFields() {
            return std::tuple{jsonOptional("user_status", &Json::userStatus),
                              jsonOptional("association_code", &Json::associationCode),
                              jsonOptional("userStatusType", &Json::userStatusType),
                              jsonOptional("associationCodeType", &Json::associationCodeType)};
        }
    };
};

}  // namespace vyn
