#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vyn {

// Typed reading of a request body's fields. A field that is missing or null reads as absent; one of the
// wrong kind throws BadRequest naming it.
class BodyFields {
public:
    using Json = nlohmann::ordered_json;

    // Deeper bodies are refused before they are read: the JSON library copies, compares and writes its trees
    // one call per level, so a body of thousands of levels would end the server on a stack overflow. The
    // framework's own bodies nest a few levels.
    static constexpr int kMaxNesting = 256;

    // The body as one JSON object nesting at most kMaxNesting arrays and objects, or BadRequest.
    static Json object(std::string_view text);
    // As object(), but each element of the object's array `listKey` goes to `eachElement` as it is read and
    // is not kept: the object returned holds that array empty, so a long list is never held whole. A body
    // that is not JSON hands nothing on.
    static Json object(std::string_view text, const char* listKey,
                       const std::function<void(const Json&)>& eachElement);

    static std::optional<std::string> text(const Json& object, const char* key);
    static std::optional<std::int64_t> integer(const Json& object, const char* key);
    static std::optional<double> number(const Json& object, const char* key);
    static std::optional<bool> boolean(const Json& object, const char* key);
    // Missing or null gives nothing; an array gives its elements; anything else throws.
    static const Json* array(const Json& object, const char* key);

    static std::string requiredText(const Json& object, const char* key);
};

}  // namespace vyn
