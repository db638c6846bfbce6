#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/NotificationValue.hpp"

namespace vyn {

// A persistent store of small values by text key: the app's preferences.
//
// `standard()` keeps its values in root/Library/Preferences/defaults.json under the sandbox root (file 0600,
// folders made 0700). Every change is written through at once with an atomic replace, so a value set
// survives a crash right after the call. A file that was read and cannot be parsed is moved aside with a
// logged line and the store starts empty: a damaged file never stops the app. A file that cannot be read (out
// of descriptors, a permission) is left alone, logged, and read again at the next access; until then it
// reads as empty and refuses changes. A change that cannot be saved (the file, or a text that is not UTF-8)
// is logged and refused: memory and file keep the values before it.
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
    // refused (false, nothing changed); a null value removes the key. False when the change was not saved.
    bool setObject(const NotificationValue& value, std::string_view key);
    bool removeObjectForKey(std::string_view key);

    const std::filesystem::path& file() const { return file_; }

    // Forgets the values in memory and reads the file again, as a restarted process would.
    void resetForTesting();

private:
    // Reads the file unless it has been read (a file that could not be read is tried again at each access).
    void load() const;
    bool save(const NotificationValue::Dictionary& values);
    // Applies `edit` (false: nothing to change) to a copy of the values and keeps the copy once it is saved.
    bool change(const std::function<bool(NotificationValue::Dictionary&)>& edit);
    const NotificationValue* find(std::string_view key) const;

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    mutable NotificationValue::Dictionary values_;
    mutable bool loaded_ = false;
};

}  // namespace vyn
