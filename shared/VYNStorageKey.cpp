/*
 * Ties each storage key to its name and its stored key text in one constant table. Lookups use the
 * enumerator's number as the row index, and the list of all keys is copied from the same rows, so
 * table and enumeration must keep the same order.
 */
#include "VYNStorageKey.hpp"

namespace vyn {
namespace {

struct KeyRow {
    VYNStorageKey key;
    std::string_view name;
    std::string_view value;
};

// AUTHTOKEN is enumerator 1 and so finds row 1, "auth_token". A new key needs its row at the
// matching position and a higher kStorageKeyCount; with too few rows the rest would be filled with
// empty texts and still compile. Changing a text in the last column cuts off values already stored
// under the old one.
constexpr std::array<KeyRow, kStorageKeyCount> kKeys = {{
    {VYNStorageKey::EMAIL, "EMAIL", "email_id"},
    {VYNStorageKey::AUTHTOKEN, "AUTHTOKEN", "auth_token"},
    {VYNStorageKey::ISLOGGEDIN, "ISLOGGEDIN", "is_logged_in"},
    {VYNStorageKey::USERHOMELAT, "USERHOMELAT", "user_home_lat"},
    {VYNStorageKey::USERHOMELNG, "USERHOMELNG", "user_home_lng"},
    {VYNStorageKey::USERHOME_ADDR, "USERHOME_ADDR", "user_home_addr"},
    {VYNStorageKey::USERWORKLAT, "USERWORKLAT", "user_work_lat"},
    {VYNStorageKey::USERWORKLNG, "USERWORKLNG", "user_work_lng"},
    {VYNStorageKey::USERWORK_ADDR, "USERWORK_ADDR", "user_work_addr"},
    {VYNStorageKey::USERCARTYPE, "USERCARTYPE", "user_car_type"},
    {VYNStorageKey::USERCARNAME, "USERCARNAME", "user_car_name"},
    {VYNStorageKey::TRIP_SESSION_ID, "TRIP_SESSION_ID", "trip_session_id"},
    {VYNStorageKey::ONBOARDING_DONE, "ONBOARDING_DONE", "onboarding_done"},
    {VYNStorageKey::USER_ID, "USER_ID", "user_id"},
    {VYNStorageKey::PHONE_NUMBER, "PHONE_NUMBER", "phone_number"},
    {VYNStorageKey::MERCHANT_ID, "MERCHANT_ID", "merchant_id"},
    {VYNStorageKey::MERCHANT_USER_TOKEN, "MERCHANT_USER_TOKEN", "merchant_user_token"},
}};

}  // namespace

const std::array<VYNStorageKey, kStorageKeyCount>& allStorageKeys() {
    // Built on the first call; later calls return the same array.
    static const std::array<VYNStorageKey, kStorageKeyCount> keys = [] {
        std::array<VYNStorageKey, kStorageKeyCount> all{};
        for (std::size_t i = 0; i < kStorageKeyCount; ++i) {
            all[i] = kKeys[i].key;
        }
        return all;
    }();
    return keys;
}

std::string_view name(VYNStorageKey key) {
    return kKeys[static_cast<std::size_t>(key)].name;
}

// The key must be a declared enumerator, because its number is used as an index without a check.
std::string_view value(VYNStorageKey key) {
    return kKeys[static_cast<std::size_t>(key)].value;
}

}  // namespace vyn
