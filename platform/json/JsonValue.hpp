#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "json/JsonType.hpp"

namespace vyn {

struct JsonMember;

// One node of a parsed JsonDocument: a view that borrows the document's storage, valid while the document
// lives; copying it is cheap. Scalars keep the text they were written with and whether it stood in quotes, so
// a caller decides later whether 1018 is a number or the text "1018".
class JsonValue {
public:
    // A default-made value is a null with empty text.
    JsonValue() = default;

    JsonType type() const { return type_; }
    bool isNull() const { return type_ == JsonType::null; }
    bool isObject() const { return type_ == JsonType::object; }
    bool isArray() const { return type_ == JsonType::array; }

    // A scalar's text: a number or literal as written, a quoted string without its quotes and with its
    // escapes decoded. Empty for arrays and objects.
    std::string_view text() const;
    // Whether the scalar stood in double quotes ("true", "12" and "abc" are quoted; true, 12 and abc are
    // not).
    bool isQuoted() const { return quoted_; }

    // The elements of an array in document order; empty for every other kind.
    std::span<const JsonValue> elements() const;
    // The members of an object in document order, repeated keys included; empty for every other kind.
    std::span<const JsonMember> members() const;
    // The value of the last member named `key` (a repeated key keeps its last value), or nullptr when the
    // object has none or this is not an object. Keys match exactly, case included.
    const JsonValue* find(std::string_view key) const;
    // The value of the last member named `key` that is not null, or nullptr when there is none.
    const JsonValue* findNotNull(std::string_view key) const;

private:
    friend class JsonParser;

    static JsonValue scalar(JsonType type, std::string_view text, bool quoted);
    static JsonValue array(const JsonValue* elements, std::uint32_t count);
    static JsonValue object(const JsonMember* members, std::uint32_t count);

    union {
        const char* chars;
        const JsonValue* elements;
        const JsonMember* members;
    } data_{nullptr};
    std::uint32_t size_ = 0;
    JsonType type_ = JsonType::null;
    bool quoted_ = false;
};

// One key and value of an object. The key is unquoted and unescaped, whatever form it had in the text.
struct JsonMember {
    std::string_view key;
    JsonValue value;
};

}  // namespace vyn
