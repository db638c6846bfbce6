/*
 * Checks a JSON map style and takes one thing from it, the land colour, which goes into the style
 * together with the full text. Both ways in end in `styleWithJSONString`, which walks the rules
 * and their stylers in order and returns an error at the first malformed one, so no style is made
 * from the good part of a bad text. Colours of rules that do not paint land are checked just as
 * strictly and then left out.
 */
#include "maps/GMSMapStyle.hpp"

#include <charconv>

#include "foundation/Data.hpp"
#include "json/JsonDocument.hpp"

namespace vyn {

namespace {

GMSError invalid(std::string reason) {
    return {GMSError::Code::invalidStyle, "Invalid map style: " + std::move(reason)};
}

// "#rrggbb" or "#rrggbbaa".
std::optional<UIColor> hexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) {
        return std::nullopt;
    }
    if (text.front() != '#') {
        return std::nullopt;
    }
    unsigned value = 0;
    const auto digits = text.substr(1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // A wrong digit after good ones is no error to `from_chars`: "#12345g" merely stops at the g,
    // so the end must be checked too.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    // Six digits get an opaque alpha, so both forms share one layout: "#336699" becomes 0x336699ff
    // and gives 0.2, 0.4, 0.6 and 1.
    if (digits.size() == 6) {
        value = (value << 8) | 0xff;
    }
    return UIColor(((value >> 24) & 0xff) / 255.0, ((value >> 16) & 0xff) / 255.0,
                   ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0);
}

// An unquoted word passes too, as the reader gives it the type string; a number or a null does
// not.
bool isText(const JsonValue* value) {
    return value && value->type() == JsonType::string;
}

bool paintsLand(const JsonValue& rule) {
    const auto* feature = rule.find("featureType");
    const auto* element = rule.find("elementType");
    const bool land = feature && (feature->text() == "landscape" || feature->text() == "all");
    // A rule without an elementType covers the geometry; one for "labels" or "geometry.stroke"
    // leaves the land colour alone.
    const bool geometry = !element || element->text() == "geometry" || element->text() == "geometry.fill" ||
                          element->text() == "all";
    return land && geometry;
}

}  // namespace

std::variant<GMSMapStyle, GMSError> GMSMapStyle::styleWithContentsOfFileURL(const URL& url) {
    const auto data = dataWithContentsOfURL(url);
    if (!data) {
        return GMSError{GMSError::Code::invalidStyle,
                        "Cannot read the map style file " + url.lastPathComponent()};
    }
    return styleWithJSONString(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
}

std::variant<GMSMapStyle, GMSError> GMSMapStyle::styleWithJSONString(std::string_view json) {
    const auto document = JsonDocument::parse(json);
    if (!document) {
        return invalid(document.error().description());
    }
    const auto& root = document->root();
    if (!root.isArray()) {
        return invalid("the style must be an array of rules");
    }
    std::optional<UIColor> land;
    std::size_t index = 0;
    for (const auto& rule : root.elements()) {
        // Rules are counted from 0, so a fault in the second one is reported as "(rule 1)".
        const std::string where = " (rule " + std::to_string(index++) + ")";
        if (!rule.isObject()) {
            return invalid("a rule must be an object" + where);
        }
        for (const char* key : {"featureType", "elementType"}) {
            // Either key may be absent, but one that is present with a null value is refused.
            if (const auto* value = rule.find(key); value && !isText(value)) {
                return invalid(std::string(key) + " must be a text" + where);
            }
        }
        const auto* stylers = rule.find("stylers");
        if (!stylers || !stylers->isArray()) {
            return invalid("stylers must be an array" + where);
        }
        for (const auto& styler : stylers->elements()) {
            if (!styler.isObject()) {
                return invalid("a styler must be an object" + where);
            }
            const auto* color = styler.find("color");
            // Stylers without a colour are legal and have no effect on the land.
            if (!color) {
                continue;
            }
            const auto parsed = isText(color) ? hexColor(color->text()) : std::nullopt;
            if (!parsed) {
                return invalid("color must be #rrggbb" + where);
            }
            if (paintsLand(rule)) {
                // A later matching colour replaces an earlier one; if none matches, `land` stays
                // empty and the style is still valid.
                land = parsed;
            }
        }
    }
    return GMSMapStyle(std::string(json), land);
}

}  // namespace vyn
