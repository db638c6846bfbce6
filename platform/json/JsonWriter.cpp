/*
 * Appends JSON tokens to one string, with the single flag `needsComma_` in place of a stack of
 * open containers. The flag tells whether a value has already ended at the current level: each
 * value gets its comma from `beforeValue`, an opening bracket or a key clears the flag, and a
 * closing bracket sets it.
 */
#include "json/JsonWriter.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include "json/JsonNumber.hpp"

namespace vyn {

void JsonWriter::beforeValue() {
    if (needsComma_) {
        text_ += ',';
    }
    needsComma_ = true;
}

void JsonWriter::beginObject() {
    beforeValue();
    text_ += '{';
    needsComma_ = false;
}

void JsonWriter::endObject() {
    text_ += '}';
    // The closed container is itself a finished value of its parent, so a value after it needs a
    // comma, even after an empty {}.
    needsComma_ = true;
}

void JsonWriter::beginArray() {
    beforeValue();
    text_ += '[';
    needsComma_ = false;
}

void JsonWriter::endArray() {
    text_ += ']';
    needsComma_ = true;
}

void JsonWriter::key(std::string_view name) {
    // The name takes its comma and escapes from `string`, which leaves the flag set; it is cleared
    // below so that the value after the colon gets no comma.
    string(name);
    text_ += ':';
    needsComma_ = false;
}

void JsonWriter::string(std::string_view value) {
    beforeValue();
    text_ += '"';
    // Bytes that need no escape are gathered as a run and appended in one go. For a"b the run a is
    // flushed at i = 1, the escaped quote is written, and the next run starts at 2.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and get escaped.
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        text_.append(value.substr(runStart, i - runStart));
        runStart = i + 1;
        switch (c) {
            case '"':
                text_ += "\\\"";
                break;
            case '\\':
                text_ += "\\\\";
                break;
            case '\b':
                text_ += "\\b";
                break;
            case '\f':
                text_ += "\\f";
                break;
            case '\n':
                text_ += "\\n";
                break;
            case '\r':
                text_ += "\\r";
                break;
            case '\t':
                text_ += "\\t";
                break;
            default: {
                constexpr std::string_view hex = "0123456789abcdef";
                text_ += "\\u00";
                text_ += hex[c >> 4];
                text_ += hex[c & 0xF];
            }
        }
    }
    text_.append(value.substr(runStart));
    text_ += '"';
}

void JsonWriter::numberText(std::string_view text) {
    beforeValue();
    text_.append(text);
}

void JsonWriter::integer(std::int64_t value) {
    beforeValue();
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    text_.append(buffer.data(), result.ptr);
}

void JsonWriter::unsignedInteger(std::uint64_t value) {
    beforeValue();
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    text_.append(buffer.data(), result.ptr);
}

bool JsonWriter::number(double value) {
    // Tested before `beforeValue`, so a refused number leaves both text and flag untouched; after
    // a key the caller still owes a value.
    if (!std::isfinite(value)) {
        return false;
    }
    beforeValue();
    JsonNumber::appendDouble(text_, value);
    return true;
}

void JsonWriter::boolean(bool value) {
    beforeValue();
    text_ += value ? "true" : "false";
}

void JsonWriter::null() {
    beforeValue();
    text_ += "null";
}

}  // namespace vyn
