#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "coregraphics/CGColor.hpp"
#include "coregraphics/CGRect.hpp"
#include "foundation/NSAttributedString.hpp"
#include "uikit/NSLineBreakMode.hpp"
#include "uikit/NSTextAlignment.hpp"
#include "uikit/UIFont.hpp"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace vyn {

// Attributed text laid out by Pango: fonts (the registered faces, which fontconfig is told about, or the
// system sans face when a font has no face), colours, kern, underline (patterned ones too), strikethrough,
// baseline offset and
// the paragraph style's alignment, spacing, line heights and indents. Widths wrap by words; a line limit
// truncates the last line. Sizes are in points, on the screen's pixel grid. Main thread only.
class PangoTextLayout {
public:
    struct Options {
        // 0: no wrapping.
        CGFloat maxWidth = 0;
        // 0: as many as the text needs.
        int numberOfLines = 0;
        // 0: no limit. With a width, only the lines that fit in it, the last one truncated.
        CGFloat maxHeight = 0;
        // Used where the text's paragraph style does not say.
        NSTextAlignment alignment = NSTextAlignment::natural;
        NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping;
        bool operator==(const Options&) const = default;
    };

    // `font` and `color` style characters that carry no attribute of their own.
    PangoTextLayout(const NSAttributedString& text, const UIFont& font, const Options& options);
    ~PangoTextLayout();
    PangoTextLayout(const PangoTextLayout&) = delete;
    PangoTextLayout& operator=(const PangoTextLayout&) = delete;

    // The room the text takes (the width of its widest line, the height of its lines).
    CGSize size() const { return size_; }
    // Where the lines shown lie, from the top left of the layout: aligned lines start past 0.
    CGRect usedRect() const { return usedRect_; }
    // The UTF-16 index of the character under `point` (layout coordinates); a point beside the text gives
    // the nearest character of the nearest line shown; 0 for the empty text.
    std::size_t characterIndex(CGPoint point) const;
    // Draws the lines with their top left at `origin` of the current user space of `cr`.
    void draw(cairo_t* cr, CGPoint origin) const;

    // The layout of these inputs, shared with every earlier request for the same ones (TextLayoutCache).
    static std::shared_ptr<const PangoTextLayout> shared(const NSAttributedString& text, const UIFont& font,
                                                         const Options& options);

    // The TextMeasurer function views size themselves with.
    static CGSize measure(const NSAttributedString& text, const UIFont& font, CGFloat maxWidth,
                          int numberOfLines);

    // An underline drawn in a pattern (dots, dashes), which Pango does not draw: UTF-8 offsets, the
    // style's pattern bits and its colour (none: the text's).
    struct PatternedUnderline {
        unsigned start;
        unsigned end;
        std::int64_t pattern;
        std::optional<CGColor> color;
    };

private:
    void drawPatternedUnderlines(cairo_t* cr, CGPoint origin) const;

    std::unique_ptr<PangoLayout, void (*)(void*)> layout_;
    std::vector<PatternedUnderline> patternedUnderlines_;
    // The UTF-8 offset of each UTF-16 unit, and of the end.
    std::vector<unsigned> offsets_;
    CGSize size_;
    CGRect usedRect_ = CGRect::zero();
};

}  // namespace vyn
