/*
 * Turns a typed value into JSON text by choosing a branch for its type at compile time. write()
 * sends scalars straight to the writer and hands objects, lists and enumerations to helpers, which
 * call write() again for what they contain. All of them share one writer, which gathers the text,
 * and one path, which follows the nesting. A false result passes up through every level, so
 * nothing further is attempted after the first failure.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "json/JsonAccess.hpp"
#include "json/JsonError.hpp"
#include "json/JsonField.hpp"
#include "json/JsonPath.hpp"
#include "json/JsonWriter.hpp"

namespace vyn {

// Writes typed values as compact JSON: objects with their fields in declaration order (see JsonAccess),
// absent optionals left out, enumerations as their entry names, texts as strings, numbers as JSON numbers
// (doubles in their shortest exact form). Fails on a floating-point value that is not finite and on an
// enumeration value missing from its name table; the first failure stops the write and is kept in error().
class JsonEncoder {
public:
    template <typename T>
    bool write(const T& value);

    const JsonError& error() const { return error_; }
    // Call it only after write() has returned true; a failed write may leave unfinished text in
    // the writer.
    std::string take() { return writer_.take(); }

private:
    template <typename T>
    bool writeObject(const T& value);
    template <typename T, typename Owner, typename Member>
    bool writeField(const T& value, const JsonField<Owner, Member>& field);
    template <typename T>
    bool writeList(const T& list);
    template <typename E>
    bool writeEnum(E value);

    bool fail(const char* message);

    JsonWriter writer_;
    JsonPath path_;
    JsonError error_;
};

template <typename T>
bool JsonEncoder::write(const T& value) {
    // Null is written for an empty optional at the root or in a list; writeField() skips an absent
    // member before getting here.
    if constexpr (isStdOptional<T>) {
        if (!value.has_value()) {
            writer_.null();
            return true;
        }
        return write(*value);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        writer_.string(value);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        // Tested before the integer branches because bool is itself an unsigned integral type and
        // would be written as a number.
        writer_.boolean(value);
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer_.integer(value);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        writer_.unsignedInteger(value);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        // A float is widened first, so 0.1f gets the digits of its exact double value,
        // 0.10000000149011612.
        return writer_.number(static_cast<double>(value)) || fail("number is not finite");
    } else if constexpr (JsonEnumType<T>) {
        return writeEnum(value);
    } else if constexpr (isStdVector<T>) {
        return writeList(value);
    } else if constexpr (JsonObjectType<T>) {
        return writeObject(value);
    } else {
        // The condition depends on T, so it fires only when write() is instantiated for an
        // unsupported type.
        static_assert(JsonObjectType<T>, "no JSON binding for this type: give it jsonFields()");
        return false;
    }
}

template <typename T>
bool JsonEncoder::writeObject(const T& value) {
    writer_.beginObject();
    // The fold runs left to right and stops at the first field that returns false; a type with no
    // fields gives true.
    const bool ok = std::apply([&](const auto&... field) { return (writeField(value, field) && ...); },
                               JsonAccess::fields<T>());
    writer_.endObject();
    return ok;
}

template <typename T, typename Owner, typename Member>
bool JsonEncoder::writeField(const T& value, const JsonField<Owner, Member>& field) {
    const Member& member = value.*(field.member);
    if constexpr (!JsonField<Owner, Member>::isRequired) {
        if (!member.has_value()) {
            return true;
        }
    }
    writer_.key(field.key);
    // Pushed before the write because fail() reads the path while the failure is still nested;
    // popping afterwards is harmless, as the error holds its own string.
    path_.pushKey(field.key);
    const bool ok = write(member);
    path_.pop();
    return ok;
}

template <typename T>
bool JsonEncoder::writeList(const T& list) {
    writer_.beginArray();
    for (std::size_t i = 0; i < list.size(); ++i) {
        path_.pushIndex(i);
        const bool ok = write(list[i]);
        path_.pop();
        if (!ok) {
            return false;
        }
    }
    writer_.endArray();
    return true;
}

template <typename E>
bool JsonEncoder::writeEnum(E value) {
    // E{} serves only to select the overload; its value is not looked up. The first entry with an
    // equal value supplies the name.
    for (const auto& entry : jsonEnumEntries(E{})) {
        if (entry.value == value) {
            writer_.string(entry.name);
            return true;
        }
    }
    return fail("enumeration value without a name");
}

}  // namespace vyn
