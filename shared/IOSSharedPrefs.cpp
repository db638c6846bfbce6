/*
 * Forwards each typed read and write to the standard user defaults and keeps no copy, so a write
 * made elsewhere to the same defaults shows in the next read.
 */
#include "IOSSharedPrefs.hpp"

#include "foundation/UserDefaults.hpp"

namespace vyn {

// A stored value outside the 32-bit range loses its high half: 4294967297 (2^32 + 1) reads as 1.
std::int32_t IOSSharedPrefs::getInt(std::string_view key) const {
    // The low 32 bits of the stored 64-bit integer.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(UserDefaults::standard().integerForKey(key)));
}

void IOSSharedPrefs::setInt(std::string_view key, std::int32_t value) {
    UserDefaults::standard().setInteger(value, key);
}

std::optional<std::string> IOSSharedPrefs::getString(std::string_view key) const {
    return UserDefaults::standard().stringForKey(key);
}

void IOSSharedPrefs::setString(std::string_view key, std::string_view value) {
    UserDefaults::standard().setObject(NotificationValue(value), key);
}

// An absent key and a stored false look the same here, so a caller's own fallback never comes into
// play.
std::optional<bool> IOSSharedPrefs::getBoolean(std::string_view key) const {
    return UserDefaults::standard().boolForKey(key);
}

void IOSSharedPrefs::setBoolean(std::string_view key, bool value) {
    UserDefaults::standard().setBool(value, key);
}

std::optional<double> IOSSharedPrefs::getDouble(std::string_view key) const {
    return UserDefaults::standard().doubleForKey(key);
}

void IOSSharedPrefs::setDouble(std::string_view key, double value) {
    UserDefaults::standard().setDouble(value, key);
}

}  // namespace vyn
