#pragma once

#include <memory>
#include <memory_resource>
#include <string_view>

#include "json/JsonResult.hpp"
#include "json/JsonValue.hpp"

namespace vyn {

// A parsed JSON text in the lenient dialect the server replies are read with:
// - object keys and string values may stand without quotes; an unquoted run of characters ends at white space
//   or one of , : [ ] { } " and reads as a number, true, false or null when it is one, else as an unquoted
//   text;
// - everything else is standard JSON: double-quoted strings with the standard escapes, no comments, no
//   trailing commas, exactly one value with nothing but white space after it;
// - text that is not well-formed UTF-8 is read with each ill-formed sequence replaced by U+FFFD, so every key
//   and text of the document is valid UTF-8.
// The document owns a copy of the text and every node; JsonValue views into it stay valid while it lives
// (moving the document keeps them valid). Parsing is iterative, so deep nesting costs memory, not stack.
class JsonDocument {
public:
    // Parses `text`, whose root may be any value. Fails on a syntax error, an empty text or trailing text.
    static JsonResult<JsonDocument> parse(std::string_view text);

    JsonDocument(JsonDocument&&) noexcept = default;
    JsonDocument& operator=(JsonDocument&&) noexcept = default;

    const JsonValue& root() const { return root_; }

private:
    JsonDocument() = default;

    std::unique_ptr<std::pmr::monotonic_buffer_resource> arena_;
    JsonValue root_;
};

}  // namespace vyn
