#pragma once

#include <memory>
#include <optional>

#include "coregraphics/CGRect.hpp"
#include "foundation/NSAttributedString.hpp"
#include "uikit/NSLineBreakMode.hpp"
#include "uikit/NSTextAlignment.hpp"
#include "uikit/UIFont.hpp"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace vyn {

// Attributed text laid out by Pango: fonts (the registered faces, which fontconfig is told about, or the
// system sans face when a font has no face), colours, kern, underline, strikethrough, baseline offset and
// the paragraph style's alignment, spacing, line heights and indents. Widths wrap by words; a line limit
// truncates the last line. Sizes are in points, on the screen's pixel grid. Main thread only.
class PangoTextLayout {
public:
    struct Options {
        // 0: no wrapping.
        CGFloat maxWidth = 0;
        // 0: as many as the text needs.
        int numberOfLines = 0;
        // Used where the text's paragraph style does not say.
        NSTextAlignment alignment = NSTextAlignment::natural;
        NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping;
    };

    // `font` and `color` style characters that carry no attribute of their own.
    PangoTextLayout(const NSAttributedString& text, const UIFont& font, const Options& options);
    ~PangoTextLayout();
    PangoTextLayout(const PangoTextLayout&) = delete;
    PangoTextLayout& operator=(const PangoTextLayout&) = delete;

    // The room the text takes (the width of its widest line, the height of its lines).
    CGSize size() const { return size_; }
    // Draws the lines with their top left at `origin` of the current user space of `cr`.
    void draw(cairo_t* cr, CGPoint origin) const;

    // The TextMeasurer function views size themselves with.
    static CGSize measure(const NSAttributedString& text, const UIFont& font, CGFloat maxWidth,
                          int numberOfLines);

private:
    std::unique_ptr<PangoLayout, void (*)(void*)> layout_;
    CGSize size_;
};

}  // namespace vyn
