#pragma once

#include <string>

#include "coregraphics/CGPath.hpp"
#include "coregraphics/CGRect.hpp"
#include "foundation/NSAttributedString.hpp"
#include "uikit/NSTextAlignment.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIFont.hpp"

namespace vyn {

class CGContext;

// The pieces the standard controls draw their looks with: filled shapes with an optional soft shadow, and
// text set in a rectangle. Main thread only.
class ControlDrawing {
public:
    static void fill(CGContext& context, const CGPath& path, const UIColor& color);
    // A soft shadow under `path`, as the platform puts under thumbs and knobs.
    static void fillWithShadow(CGContext& context, const CGPath& path, const UIColor& color);
    // Draws `text` across `area` (wrapped at its width, up to `lines` lines, 0: no limit), in the middle of
    // its height. The height the text takes.
    static CGFloat drawText(CGContext& context, const NSAttributedString& text, const UIFont& font,
                            const CGRect& area, NSTextAlignment alignment, int lines = 1);
    static CGFloat drawText(CGContext& context, const std::string& text, const UIFont& font,
                            const UIColor& color, const CGRect& area, NSTextAlignment alignment,
                            int lines = 1);
    // The height `text` takes at `width`.
    static CGFloat textHeight(const std::string& text, const UIFont& font, CGFloat width, int lines = 0);
    // What stands in for a web page (there is no web engine): a white page naming the page's title, if it has
    // one, and its address.
    static void drawPlainPage(CGContext& context, const CGRect& area, const std::string& title,
                              const std::string& address);
};

}  // namespace vyn
