#include "foundation/Keychain.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/AtomicFile.hpp"
#include "foundation/SandboxPaths.hpp"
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
std::vector<Item> readItems(const std::filesystem::path& file) {
    std::string error;
    auto contents = AtomicFile::read(file, &error);
    if (!contents) {
        if (!error.empty()) {
            AtomicFile::setAsideDamaged(file, "keychain", error);
        }
        return {};
    }
    const Json json = Json::parse(*contents, nullptr, false);
    auto isText = [](const Json& entry, const char* key) {
        return entry.contains(key) && entry[key].is_string();
    };
    std::vector<Item> items;
    bool damaged = !json.is_object() || !json.contains("items") || !json["items"].is_array();
    for (const auto& entry : damaged ? Json::array() : json["items"]) {
        if (!entry.is_object() || !isText(entry, "service") || !isText(entry, "account") ||
            !isText(entry, "text")) {
            damaged = true;
            break;
        }
        items.push_back({entry["service"], entry["account"], entry["text"]});
    }
    if (damaged) {
        AtomicFile::setAsideDamaged(file, "keychain", "not a list of items");
        return {};
    }
    for (const auto& item : items) {
        Logger::registerSecret(item.text);
    }
    return items;
}

bool writeItems(const std::filesystem::path& file, const std::vector<Item>& items) {
    Json array = Json::array();
    for (const auto& item : items) {
        array.push_back({{"service", item.service}, {"account", item.account}, {"text", item.text}});
    }
    Json json = {{"items", std::move(array)}};
    if (file.has_parent_path() && ::mkdir(file.parent_path().c_str(), 0700) != 0 && errno != EEXIST) {
        Logger::e("cannot create the keychain folder " + file.parent_path().string());
        return false;
    }
    std::string error;
    if (!AtomicFile::write(file, json.dump(), 0600, &error)) {
        Logger::e("keychain not saved: " + error);
        return false;
    }
    return true;
}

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
    std::lock_guard lock(fileMutex());
    auto items = readItems(file_);
    auto found = itemOf(items, service, account);
    if (found == items.end()) {
        return std::nullopt;
    }
    return found->text;
}

bool Keychain::replace(std::string_view service, std::string_view account, std::string_view text) {
    Logger::registerSecret(std::string(text));
    std::lock_guard lock(fileMutex());
    auto items = readItems(file_);
    auto found = itemOf(items, service, account);
    if (found != items.end()) {
        if (found->text == text) {
            return true;
        }
        found->text = std::string(text);
    } else {
        items.push_back({std::string(service), std::string(account), std::string(text)});
    }
    return writeItems(file_, items);
}

bool Keychain::remove(std::string_view service, std::string_view account) {
    std::lock_guard lock(fileMutex());
    auto items = readItems(file_);
    auto found = itemOf(items, service, account);
    if (found == items.end()) {
        return true;
    }
    items.erase(found);
    return writeItems(file_, items);
}

}  // namespace vyn
