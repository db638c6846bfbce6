#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/URL.hpp"
#include "maps/GMSError.hpp"
#include "uikit/UIColor.hpp"

namespace vyn {

// A map style in the kit's JSON form: an array of rules, each an object with optional "featureType" and
// "elementType" texts and a "stylers" array of objects, e.g.
// [{"featureType": "landscape", "elementType": "geometry", "stylers": [{"color": "#f5f5f5"}]}]. A value.
class GMSMapStyle {
public:
    // The style in a JSON file, or why it is not one (a missing file, text that is not JSON, a rule of the
    // wrong shape); the error's description says which and where.
    static std::variant<GMSMapStyle, GMSError> styleWithContentsOfFileURL(const URL& url);
    static std::variant<GMSMapStyle, GMSError> styleWithJSONString(std::string_view json);

    const std::string& json() const { return json_; }
    // The colour of the last rule that paints land ("landscape" geometry), if any rule does.
    const std::optional<UIColor>& landColor() const { return landColor_; }

private:
    GMSMapStyle(std::string json, std::optional<UIColor> landColor)
        : json_(std::move(json)), landColor_(landColor) {}

    std::string json_;
    std::optional<UIColor> landColor_;
};

}  // namespace vyn
