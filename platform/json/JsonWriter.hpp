#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vyn {

// Writes compact JSON text (no white space between tokens) in the order it is called. It puts the commas and
// colons in; the caller keeps keys inside objects and matches every begin with its end.
class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);

    // Escapes '"', '\\' and the control characters; every other byte is written as it is.
    void string(std::string_view text);
    void integer(std::int64_t value);
    void unsignedInteger(std::uint64_t value);
    // Writes the shortest text that reads back as exactly `value`. NaN and the infinities have no JSON form:
    // nothing is written and the call returns false.
    bool number(double value);
    // A number as it was written in a parsed document (JsonNumber::isNumber holds for it), unchanged.
    void numberText(std::string_view text);
    void boolean(bool value);
    void null();

    const std::string& text() const { return text_; }
    std::string take() { return std::move(text_); }

private:
    void beforeValue();

    std::string text_;
    bool needsComma_ = false;
};

}  // namespace vyn
