/*
 * Keeps preference values in memory and mirrors them to one JSON file. Getters lock the mutex,
 * look the key up through find(), which loads the file if that is still to be done, and convert
 * what they find to the type asked for. Setters end in change(), which edits a copy, saves it and
 * only then makes it the current state. load(), save(), change() and find() take no lock
 * themselves and rely on the caller holding it.
 */
#include "foundation/UserDefaults.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/AtomicFile.hpp"
#include "foundation/SandboxPaths.hpp"
#include "foundation/SavedJsonText.hpp"
#include "log/Logger.hpp"

namespace vyn {
namespace {

using Json = nlohmann::ordered_json;

// JSON has no form for NaN and the infinities: they are kept as the texts the getters read back as doubles.
Json toJson(const NotificationValue& value) {
    if (const auto* flag = value.boolValue()) {
        return *flag;
    }
    if (const auto* integer = value.integerValue()) {
        return *integer;
    }
    if (const auto* real = value.doubleValue()) {
        if (std::isnan(*real)) {
            return "nan";
        }
        if (std::isinf(*real)) {
            return *real > 0 ? "inf" : "-inf";
        }
        return *real;
    }
    if (const auto* text = value.stringValue()) {
        return *text;
    }
    if (const auto* list = value.listValue()) {
        Json array = Json::array();
        for (const auto& element : *list) {
            array.push_back(toJson(element));
        }
        return array;
    }
    if (const auto* dictionary = value.dictionaryValue()) {
        Json object = Json::object();
        for (const auto& [key, element] : *dictionary) {
            object[key] = toJson(element);
        }
        return object;
    }
    // Null and opaque objects end up here; setObject() turns both away before they can reach the
    // file.
    return nullptr;
}

// The reverse of toJson(), except that "nan", "inf" and "-inf" come back as texts. It recurses
// without a limit of its own, so load() checks the depth first.
NotificationValue fromJson(const Json& json) {
    switch (json.type()) {
        case Json::value_t::boolean:
            return json.get<bool>();
        case Json::value_t::number_integer:
            return json.get<std::int64_t>();
        // The parser gives integers without a minus sign this type, so ordinary positive numbers
        // pass here too. Those above the signed maximum, such as 9223372036854775808, become
        // doubles instead of wrapping to negative ones.
        case Json::value_t::number_unsigned: {
            auto unsignedValue = json.get<std::uint64_t>();
            if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return static_cast<double>(unsignedValue);
            }
            return static_cast<std::int64_t>(unsignedValue);
        }
        case Json::value_t::number_float:
            return json.get<double>();
        case Json::value_t::string:
            return json.get<std::string>();
        case Json::value_t::array: {
            NotificationValue::List list;
            for (const auto& element : json) {
                list.push_back(fromJson(element));
            }
            return list;
        }
        case Json::value_t::object: {
            NotificationValue::Dictionary dictionary;
            for (const auto& [key, element] : json.items()) {
                dictionary.set(key, fromJson(element));
            }
            return dictionary;
        }
        default:
            return nullptr;
    }
}

// Values nest at most this deep; a deeper file is treated as damaged rather than walked recursively.
constexpr int kMaximumDepth = 64;

// The root object is depth 0 and a plain value directly in it depth 1. The check returns as soon
// as it passes the limit, so its own recursion stays bounded however deep the file goes.
bool isTooDeep(const Json& json, int depth = 0) {
    if (depth > kMaximumDepth) {
        return true;
    }
    if (json.is_structured()) {
        for (const auto& element : json) {
            if (isTooDeep(element, depth + 1)) {
                return true;
            }
        }
    }
    return false;
}

// Searches lists and dictionaries as well, since an opaque object buried inside one would
// otherwise be written as null.
bool holdsOpaqueObject(const NotificationValue& value) {
    if (value.objectValue() != nullptr) {
        return true;
    }
    if (const auto* list = value.listValue()) {
        for (const auto& element : *list) {
            if (holdsOpaqueObject(element)) {
                return true;
            }
        }
    }
    if (const auto* dictionary = value.dictionaryValue()) {
        for (const auto& [key, element] : *dictionary) {
            if (holdsOpaqueObject(element)) {
                return true;
            }
        }
    }
    return false;
}

// A text's leading number, as the platform's numeric reading of strings does: "12abc" is 12, "abc" is 0.
double leadingDouble(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// Truncates toward zero, so -3.7 gives -3. NaN and values outside the range are handled first
// because casting them to an integer is undefined behaviour.
std::int64_t clampedInteger(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // This constant is 2^63, one more than the largest std::int64_t. A double cannot hold that
    // maximum exactly, hence ">=" rather than a comparison with the maximum itself.
    if (value >= 9.2233720368547758e18) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -9.2233720368547758e18) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

// Parses as an integer first, because going through a double would lose digits above 2^53. The
// double reading serves only numbers out of range, which are clamped, and those with a fraction or
// exponent: "12abc" gives 12, "1e3" gives 1000, "abc" gives 0.
std::int64_t leadingInteger(const std::string& text) {
    const char* begin = text.c_str();
    const char* last = text.data() + text.size();
    // std::from_chars accepts neither leading spaces nor a plus sign, so both are skipped by hand.
    // The terminator stops this loop on a text that is empty or all spaces.
    while (*begin == ' ' || *begin == '\t' || *begin == '\n') {
        ++begin;
    }
    if (*begin == '+') {
        ++begin;
    }
    std::int64_t result = 0;
    auto [end, error] = std::from_chars(begin, last, result);
    if (error == std::errc::result_out_of_range) {
        return clampedInteger(leadingDouble(text));
    }
    if (error != std::errc()) {
        return 0;
    }
    // "3.7" and "1e3" read as their number, truncated.
    if (end != last && (*end == '.' || *end == 'e' || *end == 'E')) {
        return clampedInteger(leadingDouble(text));
    }
    return result;
}

// Gives the fewest digits that read back as the same double: 0.1 becomes "0.1" and 3.0 becomes
// "3".
std::string shortestText(double value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

UserDefaults& UserDefaults::standard() {
    static UserDefaults instance(SandboxPaths::preferencesDirectory() / "defaults.json");
    return instance;
}

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)) {
    std::lock_guard lock(mutex_);
    load();
}

void UserDefaults::resetForTesting() {
    // Clearing loaded_ is what makes load() read again, and the values must go too because load()
    // only adds to them.
    std::lock_guard lock(mutex_);
    values_ = {};
    loaded_ = false;
    load();
}

// Runs with mutex_ held. It is const so that getters can trigger the first read, which is why
// values_ and loaded_ are mutable.
void UserDefaults::load() const {
    if (loaded_) {
        return;
    }
    std::string error;
    auto contents = AtomicFile::read(file_, &error);
    if (!contents) {
        if (!error.empty()) {
            // Not known to be damaged (out of descriptors, a permission): leave the file and try again later.
            Logger::e("user defaults not read, will retry: " + error);
            return;
        }
        // No contents and no error text counts as a store with nothing saved yet, so changes are
        // allowed from here on.
        loaded_ = true;
        return;
    }
    // Set before parsing, so a damaged file is set aside once and the store carries on empty
    // instead of trying again at each access.
    loaded_ = true;
    // The last argument turns exceptions off; a syntax error gives a discarded value, tested
    // below.
    Json json = Json::parse(*contents, nullptr, false);
    if (json.is_discarded() || !json.is_object() || isTooDeep(json)) {
        AtomicFile::setAsideDamaged(file_, "user defaults", "not a JSON object of plain values");
        return;
    }
    for (const auto& [key, element] : json.items()) {
        NotificationValue value = fromJson(element);
        // A null stands for an absent key, as it does in setObject(), so it is not stored.
        if (!value.isNull()) {
            values_.set(key, std::move(value));
        }
    }
}

// Writes the given values and leaves values_ alone, so that change() can drop them on failure.
bool UserDefaults::save(const NotificationValue::Dictionary& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) {
        json[key] = toJson(value);
    }
    const auto text = savedJsonText(json, "user defaults");
    if (!text) {
        return false;
    }
    std::string error;
    // The folder has to exist before the file can be written; if creating it fails, the write is
    // skipped and the same error text is logged.
    if (!SandboxPaths::createPrivateDirectories(file_.parent_path(), &error) ||
        !AtomicFile::write(file_, *text, 0600, &error)) {
        Logger::e("user defaults not saved: " + error);
        return false;
    }
    return true;
}

