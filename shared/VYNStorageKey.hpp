#pragma once

#include <array>
#include <string_view>

namespace vyn {

// The keys of the persistent key-value store, in declaration order. Nested in VYNStorage as
// VYNStorage::VYNStorageKey.
enum class VYNStorageKey {
    EMAIL,
    AUTHTOKEN,
    ISLOGGEDIN,
    USERHOMELAT,
    USERHOMELNG,
    USERHOME_ADDR,
    USERWORKLAT,
    USERWORKLNG,
    USERWORK_ADDR,
    USERCARTYPE,
    USERCARNAME,
    TRIP_SESSION_ID,
    ONBOARDING_DONE,
    USER_ID,
    PHONE_NUMBER,
    MERCHANT_ID,
    MERCHANT_USER_TOKEN,
};

inline constexpr std::size_t kStorageKeyCount = 17;
const std::array<VYNStorageKey, kStorageKeyCount>& allStorageKeys();

std::string_view name(VYNStorageKey key);
// The key text under which the store keeps the value ("email_id", "auth_token", ...).
std::string_view value(VYNStorageKey key);

}  // namespace vyn
