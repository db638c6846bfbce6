#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyn {

// The faces; the raw value is the name the platform is asked for (the regular face by its PostScript name
// "IBMPlexSans", not its file name).
enum class ZFontName { regular, medium, semiBold, iconFont };

std::string rawValue(ZFontName name);
std::optional<ZFontName> zFontNameFromRaw(std::string_view raw);

}  // namespace vyn
