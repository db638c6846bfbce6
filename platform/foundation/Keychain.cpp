/*
 * Stores credentials as a JSON list of items in one file, with no copy kept in memory between
 * calls. Lookups and changes take the same process-wide lock, load the whole list, and search it
 * by service and account. A change then writes the whole list back. An unreadable file has to stay
 * distinct from an empty one along this path, because saving over it would lose the items it
 * holds.
 */
#include "foundation/Keychain.hpp"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/AtomicFile.hpp"
#include "foundation/SandboxPaths.hpp"
#include "foundation/SavedJsonText.hpp"
#include "log/Logger.hpp"

namespace vyn {
namespace {

using Json = nlohmann::ordered_json;

// Instances over one file must not interleave their read-modify-write cycles.
std::mutex& fileMutex() {
    static std::mutex mutex;
    return mutex;
}

struct Item {
    std::string service;
    std::string account;
    std::string text;
};

// The items of the file; a damaged file is moved aside (its bytes kept for inspection) and reads as empty.
// Nothing when the file exists but cannot be read now (out of descriptors, a permission): it is left alone.
std::optional<std::vector<Item>> readItems(const std::filesystem::path& file) {
    std::string error;
    auto contents = AtomicFile::read(file, &error);
    // An empty `error` here means there is no file yet, which is an ordinary empty keychain.
    if (!contents) {
        if (!error.empty()) {
            Logger::e("keychain not read, will retry: " + error);
            return std::nullopt;
        }
        return std::vector<Item>{};
    }
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // counts as damaged below.
    const Json json = Json::parse(*contents, nullptr, false);
    auto isText = [](const Json& entry, const char* key) {
        return entry.contains(key) && entry[key].is_string();
    };
    std::vector<Item> items;
    bool damaged = !json.is_object() || !json.contains("items") || !json["items"].is_array();
    // `damaged` must be tested first, since indexing a const JSON object with a missing key is
    // undefined.
    for (const auto& entry : damaged ? Json::array() : json["items"]) {
        if (!entry.is_object() || !isText(entry, "service") || !isText(entry, "account") ||
            !isText(entry, "text")) {
            // One malformed entry condemns the whole file; the items gathered so far are not
            // returned.
            damaged = true;
            break;
        }
        items.push_back({entry["service"], entry["account"], entry["text"]});
    }
    if (damaged) {
        AtomicFile::setAsideDamaged(file, "keychain", "not a list of items");
        return std::vector<Item>{};
    }
    for (const auto& item : items) {
        Logger::registerSecret(item.text);
    }
    return items;
}

// Saves the full list, not a change to it, so `items` must come from a successful read under the
// same lock. A false result at any step comes with the failure of that step, and later steps do
// not run.
bool writeItems(const std::filesystem::path& file, const std::vector<Item>& items) {
    Json array = Json::array();
    for (const auto& item : items) {
        array.push_back({{"service", item.service}, {"account", item.account}, {"text", item.text}});
    }
    Json json = {{"items", std::move(array)}};
    const auto text = savedJsonText(json, "keychain");
    if (!text) {
        return false;
    }
    std::string error;
    if (!SandboxPaths::createPrivateDirectories(file.parent_path(), &error)) {
        Logger::e("keychain not saved: " + error);
        return false;
    }
    if (!AtomicFile::write(file, *text, 0600, &error)) {
        Logger::e("keychain not saved: " + error);
        return false;
    }
    return true;
}

// The iterator points into the caller's vector, so adding or erasing an item invalidates it.
auto itemOf(std::vector<Item>& items, std::string_view service, std::string_view account) {
    return std::find_if(items.begin(), items.end(),
                        [&](const Item& item) { return item.service == service && item.account == account; });
}

}  // namespace

Keychain& Keychain::shared() {
    static Keychain instance(SandboxPaths::keychainDirectory() / "keychain.json");
    return instance;
}

Keychain::Keychain(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<std::string> Keychain::get(std::string_view service, std::string_view account) const {
    // Reading needs the lock as well, because `readItems` may move a damaged file aside.
    std::lock_guard lock(fileMutex());
    auto items = readItems(file_);
    if (!items) {
        return std::nullopt;
    }
    auto found = itemOf(*items, service, account);
    if (found == items->end()) {
        return std::nullopt;
    }
    return found->text;
}

bool Keychain::replace(std::string_view service, std::string_view account, std::string_view text) {
    // Registered before any file work, so that lines logged during a failed save are already
    // covered.
    Logger::registerSecret(std::string(text));
    std::lock_guard lock(fileMutex());
    auto items = readItems(file_);
    if (!items) {
        return false;  // writing now would drop every other item
    }
    auto found = itemOf(*items, service, account);
    if (found != items->end()) {
        // An unchanged text succeeds without rewriting the file.
        if (found->text == text) {
            return true;
        }
        found->text = std::string(text);
    } else {
        items->push_back({std::string(service), std::string(account), std::string(text)});
    }
    return writeItems(file_, *items);
}

bool Keychain::remove(std::string_view service, std::string_view account) {
    std::lock_guard lock(fileMutex());
    auto items = readItems(file_);
    if (!items) {
        return false;
    }
    auto found = itemOf(*items, service, account);
    if (found == items->end()) {
        return true;
    }
    items->erase(found);
    return writeItems(file_, *items);
}

}  // namespace vyn
