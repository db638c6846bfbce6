#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/AnyValue.hpp"

namespace vyn {

// A property-list-like value: null, a boolean, a 64-bit integer, a double, a text, an ordered list, an
// ordered dictionary with text keys, or an opaque boxed object (`AnyValue`, e.g. a rectangle in a keyboard
// notification). Used for notification user info and the values of the user defaults. A value type.
class NotificationValue {
public:
    using List = std::vector<NotificationValue>;
    class Dictionary;

    NotificationValue();                // null
    NotificationValue(std::nullptr_t);  // NOLINT: null reads naturally as nullptr.
    NotificationValue(bool value);      // NOLINT(google-explicit-constructor)
    NotificationValue(int value) : NotificationValue(static_cast<std::int64_t>(value)) {}  // NOLINT
    NotificationValue(std::int64_t value);                                                 // NOLINT
    NotificationValue(double value);                                                       // NOLINT
    NotificationValue(std::string value);                                                  // NOLINT
    NotificationValue(std::string_view value) : NotificationValue(std::string(value)) {}   // NOLINT
    NotificationValue(const char* value) : NotificationValue(std::string(value)) {}        // NOLINT
    NotificationValue(List value);                                                         // NOLINT
    NotificationValue(Dictionary value);                                                   // NOLINT
    NotificationValue(AnyValue value);                                                     // NOLINT

    NotificationValue(const NotificationValue&);
    NotificationValue(NotificationValue&&) noexcept;
    NotificationValue& operator=(const NotificationValue&);
    NotificationValue& operator=(NotificationValue&&) noexcept;
    ~NotificationValue();

    bool isNull() const;
    // Each accessor gives the value when it has that exact kind, else nullptr.
    const bool* boolValue() const;
    const std::int64_t* integerValue() const;
    const double* doubleValue() const;
    const std::string* stringValue() const;
    const List* listValue() const;
    const Dictionary* dictionaryValue() const;
    const AnyValue* objectValue() const;
    // An integer or a double as a double.
    std::optional<double> numberValue() const;

    bool operator==(const NotificationValue& other) const;

private:
    struct Storage;
    std::unique_ptr<Storage> storage_;  // Never null; indirection lets the kinds nest.
};

// Text keys in insertion order; setting an existing key replaces its value in place.
class NotificationValue::Dictionary {
public:
    using Entry = std::pair<std::string, NotificationValue>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries);

    void set(std::string key, NotificationValue value);
    // The value under `key`, or nullptr.
    const NotificationValue* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    bool remove(std::string_view key);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    bool operator==(const Dictionary& other) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace vyn
