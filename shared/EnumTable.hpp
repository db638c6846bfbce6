#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "json/JsonEnumEntry.hpp"

namespace vyn {

// Declaration-ordered description of an enumeration: each entry's name (what the code calls it) and serial
// name (its JSON text; the same as the name unless the wire says otherwise). Specialise EnumTraits<E> with a
// `static constexpr std::array<EnumEntry<E>, N> entries` to get the helpers below.
template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
    std::string_view serialName;
};

template <typename E>
struct EnumTraits;

template <typename E>
concept TabledEnum = requires {
    EnumTraits<E>::entries;
};

template <TabledEnum E>
constexpr int ordinal(E value) {
    return static_cast<int>(value);
}

template <TabledEnum E>
constexpr std::string_view name(E value) {
    return EnumTraits<E>::entries[static_cast<std::size_t>(value)].name;
}

template <TabledEnum E>
constexpr std::string_view serialName(E value) {
    return EnumTraits<E>::entries[static_cast<std::size_t>(value)].serialName;
}

// The entry whose serial name is exactly `text` (case-sensitive), if any.
template <TabledEnum E>
constexpr std::optional<E> fromSerialName(std::string_view text) {
    for (const auto& entry : EnumTraits<E>::entries) {
        if (entry.serialName == text) {
            return entry.value;
        }
    }
    return std::nullopt;
}

template <TabledEnum E>
constexpr auto values() {
    std::array<E, EnumTraits<E>::entries.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = EnumTraits<E>::entries[i].value;
    }
    return all;
}

}  // namespace vyn

#include <string>

namespace vyn {

// An entry's text form is its name.
template <TabledEnum E>
std::string describe(E value) {
    return std::string(name(value));
}

}  // namespace vyn

namespace vyn {

// JSON reads and writes an entry by its serial name.
template <TabledEnum E>
constexpr auto jsonEnumEntries(E) {
    std::array<JsonEnumEntry<E>, EnumTraits<E>::entries.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = {EnumTraits<E>::entries[i].value, EnumTraits<E>::entries[i].serialName};
    }
    return all;
}

}  // namespace vyn
