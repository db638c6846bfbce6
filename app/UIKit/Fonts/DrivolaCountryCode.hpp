/*
 * Converts the served countries to and from their three-letter codes. The reverse lookup searches
 * the output of rawValue(), so the two directions can't disagree.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyn {

// ISO 3166-1 alpha-3 codes of the countries the product serves.
enum class DrivolaCountryCode { india, egypt, philippines, vietnam, indonesia };

inline std::string rawValue(DrivolaCountryCode code) {
    switch (code) {
        case DrivolaCountryCode::india:
            return "IND";
        case DrivolaCountryCode::egypt:
            return "EGY";
        case DrivolaCountryCode::philippines:
            return "PHL";
        case DrivolaCountryCode::vietnam:
            return "VNM";
        case DrivolaCountryCode::indonesia:
            return "IDN";
    }
    return {};
}

inline std::optional<DrivolaCountryCode> drivolaCountryCodeFromRaw(std::string_view raw) {
    // A country added to the enum must join this list too, or its code parses to nothing. Matching
    // is exact: "IND" gives india, "ind" gives nullopt.
    for (auto code : {DrivolaCountryCode::india, DrivolaCountryCode::egypt, DrivolaCountryCode::philippines,
                      DrivolaCountryCode::vietnam, DrivolaCountryCode::indonesia}) {
        if (rawValue(code) == raw) {
            return code;
        }
    }
    return std::nullopt;
}

}  // namespace vyn
