#pragma once

#include <string>
#include <string_view>

#include "json/JsonDecoder.hpp"
#include "json/JsonDocument.hpp"
#include "json/JsonEncoder.hpp"
#include "json/JsonResult.hpp"

namespace vyn {

// The layer's JSON reader and writer. Reading is lenient: unquoted keys and texts, a bare number read into a
// text keeps its characters, unknown keys skipped, an enumeration name that names no entry reads as absent.
// A value object's text must hold exactly one JSON object. Writing is compact, in field order, absent fields
// left out. Holds no state; the module makes one at start-up.
class VYNJson {
public:
    template <typename T>
    JsonResult<T> decode(std::string_view text) const {
        auto document = JsonDocument::parse(text);
        if (!document) {
            return document.error();
        }
        T value{};
        JsonDecoder decoder;
        if (!decoder.read(document->root(), value)) {
            return decoder.error();
        }
        return value;
    }

    template <typename T>
    JsonResult<std::string> encode(const T& value) const {
        JsonEncoder encoder;
        if (!encoder.write(value)) {
            return encoder.error();
        }
        return encoder.take();
    }
};

}  // namespace vyn
