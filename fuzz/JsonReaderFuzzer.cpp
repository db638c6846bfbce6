// libFuzzer target for the lenient JSON reader. Built and run by fuzz/run, outside the main build.
// Besides "no crash, no sanitizer report" it checks three properties:
// - every node of a parsed document can be walked;
// - a bare integer converts exactly as std::from_chars says;
// - a value the bindings read writes back to text that reads as the same value and writes the same text
// again.
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "json/JsonCodec.hpp"
#include "json/JsonDocument.hpp"
#include "json/JsonEnumEntry.hpp"
#include "json/JsonField.hpp"
#include "json/JsonNumber.hpp"

namespace vyn {
namespace {

enum class Kind { ON, OFF, UNKNOWN_STATE };

// The unnamed argument carries no information: its type alone selects this table among the
// overloads for other enums.
constexpr std::array<JsonEnumEntry<Kind>, 3> jsonEnumEntries(Kind) {
    return {{{Kind::ON, "ON"}, {Kind::OFF, "OFF"}, {Kind::UNKNOWN_STATE, "UNKNOWN_STATE"}}};
}

// One field for each kind of value, with integers of three widths so that inputs reach different
// range limits. All are optional, so a short input can still decode. A new field must also be
// listed in jsonFields(), or the round trip will not exercise it.
struct Leaf {
    std::optional<std::int32_t> small;
    std::optional<std::int64_t> time;
    std::optional<std::uint8_t> byte;
    std::optional<double> latitude;
    std::optional<bool> flag;
    std::optional<std::string> text;
    std::optional<Kind> kind;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("small", &Leaf::small), jsonOptional("time", &Leaf::time),
                          jsonOptional("byte", &Leaf::byte),   jsonOptional("latitude", &Leaf::latitude),
                          jsonOptional("flag", &Leaf::flag),   jsonOptional("text", &Leaf::text),
                          jsonOptional("kind", &Leaf::kind)};
    }
    bool operator==(const Leaf&) const = default;
};

// Adds the nested shapes: an object, lists of objects, numbers and enums, and a list whose
// elements may themselves be absent. `body` is the one field declared required.
struct Root {
    std::string body;
    std::optional<std::vector<Leaf>> leaves;
    std::optional<Leaf> leaf;
    std::optional<std::vector<std::int64_t>> data;
    std::optional<std::vector<Kind>> kinds;
    std::optional<std::vector<std::optional<std::string>>> texts;

    static constexpr auto jsonFields() {
        return std::tuple{jsonRequired("body", &Root::body),   jsonOptional("leaves", &Root::leaves),
                          jsonOptional("leaf", &Root::leaf),   jsonOptional("data", &Root::data),
                          jsonOptional("kinds", &Root::kinds), jsonOptional("texts", &Root::texts)};
    }
    bool operator==(const Root&) const = default;
};

// Aborts rather than asserts, so the properties are still checked when NDEBUG is defined.
// libFuzzer treats the abort as a crash and keeps the input that led to it.
void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkInteger(std::string_view text) {
    // Integer from_chars stops at a point or an exponent, reading "1.5" as 1, so it can't judge
    // such numbers and they are skipped.
    if (text.find_first_of(".eE") != std::string_view::npos) {
        return;
    }
    std::int64_t expected = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    std::int64_t actual = 0;
    const auto status = JsonNumber::toSigned(text, INT64_MIN, INT64_MAX, actual);
    // The whole text has to be consumed. The caller has already checked that it is a number, so
    // what fails here is too large or too small: 9223372036854775807 must convert, and
    // 9223372036854775808 must be reported as out of range.
    if (error == std::errc() && end == text.data() + text.size()) {
        check(status == JsonNumber::Status::ok && actual == expected);
    } else {
        check(status == JsonNumber::Status::outOfRange);
    }
}

// Visits the value and everything below it, depth first, and counts the nodes. Reading each one
// lets the sanitizers notice a node that refers to memory no longer held.
std::size_t walk(const JsonValue& value) {
    std::size_t nodes = 1;
    switch (value.type()) {
        case JsonType::object:
            for (const JsonMember& member : value.members()) {
                nodes += walk(member.value);
            }
            // With repeated keys the last one must win: in `{"a":1,"a":2}`, looking up "a" has to
            // give the member holding 2. Addresses are compared, so an equal value in an earlier
            // member doesn't pass. An empty object has no last member to ask for.
            if (!value.members().empty()) {
                check(value.find(value.members().back().key) == &value.members().back().value);
            }
            break;
        case JsonType::array:
            for (const JsonValue& element : value.elements()) {
                nodes += walk(element);
            }
            break;
        case JsonType::number:
            // Must come before checkInteger(), which takes it for granted that the text is a
            // well-formed number.
            check(JsonNumber::isNumber(value.text()));
            checkInteger(value.text());
            break;
        default:
            break;
    }
    return nodes;
}

}  // namespace
}  // namespace vyn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vyn;
    // The input may be empty and has no terminating zero, so its length has to travel with it.
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto document = JsonDocument::parse(text)) {
        walk(document->root());
    }

    // Decodes the raw input again, independently of the walk above. An input that doesn't fit Root
    // is an ordinary outcome and ends the run without a complaint.
    const auto first = JsonCodec::decode<Root>(text);
    if (!first) {
        return 0;
    }
    // The first written text is the reference, not the input, which may use other spacing or key
    // order for the same value. From here on both the value and the text must stay the same.
    const auto written = JsonCodec::encode(first.value());
    check(written.ok());
    const auto second = JsonCodec::decode<Root>(written.value());
    check(second.ok() && second.value() == first.value());
    const auto rewritten = JsonCodec::encode(second.value());
    check(rewritten.ok() && rewritten.value() == written.value());
    return 0;
}
