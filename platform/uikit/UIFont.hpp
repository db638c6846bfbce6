#pragma once

#include <optional>
#include <string>

#include "coregraphics/CGFloat.hpp"
#include "coregraphics/CGFont.hpp"

namespace vyn {

// A font face at a point size. Faces come from the fonts the application registered (CTFontManager, by
// PostScript name) and from the system font, which is the sans face fontconfig picks (DejaVu Sans on a
// plain Debian). A value type; two fonts are equal when name and size are.
class UIFont {
public:
    enum class Weight { regular, medium, semibold, bold };

    // The registered face of that PostScript name (the system font's own names included), or nothing:
    // the platform's failable init(name:size:).
    static std::optional<UIFont> named(const std::string& fontName, CGFloat size);
    static UIFont systemFont(CGFloat size, Weight weight = Weight::regular);
    static UIFont boldSystemFont(CGFloat size) { return systemFont(size, Weight::bold); }

    const std::string& fontName() const { return fontName_; }
    const std::string& familyName() const { return familyName_; }
    CGFloat pointSize() const { return pointSize_; }
    bool isSystemFont() const { return isSystem_; }
    UIFont withSize(CGFloat size) const;

    // Metrics in points at this size.
    CGFloat ascender() const { return ascent_ * pointSize_; }
    CGFloat descender() const { return descent_ * pointSize_; }
    CGFloat leading() const { return leading_ * pointSize_; }
    CGFloat capHeight() const { return capHeight_ * pointSize_; }
    CGFloat lineHeight() const { return (ascent_ - descent_ + leading_) * pointSize_; }

    // The face to draw with; nothing when the system has no font file at all.
    const std::optional<CGFont>& face() const { return face_; }

    bool operator==(const UIFont& other) const {
        return fontName_ == other.fontName_ && pointSize_ == other.pointSize_;
    }

private:
    UIFont() = default;
    static UIFont fromFace(const std::optional<CGFont>& face, std::string fallbackName, CGFloat size,
                           bool system);

    std::string fontName_;
    std::string familyName_;
    CGFloat pointSize_ = 0;
    bool isSystem_ = false;
    // Metrics per point; DejaVu Sans proportions until a face says otherwise.
    CGFloat ascent_ = 0.928;
    CGFloat descent_ = -0.236;
    CGFloat leading_ = 0;
    CGFloat capHeight_ = 0.729;
    std::optional<CGFont> face_;
};

}  // namespace vyn
