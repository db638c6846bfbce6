#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/NotificationValue.hpp"

namespace vyn {

// A persistent store of small values by text key: the app's preferences.
//
// `standard()` keeps its values in root/Library/Preferences/defaults.json under the sandbox root. Every
// change is written through at once with an atomic replace, so a value set survives a crash right after the
// call. A file that cannot be read or parsed is moved aside with a logged line and the store starts empty: a
// damaged file never stops the app. A write that fails is logged; the value stays set in memory and the old
// file stays as it was.
//
// Getters convert as the platform does: numbers, booleans and numeric texts read as numbers; "YES"/"true"
// texts and non-zero numbers read as true; numbers read as text. A key that is absent (or holds something
// that does not convert) reads as 0, false or nothing. Thread-safe.
class UserDefaults {
public:
    static UserDefaults& standard();

    // A store backed by `file`, read now.
    explicit UserDefaults(std::filesystem::path file);
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    std::int64_t integerForKey(std::string_view key) const;
    double doubleForKey(std::string_view key) const;
    bool boolForKey(std::string_view key) const;
    std::optional<std::string> stringForKey(std::string_view key) const;
    std::optional<NotificationValue> objectForKey(std::string_view key) const;

    void setInteger(std::int64_t value, std::string_view key);
    void setDouble(double value, std::string_view key);
    void setBool(bool value, std::string_view key);
    // Stores a text, number, boolean, list or dictionary. An opaque boxed object has no file form and is
    // refused (false, nothing changed); a null value removes the key.
    bool setObject(const NotificationValue& value, std::string_view key);
    void removeObjectForKey(std::string_view key);

    const std::filesystem::path& file() const { return file_; }

    // Forgets the values in memory and reads the file again, as a restarted process would.
    void resetForTesting();

private:
    void load();
    void persist();
    const NotificationValue* find(std::string_view key) const;

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    NotificationValue::Dictionary values_;
};

}  // namespace vyn