// Call with mutex_ held. True means the store now holds what was asked for, which includes an edit
// that found nothing to change; in that case the file is not written.
bool UserDefaults::change(const std::function<bool(NotificationValue::Dictionary&)>& edit) {
    load();
    if (!loaded_) {
        // Writing now would replace the file's values with only this one.
        Logger::e("user defaults not changed: the file could not be read");
        return false;
    }
    // Editing a copy means a failed save leaves memory matching the file.
    NotificationValue::Dictionary changed = values_;
    if (!edit(changed)) {
        return true;
    }
    if (!save(changed)) {
        return false;
    }
    values_ = std::move(changed);
    return true;
}

// The pointer leads into values_, so it may be used only while the caller still holds mutex_;
// getters copy the result out before they return.
const NotificationValue* UserDefaults::find(std::string_view key) const {
    load();
    return values_.find(key);
}

std::int64_t UserDefaults::integerForKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto* value = find(key);
    if (value == nullptr) {
        return 0;
    }
    if (const auto* integer = value->integerValue()) {
        return *integer;
    }
    // A stored 3.7 reads as 3, and one beyond the integer range as the nearest limit.
    if (const auto* real = value->doubleValue()) {
        return clampedInteger(*real);
    }
    if (const auto* flag = value->boolValue()) {
        return *flag ? 1 : 0;
    }
    if (const auto* text = value->stringValue()) {
        return leadingInteger(*text);
    }
    return 0;
}

