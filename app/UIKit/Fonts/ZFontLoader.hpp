#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyn {

// Registers the fonts of the framework's resource bundle for the whole process. The host calls
// loadAllFonts() once before the first screen; a missing, unreadable or refused file is skipped, so a
// second call does no harm.
class ZFontLoader {
public:
    enum class ZFontPath { regular, medium, semiBold, iconFont };

    ZFontLoader() = delete;

    static void loadAllFonts();
    // Registers "<path>.ttf" of the resource bundle; reports nothing.
    static void registerFont(const std::string& path);
};

std::string rawValue(ZFontLoader::ZFontPath path);
std::optional<ZFontLoader::ZFontPath> zFontPathFromRaw(std::string_view raw);

}  // namespace vyn
