#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "json/JsonAccess.hpp"
#include "json/JsonDecoder.hpp"
#include "json/JsonDocument.hpp"
#include "json/JsonEncoder.hpp"
#include "json/JsonResult.hpp"

namespace vyn {

// Reads a JSON text into a value type and writes a value type as JSON text: the entry points of the bindings.
// A value type declares its fields once (see JsonAccess); the rules are JsonDocument's (syntax),
// JsonDecoder's (reading) and JsonEncoder's (writing). Stateless and reentrant: callable from any thread. No
// exception leaves these calls; every failure, memory exhaustion included, is a JsonError.
class JsonCodec {
public:
    // The text must hold exactly one object, with nothing but white space after it; no partial value is
    // returned when any rule fails.
    template <JsonObjectType T>
    static JsonResult<T> decode(std::string_view text) {
        try {
            JsonResult<JsonDocument> document = JsonDocument::parse(text);
            if (!document) {
                return document.error();
            }
            if (!document->root().isObject()) {
                return JsonError{"expected an object at the root"};
            }
            return decode<T>(document->root());
        } catch (const std::exception& exception) {
            return JsonError{std::string("could not read: ") + exception.what()};
        }
    }

    // Reads one node of a parsed document as T (any type the bindings know, not only objects).
    template <typename T>
    static JsonResult<T> decode(const JsonValue& value) {
        try {
            T out = JsonAccess::make<T>();
            JsonDecoder decoder;
            if (!decoder.read(value, out)) {
                return decoder.error();
            }
            return out;
        } catch (const std::exception& exception) {
            return JsonError{std::string("could not read: ") + exception.what()};
        }
    }

    // Compact text of `value`: fields in declaration order, absent optionals left out.
    template <typename T>
    static JsonResult<std::string> encode(const T& value) {
        try {
            JsonEncoder encoder;
            if (!encoder.write(value)) {
                return encoder.error();
            }
            return encoder.take();
        } catch (const std::exception& exception) {
            return JsonError{std::string("could not write: ") + exception.what()};
        }
    }
};

}  // namespace vyn
