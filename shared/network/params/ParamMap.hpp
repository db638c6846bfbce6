#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/NotificationValue.hpp"

namespace vyn {

// A query parameter or header value as a caller gives it: a text or a number, sent as its text form.
using ParamValue = std::variant<std::string, std::int64_t, double, bool>;

// The value's text form: the integer 2 becomes "2".
std::string textForm(const ParamValue& value);

// An insertion-ordered map from text keys to values that may be absent (the query and header maps of a
// request). Setting an existing key replaces its value in place, so the key keeps its position.
class ParamMap {
public:
    using Entry = std::pair<std::string, std::optional<ParamValue>>;

    ParamMap() = default;
    ParamMap(std::initializer_list<Entry> entries);

    void set(std::string_view key, std::optional<ParamValue> value);
    // The entry's value; nullptr when the key is not in the map (an absent value is a present entry).
    const std::optional<ParamValue>* find(std::string_view key) const;

    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const ParamMap&) const = default;

private:
    std::vector<Entry> entries_;
};

// The map as a dictionary (absent values as null), and back (null as absent; lists, maps and boxed objects,
// which no parameter holds, as absent too).
NotificationValue::Dictionary dictionaryOf(const ParamMap& map);
ParamMap paramMapOf(const NotificationValue::Dictionary& dictionary);

}  // namespace vyn
