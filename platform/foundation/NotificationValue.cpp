/*
 * Implements a value of one kind out of several, held in a heap-allocated variant. Null has two
 * forms, a variant holding std::monostate and, after a move, no storage at all; accessors, copying
 * and comparison accept both. Dictionary keeps its entries in a vector and searches it linearly,
 * which preserves insertion order at the cost of lookups that grow with its size.
 */
#include "foundation/NotificationValue.hpp"

#include <algorithm>

namespace vyn {

// Every alternative is a distinct type, so lookup by type is unambiguous. std::monostate stands
// first so that default construction gives null.
struct NotificationValue::Storage {
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Dictionary, AnyValue> value;
};

NotificationValue::NotificationValue() : storage_(std::make_unique<Storage>()) {}
NotificationValue::NotificationValue(std::nullptr_t) : NotificationValue() {}
NotificationValue::NotificationValue(bool value) : storage_(std::make_unique<Storage>(Storage{value})) {}
NotificationValue::NotificationValue(std::int64_t value)
    : storage_(std::make_unique<Storage>(Storage{value})) {}
NotificationValue::NotificationValue(double value) : storage_(std::make_unique<Storage>(Storage{value})) {}
NotificationValue::NotificationValue(std::string value)
    : storage_(std::make_unique<Storage>(Storage{std::move(value)})) {}
NotificationValue::NotificationValue(List value)
    : storage_(std::make_unique<Storage>(Storage{std::move(value)})) {}
NotificationValue::NotificationValue(Dictionary value)
    : storage_(std::make_unique<Storage>(Storage{std::move(value)})) {}
NotificationValue::NotificationValue(AnyValue value)
    : storage_(std::make_unique<Storage>(Storage{std::move(value)})) {}

// Copies the variant with its nested lists and dictionaries. A moved-from source has no storage,
// so the copy gets a fresh null one.
NotificationValue::NotificationValue(const NotificationValue& other)
    : storage_(other.storage_ ? std::make_unique<Storage>(*other.storage_) : std::make_unique<Storage>()) {}
// A moved-from value reads as null rather than holding no storage.
NotificationValue::NotificationValue(NotificationValue&& other) noexcept
    : storage_(std::exchange(other.storage_, nullptr)) {}

NotificationValue& NotificationValue::operator=(const NotificationValue& other) {
    if (this != &other) {
        // The new storage is complete before the old one is freed. A failed allocation therefore
        // leaves this value as it was, and the source may even be an element nested inside this
        // value.
        storage_ = other.storage_ ? std::make_unique<Storage>(*other.storage_) : std::make_unique<Storage>();
    }
    return *this;
}

// Swapping hands the old content to the source, which frees it later. So the source is not
// necessarily null afterwards, unlike after move construction.
NotificationValue& NotificationValue::operator=(NotificationValue&& other) noexcept {
    std::swap(storage_, other.storage_);
    return *this;
}

// Defaulted here because deleting Storage needs its full definition, which the header lacks.
NotificationValue::~NotificationValue() = default;

bool NotificationValue::isNull() const {
    return storage_ == nullptr || std::holds_alternative<std::monostate>(storage_->value);
}

// This and the pointer accessors below point into the value's own storage, so do not keep the
// result past an assignment to the value, a move from it or its destruction.
const bool* NotificationValue::boolValue() const {
    return storage_ ? std::get_if<bool>(&storage_->value) : nullptr;
}

const std::int64_t* NotificationValue::integerValue() const {
    return storage_ ? std::get_if<std::int64_t>(&storage_->value) : nullptr;
}

const double* NotificationValue::doubleValue() const {
    return storage_ ? std::get_if<double>(&storage_->value) : nullptr;
}

const std::string* NotificationValue::stringValue() const {
    return storage_ ? std::get_if<std::string>(&storage_->value) : nullptr;
}

const NotificationValue::List* NotificationValue::listValue() const {
    return storage_ ? std::get_if<List>(&storage_->value) : nullptr;
}

const NotificationValue::Dictionary* NotificationValue::dictionaryValue() const {
    return storage_ ? std::get_if<Dictionary>(&storage_->value) : nullptr;
}

const AnyValue* NotificationValue::objectValue() const {
    return storage_ ? std::get_if<AnyValue>(&storage_->value) : nullptr;
}

// A boolean gives nothing, not 0 or 1. Integers beyond 2^53 may be rounded: 9007199254740993
// becomes 9007199254740992.
std::optional<double> NotificationValue::numberValue() const {
    if (const auto* integer = integerValue()) {
        return static_cast<double>(*integer);
    }
    if (const auto* real = doubleValue()) {
        return *real;
    }
    return std::nullopt;
}

bool NotificationValue::operator==(const NotificationValue& other) const {
    // Settling null first makes both storages present for the comparison below.
    if (isNull() || other.isNull()) {
        return isNull() && other.isNull();
    }
    // Variants are equal only when they hold the same kind, so integer 1 differs from double 1.0.
    return storage_->value == other.storage_->value;
}

// Adding through set lets a repeated key keep its first place with its last value: a=1, b=2, a=3
// gives a=3, b=2.
NotificationValue::Dictionary::Dictionary(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) {
        set(key, value);
    }
}

void NotificationValue::Dictionary::set(std::string key, NotificationValue value) {
    auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (found != entries_.end()) {
        found->second = std::move(value);
        return;
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

// The result points into the vector, so adding or removing a key may invalidate it.
const NotificationValue* NotificationValue::Dictionary::find(std::string_view key) const {
    auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    return found == entries_.end() ? nullptr : &found->second;
}

bool NotificationValue::Dictionary::remove(std::string_view key) {
    auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (found == entries_.end()) {
        return false;
    }
    entries_.erase(found);
    return true;
}

// Order counts: a=1, b=2 is not equal to b=2, a=1.
bool NotificationValue::Dictionary::operator==(const Dictionary& other) const {
    return entries_ == other.entries_;
}

}  // namespace vyn
