#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "coregraphics/CGFloat.hpp"

namespace vyn {

// A font face read from a TrueType or OpenType file with FreeType: its PostScript name and the metrics that
// text layout needs, in units of the em (multiply by the point size). The file's bytes are kept so that a
// text renderer can load the same face; a file's are mapped, not copied. A value type; copies share the
// bytes.
class CGFont {
public:
    // Nothing when the bytes are not a font FreeType can read, or the face has no PostScript name.
    static std::optional<CGFont> make(std::vector<std::uint8_t> bytes);
    // Nothing for a missing or unreadable file as well.
    static std::optional<CGFont> fromFile(const std::filesystem::path& path);

    const std::string& postScriptName() const { return postScriptName_; }
    const std::string& familyName() const { return familyName_; }
    // Distance from the baseline to the top of the tallest glyphs (positive).
    CGFloat ascent() const { return ascent_; }
    // Distance from the baseline down to the lowest glyphs (negative, as the platform reports it).
    CGFloat descent() const { return descent_; }
    // Extra space between lines beyond ascent - descent.
    CGFloat leading() const { return leading_; }
    CGFloat capHeight() const { return capHeight_; }
    CGFloat xHeight() const { return xHeight_; }
    std::span<const std::uint8_t> bytes() const { return {bytes_.get(), size_}; }
    // The file it came from, when it came from one.
    const std::optional<std::filesystem::path>& sourcePath() const { return sourcePath_; }

    bool operator==(const CGFont& other) const {
        return postScriptName_ == other.postScriptName_ && bytes_ == other.bytes_;
    }

private:
    CGFont() = default;
    // `bytes` owns what it points at, whoever holds it.
    static std::optional<CGFont> read(std::shared_ptr<const std::uint8_t> bytes, std::size_t size);

    std::shared_ptr<const std::uint8_t> bytes_;
    std::size_t size_ = 0;
    std::optional<std::filesystem::path> sourcePath_;
    std::string postScriptName_;
    std::string familyName_;
    CGFloat ascent_ = 0;
    CGFloat descent_ = 0;
    CGFloat leading_ = 0;
    CGFloat capHeight_ = 0;
    CGFloat xHeight_ = 0;
};

}  // namespace vyn
