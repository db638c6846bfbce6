#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "EnumTable.hpp"

namespace vyn {

// The value objects' hash: 31 x running value + next field's hash, in 32-bit wrap-around arithmetic.
// Field hashes: absent 0, a 32-bit integer its value, a 64-bit integer high ^ low half, a double the same
// over its bit pattern, a boolean 1 or 0, a text the 31-polynomial over its UTF-16 code units, an enumeration
// entry its position, a list the 31-polynomial over its elements starting from 1.
class ValueHash {
public:
    ValueHash& add(std::int32_t field) { return mix(static_cast<std::uint32_t>(field)); }
    ValueHash& add(std::int64_t field);
    ValueHash& add(double field);
    ValueHash& add(bool field) { return mix(field ? 1U : 0U); }
    ValueHash& add(std::string_view field) { return mix(static_cast<std::uint32_t>(ofText(field))); }
    template <typename T>
    ValueHash& add(const std::optional<T>& field) {
        return field ? add(*field) : mix(0U);
    }
    // An element type with its own hash() (a value object).
    template <typename T>
    requires requires(const T& t) { t.hash(); }
    ValueHash& add(const T& field) { return mix(static_cast<std::uint32_t>(field.hash())); }
    template <typename T>
    ValueHash& add(const std::vector<T>& list) {
        ValueHash elements(1);
        for (const auto& element : list) {
            elements.add(element);
        }
        return mix(static_cast<std::uint32_t>(elements.value()));
    }
    // An enumeration entry: its position.
    template <TabledEnum E>
    ValueHash& add(E entry) {
        return mix(static_cast<std::uint32_t>(ordinal(entry)));
    }

    std::int32_t value() const { return static_cast<std::int32_t>(running_); }

    // The 31-polynomial over the UTF-16 code units of a UTF-8 text.
    static std::int32_t ofText(std::string_view text);

    ValueHash() = default;

private:
    explicit ValueHash(std::uint32_t start) : running_(start) {}
    ValueHash& mix(std::uint32_t fieldHash) {
        running_ = running_ * 31U + fieldHash;
        return *this;
    }

    std::uint32_t running_ = 0;
};

}  // namespace vyn
