#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "coregraphics/CGFont.hpp"

namespace vyn {

// The process-wide list of fonts an application registers for its own use, looked up by PostScript name.
// A name can be registered once: a second face of the same name is refused. Thread-safe.
class CTFontManager {
public:
    enum class Error { fileNotFound, invalidFontData, alreadyRegistered };

    // True when the font was added; otherwise false with the reason in `error` when given.
    static bool registerGraphicsFont(const CGFont& font, Error* error = nullptr);
    // Reads and registers the font file at `path`.
    static bool registerFont(const std::filesystem::path& path, Error* error = nullptr);
    static bool unregisterGraphicsFont(const std::string& postScriptName);

    static std::optional<CGFont> font(const std::string& postScriptName);
    static std::vector<CGFont> registeredFonts();

    static void resetForTesting();
};

}  // namespace vyn
