#pragma once

#include <optional>
#include <string>
#include <variant>

#include "UIKit/Fonts/ZIcon.hpp"

namespace vyn {

// What one address row shows: the kind of place, its glyph, its address and the action's title. The
// coordinates travel along but change nothing on screen.
struct SettingAddressSelectorData {
    std::string header;
    ZIcon icon;
    std::optional<std::string> subHeader;
    std::optional<double> lat;
    std::optional<double> lng;
    std::optional<std::string> actionText;
};

// The record of a home or an office row; a row shows either alike.
struct SettingAddressSelectorType {
    enum class Kind { home, office };

    static SettingAddressSelectorType home(SettingAddressSelectorData object) {
        return {Kind::home, std::move(object)};
    }
    static SettingAddressSelectorType office(SettingAddressSelectorData object) {
        return {Kind::office, std::move(object)};
    }

    Kind kind;
    SettingAddressSelectorData object;
};

}  // namespace vyn
