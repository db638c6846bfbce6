/*
 * Reads a request body in two stages: object() turns the text into a JSON object, and the typed
 * readers then take single fields from it. Both object() overloads check the nesting depth on the
 * raw text before the JSON library sees it. The readers share field(), which treats missing and
 * null alike, and wrongKind(), which throws the BadRequest for a field of another type.
 * requiredText() is the one reader that refuses an absent field.
 */
#include "server/BodyFields.hpp"

#include "server/BadRequest.hpp"

#include <limits>
#include <string>

namespace vyn {

namespace {

using Json = BodyFields::Json;

// The pointer leads into `object` and is valid only as long as that value lives unchanged.
const Json* field(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

[[noreturn]] void wrongKind(const char* key, const char* kind) {
    throw BadRequest(std::string("\"") + key + "\" must be " + kind + ".");
}

// Whether `text` opens more than `limit` arrays and objects inside one another. Brackets in strings do not
// count; in a text that is not JSON the count may be off, but such a text is refused anyway.
bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string and the
            // brackets after it stay uncounted.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // A depth equal to the limit passes: with 256, the 257th open bracket is the one that
            // returns true.
            if (++depth > limit) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

void refuseDeepNesting(std::string_view text) {
    if (nestsDeeperThan(text, BodyFields::kMaxNesting)) {
        throw BadRequest("The body must not nest more than " + std::to_string(BodyFields::kMaxNesting) +
                         " lists and objects inside one another.");
    }
}

}  // namespace

Json BodyFields::object(std::string_view text) {
    refuseDeepNesting(text);
    // The last argument turns parse exceptions off. Bad JSON comes back as a discarded value and
    // is answered with the same BadRequest as a body that is not an object.
    auto json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw BadRequest("The body must be a JSON object.");
    }
    return json;
}

Json BodyFields::object(std::string_view text, const char* listKey,
                        const std::function<void(const Json&)>& eachElement) {
    refuseDeepNesting(text);
    // A first pass over the whole text, because the callback below hands elements on while
    // parsing. Without it a syntax error near the end would surface after earlier elements had
    // already been processed.
    if (!Json::accept(text)) {
        throw BadRequest("The body must be a JSON object.");
    }
    using Event = Json::parse_event_t;
    // Depth 1 holds the top object's keys and values, depth 2 the elements of its arrays.
    std::string key;
    bool inList = false;
    // For {"points": [{"a": 1}], "n": 2} with listKey "points", the key and the array's start
    // arrive at depth 1 and set inList. The element's object_end arrives at depth 2 and goes to
    // eachElement, and the array's end clears inList before "n" is read.
    auto json = Json::parse(text, [&](int depth, Event event, Json& parsed) {
        if (depth == 1) {
            if (event == Event::key) {
                key = parsed.get<std::string>();
            } else if (event == Event::array_start || event == Event::array_end) {
                inList = event == Event::array_start && key == listKey;
            }
            return true;
        }
        // Only events that complete an element count. At object_start or array_start it has no
        // content yet, and its inner values come at depth 3 or more.
        const bool elementRead =
            event == Event::value || event == Event::object_end || event == Event::array_end;
        if (depth == 2 && inList && elementRead) {
            eachElement(parsed);
            // Returning false makes the parser discard the element, which keeps the list from
            // growing in memory.
            return false;
        }
        return true;
    });
    if (!json.is_object()) {
        throw BadRequest("The body must be a JSON object.");
    }
    return json;
}

std::optional<std::string> BodyFields::text(const Json& object, const char* key) {
    const auto* value = field(object, key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        wrongKind(key, "a text");
    }
    return value->get<std::string>();
}

std::optional<std::int64_t> BodyFields::integer(const Json& object, const char* key) {
    const auto* value = field(object, key);
    if (!value) {
        return std::nullopt;
    }
    // Judged by how the number is written: 3 passes, while 3.0 is read as floating point and
    // refused.
    if (!value->is_number_integer()) {
        wrongKind(key, "a whole number");
    }
    // The reader keeps numbers above the signed range as unsigned; read as signed they would wrap.
    if (value->is_number_unsigned() &&
        value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        throw BadRequest(std::string("\"") + key + "\" is out of range.");
    }
    return value->get<std::int64_t>();
}

std::optional<double> BodyFields::number(const Json& object, const char* key) {
    const auto* value = field(object, key);
    if (!value) {
        return std::nullopt;
    }
    // Whole numbers are accepted too and converted to double.
    if (!value->is_number()) {
        wrongKind(key, "a number");
    }
    return value->get<double>();
}

std::optional<bool> BodyFields::boolean(const Json& object, const char* key) {
    const auto* value = field(object, key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_boolean()) {
        wrongKind(key, "true or false");
    }
    return value->get<bool>();
}

const Json* BodyFields::array(const Json& object, const char* key) {
    const auto* value = field(object, key);
    if (value && !value->is_array()) {
        wrongKind(key, "a list");
    }
    return value;
}

// Only absence is refused. An empty text counts as present and is returned.
std::string BodyFields::requiredText(const Json& object, const char* key) {
    auto value = text(object, key);
    if (!value) {
        throw BadRequest(std::string("\"") + key + "\" is missing.");
    }
    return std::move(*value);
}

}  // namespace vyn
