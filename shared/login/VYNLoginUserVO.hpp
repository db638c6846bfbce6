/*
 * Holds the user part of a login reply, with a field table that ties each member to its JSON key.
 * VYNLoginVM::userLoggedIn copies parts of it into the stored session.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "json/JsonField.hpp"
#include "login/VYNLoginUserPhoneVO.hpp"

namespace vyn {

// The user of the login reply. `userId` is read from "user_uuid", never from "user_id".
struct VYNLoginUserVO {
    std::optional<std::string> authToken;
    std::optional<std::string> email;
    std::optional<std::string> userId;
    std::optional<std::string> avatarUrl;
    std::optional<VYNLoginUserPhoneVO> phone;
    std::optional<VYNLoginUserPhoneVO> unverifiedPhone;
    // Three states matter: userLoggedIn stores a session when this is present, even if false, and
    // none when it is absent.
    std::optional<bool> phoneVerified;

    // Both "_e164" keys hold objects with a number and a prefix, not plain text.
    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("auth_token", &VYNLoginUserVO::authToken),
                          jsonOptional("email", &VYNLoginUserVO::email),
                          jsonOptional("user_uuid", &VYNLoginUserVO::userId),
                          jsonOptional("avatar_url", &VYNLoginUserVO::avatarUrl),
                          jsonOptional("phone_e164", &VYNLoginUserVO::phone),
                          jsonOptional("unverified_phone_e164", &VYNLoginUserVO::unverifiedPhone),
                          jsonOptional("phone_verified", &VYNLoginUserVO::phoneVerified)};
    }
};

}  // namespace vyn