double UserDefaults::doubleForKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto* value = find(key);
    if (value == nullptr) {
        return 0;
    }
    if (auto number = value->numberValue()) {
        return *number;
    }
    if (const auto* flag = value->boolValue()) {
        return *flag ? 1 : 0;
    }
    if (const auto* text = value->stringValue()) {
        return leadingDouble(*text);
    }
    return 0;
}

bool UserDefaults::boolForKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto* value = find(key);
    if (value == nullptr) {
        return false;
    }
    if (const auto* flag = value->boolValue()) {
        return *flag;
    }
    if (auto number = value->numberValue()) {
        return *number != 0;
    }
    if (const auto* text = value->stringValue()) {
        std::string lower;
        for (char c : *text) {
            lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
        // The words must match the whole text, in any case. Otherwise the leading integer decides:
        // "12abc" is true, while "0" and "no" are false.
        return lower == "yes" || lower == "true" || leadingInteger(*text) != 0;
    }
    return false;
}

std::optional<std::string> UserDefaults::stringForKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto* value = find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (const auto* text = value->stringValue()) {
        return *text;
    }
    if (const auto* integer = value->integerValue()) {
        return std::to_string(*integer);
    }
    if (const auto* real = value->doubleValue()) {
        return shortestText(*real);
    }
    if (const auto* flag = value->boolValue()) {
        return *flag ? "1" : "0";
    }
    // Lists and dictionaries have no text form here.
    return std::nullopt;
}

std::optional<NotificationValue> UserDefaults::objectForKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto* value = find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    return *value;
}

// This setter and the next two drop the result of setObject(), so a failed save shows only in the
// log; call setObject() directly to learn of it.
void UserDefaults::setInteger(std::int64_t value, std::string_view key) {
    setObject(NotificationValue(value), key);
}

void UserDefaults::setDouble(double value, std::string_view key) {
    setObject(NotificationValue(value), key);
}

void UserDefaults::setBool(bool value, std::string_view key) {
    setObject(NotificationValue(value), key);
}

bool UserDefaults::setObject(const NotificationValue& value, std::string_view key) {
    // Handed over before the lock is taken: removeObjectForKey() locks the same mutex, which is
    // not recursive, so calling it with the lock held would deadlock.
    if (value.isNull()) {
        return removeObjectForKey(key);
    }
    if (holdsOpaqueObject(value)) {
        Logger::w("user defaults refuse a value without a file form under " + std::string(key));
        return false;
    }
    std::lock_guard lock(mutex_);
    return change([&](NotificationValue::Dictionary& values) {
        // Setting the value already stored reports no change, which spares a rewrite of the whole
        // file.
        if (const auto* current = values.find(key); current != nullptr && *current == value) {
            return false;
        }
        values.set(std::string(key), value);
        return true;
    });
}

bool UserDefaults::removeObjectForKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    return change([&](NotificationValue::Dictionary& values) { return values.remove(key); });
}

}  // namespace vyn
