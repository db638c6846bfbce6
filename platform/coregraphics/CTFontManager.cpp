/*
 * Keeps registered fonts in one map keyed by PostScript name, shared by the whole process and
 * guarded by a single mutex. Registering from a file checks and loads it first, then goes through
 * the same insertion as a font already in memory. Lookups hand out copies, so results stay usable
 * after the lock is released or the font is unregistered.
 */
#include "coregraphics/CTFontManager.hpp"

#include <map>
#include <mutex>

namespace vyn {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, CGFont> fonts;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

bool fail(CTFontManager::Error reason, CTFontManager::Error* error) {
    if (error != nullptr) {
        *error = reason;
    }
    return false;
}

}  // namespace

bool CTFontManager::registerGraphicsFont(const CGFont& font, Error* error) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // emplace leaves an existing entry untouched, so the font registered first stays.
    if (!r.fonts.emplace(font.postScriptName(), font).second) {
        return fail(Error::alreadyRegistered, error);
    }
    return true;
}

bool CTFontManager::registerFont(const std::filesystem::path& path, Error* error) {
    std::error_code ignored;
    // The error_code overload reports failure as false instead of throwing, so an inaccessible
    // path also ends as fileNotFound.
    if (!std::filesystem::is_regular_file(path, ignored)) {
        return fail(Error::fileNotFound, error);
    }
    auto font = CGFont::fromFile(path);
    if (!font) {
        return fail(Error::invalidFontData, error);
    }
    // The lock is taken inside this call; holding it here already would lock a non-recursive mutex
    // twice.
    return registerGraphicsFont(*font, error);
}

bool CTFontManager::unregisterGraphicsFont(const std::string& postScriptName) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.fonts.erase(postScriptName) > 0;
}

std::optional<CGFont> CTFontManager::font(const std::string& postScriptName) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto found = r.fonts.find(postScriptName);
    if (found == r.fonts.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<CGFont> CTFontManager::registeredFonts() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<CGFont> out;
    // The map's order makes the result sorted by PostScript name.
    for (const auto& [name, font] : r.fonts) {
        out.push_back(font);
    }
    return out;
}

void CTFontManager::resetForTesting() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.fonts.clear();
}

}  // namespace vyn
