/*
 * Builds font values from an optional face and a point size, with fromFace as the common last
 * step. A lookup by name tries the registered faces first and then the system face of each weight.
 * System faces come from fontconfig and are cached per weight behind a mutex.
 */
#include "uikit/UIFont.hpp"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <mutex>

#include "coregraphics/CTFontManager.hpp"

namespace vyn {

namespace {

// Asks fontconfig for the sans face of a weight, once per weight.
std::optional<CGFont> systemFace(UIFont::Weight weight) {
    static std::mutex mutex;
    static std::map<UIFont::Weight, std::optional<CGFont>> cache;
    // Held for the whole search, so two threads asking for the same weight load it once; the
    // second waits and then finds the cached entry.
    std::lock_guard lock(mutex);
    if (auto found = cache.find(weight); found != cache.end()) {
        return found->second;
    }
    std::optional<CGFont> face;
    // A configuration of our own, released after use: fontconfig's default one lives until exit.
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    if (pattern != nullptr && config != nullptr) {
        const int fcWeight = weight == UIFont::Weight::bold       ? FC_WEIGHT_BOLD
                             : weight == UIFont::Weight::semibold ? FC_WEIGHT_DEMIBOLD
                             : weight == UIFont::Weight::medium   ? FC_WEIGHT_MEDIUM
                                                                  : FC_WEIGHT_REGULAR;
        // The weight goes in before the substitutions, and both substitutions before the match,
        // because FcFontMatch expects a pattern that is already completed.
        FcPatternAddInteger(pattern, FC_WEIGHT, fcWeight);
        FcConfigSubstitute(config.get(), pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config.get(), pattern, &result); match != nullptr) {
            FcChar8* file = nullptr;
            // The string belongs to the match pattern, so the face has to be loaded before that
            // pattern is destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
                face = CGFont::fromFile(reinterpret_cast<const char*>(file));
            }
            FcPatternDestroy(match);
        }
    }
    if (pattern != nullptr) {
        FcPatternDestroy(pattern);
    }
    // An empty result is cached too: after a failed search the weight stays without a face for the
    // life of the process, and fontconfig isn't loaded for it again.
    cache.emplace(weight, face);
    return face;
}

}  // namespace

// Without a face the fallback name serves as both font and family name, and the default metrics
// stay in place. At 10 points those give an ascender of 9.28 and a line height of (0.928 + 0.236)
// * 10 = 11.64.
UIFont UIFont::fromFace(const std::optional<CGFont>& face, std::string fallbackName, CGFloat size,
                        bool system) {
    UIFont font;
    font.pointSize_ = size;
    font.isSystem_ = system;
    font.face_ = face;
    if (face) {
        font.fontName_ = face->postScriptName();
        font.familyName_ = face->familyName();
        font.ascent_ = face->ascent();
        font.descent_ = face->descent();
        font.leading_ = face->leading();
        font.capHeight_ = face->capHeight();
    } else {
        font.fontName_ = std::move(fallbackName);
        font.familyName_ = font.fontName_;
    }
    return font;
}

std::optional<UIFont> UIFont::named(const std::string& fontName, CGFloat size) {
    if (auto face = CTFontManager::font(fontName)) {
        return fromFace(face, fontName, size, false);
    }
    // Lets the name of a system font with a face be turned back into a font. When several weights
    // resolve to the same face, the first one in this list matches.
    for (Weight weight : {Weight::regular, Weight::medium, Weight::semibold, Weight::bold}) {
        if (auto face = systemFace(weight); face && face->postScriptName() == fontName) {
            return fromFace(face, fontName, size, true);
        }
    }
    return std::nullopt;
}

UIFont UIFont::systemFont(CGFloat size, Weight weight) {
    return fromFace(systemFace(weight), weight == Weight::bold ? "System-Bold" : "System", size, true);
}

UIFont UIFont::withSize(CGFloat size) const {
    UIFont copy = *this;
    // The metrics are stored per point, so the size is all that has to change.
    copy.pointSize_ = size;
    return copy;
}

}  // namespace vyn
