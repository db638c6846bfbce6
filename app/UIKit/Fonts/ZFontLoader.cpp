/*
 * Registers the bundled font files with the platform so that ZFont can find them by name. Each
 * file goes through bundle lookup, file URL, font data and registration in turn, and a failure
 * ends the work for that file only. Raw values here are file names without extension, which differ
 * from ZFontName's for the regular face.
 */
#include "UIKit/Fonts/ZFontLoader.hpp"

#include "UIKit/Helper/BundleExtensions.hpp"
#include "UIKit/Helper/ZLog.hpp"
#include "coregraphics/CGFont.hpp"
#include "coregraphics/CTFontManager.hpp"

namespace vyn {

namespace {

// Both loading and the reverse lookup walk this list; a font missing from it is neither registered
// nor parsed.
constexpr ZFontLoader::ZFontPath allPaths[] = {
    ZFontLoader::ZFontPath::regular, ZFontLoader::ZFontPath::medium, ZFontLoader::ZFontPath::semiBold,
    ZFontLoader::ZFontPath::iconFont};

}  // namespace

std::string rawValue(ZFontLoader::ZFontPath path) {
    switch (path) {
        case ZFontLoader::ZFontPath::regular:
            return "IBMPlexSans-Regular";
        case ZFontLoader::ZFontPath::medium:
            return "IBMPlexSans-Medium";
        case ZFontLoader::ZFontPath::semiBold:
            return "IBMPlexSans-SemiBold";
        case ZFontLoader::ZFontPath::iconFont:
            return "z-icons";
    }
    return {};
}

std::optional<ZFontLoader::ZFontPath> zFontPathFromRaw(std::string_view raw) {
    for (auto path : allPaths) {
        if (rawValue(path) == raw) {
            return path;
        }
    }
    return std::nullopt;
}

void ZFontLoader::loadAllFonts() {
    for (auto path : allPaths) {
        registerFont(rawValue(path));
    }
}

void ZFontLoader::registerFont(const std::string& path) {
    auto bundle = getResourceBundle();
    if (!bundle) {
        return;
    }
    auto url = bundle->url(path, "ttf");
    // This exit and the next leave no log entry; a missing bundle has already been reported by
    // getResourceBundle().
    if (!url) {
        return;
    }
    auto font = CGFont::fromFile(url->filePath());
    if (!font) {
        return;
    }
    CTFontManager::Error error{};
    if (!CTFontManager::registerGraphicsFont(*font, &error)) {
        // Already registered (a second call, or the host's own copy): that face stays as it was.
        ZLog::w("Font not registered: " + path);
    }
}

}  // namespace vyn
