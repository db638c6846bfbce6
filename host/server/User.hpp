#pragma once

#include <optional>
#include <string>

#include "server/PasswordHash.hpp"
#include "server/UserSettings.hpp"

namespace vyn {

// A driver account. A phone number is verified by a one-time password; until then it is the unverified one.
struct User {
    std::string id;
    std::string name;
    std::optional<std::string> email;
    std::optional<std::string> phone;
    bool phoneVerified = false;
    // Absent for accounts made without one (the merchant's driver, one-time-password sign-ups).
    std::optional<PasswordHash> password;
    UserSettings settings;
};

}  // namespace vyn
