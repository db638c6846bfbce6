#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "json/JsonAccess.hpp"
#include "json/JsonError.hpp"
#include "json/JsonField.hpp"
#include "json/JsonPath.hpp"
#include "json/JsonValue.hpp"

namespace vyn {

// Reads parsed JSON into typed values by the lenient rules of the server replies:
// - text: a string, or the characters of a bare number or word (1018 reads as "1018", true as "true");
// - boolean: true or false, bare or quoted;
// - integer: digits within the member's range, bare or quoted, with an optional minus sign (a fraction or
//   an exponent fails, 1.0 and 1e3 included);
// - floating point: any finite JSON number, bare or quoted;
// - enumeration: an entry's exact name; for a std::optional member an unknown name reads as absent;
// - list: an array, each element by these rules, except that a bare null in a list of texts reads as the
//   text "null"; object: see JsonAccess, keys matched exactly, unknown keys
//   skipped, a repeated key taking its last value (for a field made with jsonDefaulted, its last value that
//   is not null);
// - null: absent for a std::optional, a failure for anything else.
// The first failure stops the read and is kept in error(); what was read so far is unspecified.
class JsonDecoder {
public:
    template <typename T>
    bool read(const JsonValue& value, T& out);

    const JsonError& error() const { return error_; }

private:
    template <typename T>
    bool readObject(const JsonValue& value, T& out);
    template <typename T, typename Owner, typename Member>
    bool readField(const JsonValue& object, T& out, const JsonField<Owner, Member>& field);
    template <typename T>
    bool readList(const JsonValue& value, T& out);
    template <typename E>
    static std::optional<E> enumFromName(std::string_view name);
    template <typename E>
    bool readEnum(const JsonValue& value, std::optional<E>& out, bool unknownIsAbsent);

    bool readText(const JsonValue& value, std::string& out);
    bool readBoolean(const JsonValue& value, bool& out);
    bool readSigned(const JsonValue& value, std::int64_t min, std::int64_t max, std::int64_t& out);
    bool readUnsigned(const JsonValue& value, std::uint64_t max, std::uint64_t& out);
    bool readDouble(const JsonValue& value, double& out);
    bool expectScalar(const JsonValue& value, const char* expected);
    bool expectInteger(const JsonValue& value);
    bool fail(const char* message);

    JsonPath path_;
    JsonError error_;
};

template <typename T>
bool JsonDecoder::read(const JsonValue& value, T& out) {
    if constexpr (isStdOptional<T>) {
        using Inner = typename T::value_type;
        if (value.isNull()) {
            out.reset();
            return true;
        }
        if constexpr (JsonEnumType<Inner>) {
            return readEnum(value, out, true);
        } else {
            Inner inner = JsonAccess::make<Inner>();
            if (!read(value, inner)) {
                return false;
            }
            out = std::move(inner);
            return true;
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        return readText(value, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        return readBoolean(value, out);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        std::int64_t wide = 0;
        if (!readSigned(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), wide)) {
            return false;
        }
        out = static_cast<T>(wide);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        std::uint64_t wide = 0;
        if (!readUnsigned(value, std::numeric_limits<T>::max(), wide)) {
            return false;
        }
        out = static_cast<T>(wide);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double wide = 0;
        if (!readDouble(value, wide)) {
            return false;
        }
        out = static_cast<T>(wide);
        return true;
    } else if constexpr (JsonEnumType<T>) {
        std::optional<T> entry;
        if (!readEnum(value, entry, false)) {
            return false;
        }
        out = *entry;
        return true;
    } else if constexpr (isStdVector<T>) {
        return readList(value, out);
    } else if constexpr (JsonObjectType<T>) {
        return readObject(value, out);
    } else {
        static_assert(JsonObjectType<T>, "no JSON binding for this type: give it jsonFields()");
        return false;
    }
}

template <typename T>
bool JsonDecoder::readObject(const JsonValue& value, T& out) {
    if (!value.isObject()) {
        return fail(value.isNull() ? "null where an object is required" : "expected an object");
    }
    return std::apply([&](const auto&... field) { return (readField(value, out, field) && ...); },
                      JsonAccess::fields<T>());
}

template <typename T, typename Owner, typename Member>
bool JsonDecoder::readField(const JsonValue& object, T& out, const JsonField<Owner, Member>& field) {
    const JsonValue* found = field.nullKeepsValue ? object.findNotNull(field.key) : object.find(field.key);
    path_.pushKey(field.key);
    bool ok = true;
    if (found != nullptr) {
        ok = read(*found, out.*(field.member));
    } else if constexpr (JsonField<Owner, Member>::isRequired) {
        ok = fail("missing required field");
    }
    path_.pop();
    return ok;
}

template <typename T>
bool JsonDecoder::readList(const JsonValue& value, T& out) {
    if (!value.isArray()) {
        return fail(value.isNull() ? "null where a list is required" : "expected an array");
    }
    const auto elements = value.elements();
    out.clear();
    out.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        out.push_back(JsonAccess::make<typename T::value_type>());
        path_.pushIndex(i);
        bool ok = true;
        if constexpr (std::is_same_v<typename T::value_type, std::string>) {
            if (elements[i].isNull()) {
                out.back() = "null";
            } else {
                ok = read(elements[i], out.back());
            }
        } else {
            ok = read(elements[i], out.back());
        }
        path_.pop();
        if (!ok) {
            return false;
        }
    }
    return true;
}

template <typename E>
std::optional<E> JsonDecoder::enumFromName(std::string_view name) {
    for (const auto& entry : jsonEnumEntries(E{})) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

template <typename E>
bool JsonDecoder::readEnum(const JsonValue& value, std::optional<E>& out, bool unknownIsAbsent) {
    if (!expectScalar(value, "expected an enumeration name")) {
        return false;
    }
    out = enumFromName<E>(value.text());
    return out.has_value() || unknownIsAbsent || fail("unknown enumeration name");
}

}  // namespace vyn
