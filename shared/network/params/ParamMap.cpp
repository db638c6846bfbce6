/*
 * Keeps parameters in a vector that is searched from the front by key, which preserves insertion
 * order. Entries are added or changed through set, so a key appears at most once. The two
 * conversions at the end carry a map to and from a notification dictionary.
 */
#include "network/params/ParamMap.hpp"

#include "ValueText.hpp"

namespace vyn {

std::string textForm(const ParamValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // A text passes through unchanged; the numbers and the boolean go through describe.
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else {
                return describe(v);
            }
        },
        value);
}

// Goes through set, so a key listed twice keeps its first position and takes its last value.
ParamMap::ParamMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) {
        set(key, value);
    }
}

void ParamMap::set(std::string_view key, std::optional<ParamValue> value) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
}

const std::optional<ParamValue>* ParamMap::find(std::string_view key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) {
            // Points into the vector: a later set that adds a key may move the entries and leave
            // this pointer dangling.
            return &entry.second;
        }
    }
    return nullptr;
}

NotificationValue::Dictionary dictionaryOf(const ParamMap& map) {
    NotificationValue::Dictionary dictionary;
    for (const auto& [key, value] : map) {
        dictionary.set(key, value ? std::visit([](const auto& v) { return NotificationValue(v); }, *value)
                                  : NotificationValue());
    }
    return dictionary;
}

ParamMap paramMapOf(const NotificationValue::Dictionary& dictionary) {
    ParamMap map;
    for (const auto& [key, value] : dictionary) {
        // Stays absent when none of the reads below matches, and the key is still kept.
        std::optional<ParamValue> parameter;
        if (const auto* text = value.stringValue()) {
            parameter = *text;
        } else if (const auto* integer = value.integerValue()) {
            parameter = *integer;
        } else if (const auto* number = value.doubleValue()) {
            parameter = *number;
        } else if (const auto* flag = value.boolValue()) {
            parameter = *flag;
        }
        map.set(key, std::move(parameter));
    }
    return map;
}

}  // namespace vyn
