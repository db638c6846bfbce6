#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace vyn {

// The secure credential store: generic-password items (a text) by service and account.
//
// `shared()` keeps its items in root/Library/Keychains/keychain.json: the folder has mode 0700 and the file
// 0600, and every change replaces the file atomically. An item may hold the empty text, which is not the same
// as no item. Every text read or written is registered with the logger as a secret, so it never reaches a
// log line. A file that was read and is damaged is moved aside with a logged line and reads as empty; a file
// that cannot be read now (out of descriptors, a permission) is left alone and logged: until a later access
// reads it, it has no items and refuses changes. Thread-safe; instances over the same file see each other's
// writes.
class Keychain {
public:
    static Keychain& shared();

    explicit Keychain(std::filesystem::path file);
    Keychain(const Keychain&) = delete;
    Keychain& operator=(const Keychain&) = delete;

    // The item's text, or nothing when there is no such item.
    std::optional<std::string> get(std::string_view service, std::string_view account) const;
    // Adds the item or replaces its text. False when the file could not be read or written, or the text is
    // not UTF-8 (nothing changed).
    bool replace(std::string_view service, std::string_view account, std::string_view text);
    // Deletes the item. False when the file could not be read or written; deleting a missing item succeeds.
    bool remove(std::string_view service, std::string_view account);

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace vyn
