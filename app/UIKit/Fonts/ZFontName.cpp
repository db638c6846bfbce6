/*
 * Maps each face to the name the platform knows it by, and back.
 */
#include "UIKit/Fonts/ZFontName.hpp"

namespace vyn {

std::string rawValue(ZFontName name) {
    switch (name) {
        case ZFontName::regular:
            return "IBMPlexSans";
        case ZFontName::medium:
            return "IBMPlexSans-Medium";
        case ZFontName::semiBold:
            return "IBMPlexSans-SemiBold";
        case ZFontName::iconFont:
            return "z-icons";
    }
    return {};
}

// Matches the exact name only: "IBMPlexSans" gives regular, while the file name
// "IBMPlexSans-Regular" gives nullopt.
std::optional<ZFontName> zFontNameFromRaw(std::string_view raw) {
    for (auto name : {ZFontName::regular, ZFontName::medium, ZFontName::semiBold, ZFontName::iconFont}) {
        if (rawValue(name) == raw) {
            return name;
        }
    }
    return std::nullopt;
}

}  // namespace vyn
