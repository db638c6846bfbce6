/*
 * Measures attributed text by laying it out with Pango, either wrapped within a width or as a
 * single line placed relative to its baseline. Empty text skips layout and gives the zero
 * rectangle, which the context receives too.
 */
#include "uikit/NSStringDrawing.hpp"

#include <cmath>

#include "uikit/UIFont.hpp"
#include "uikit/layout/PangoTextLayout.hpp"

namespace vyn {

namespace {

// Sizes as large as the platform's "unbounded" (greatestFiniteMagnitude) are no bound at all.
CGFloat bound(CGFloat extent) {
    constexpr CGFloat kUnbounded = 1e7;
    // Zero is how the layout options say "no limit", so NaN, infinity, negative extents and
    // anything from 1e7 up become 0, while 320 stays 320.
    return std::isfinite(extent) && extent > 0 && extent < kUnbounded ? extent : 0;
}

}  // namespace

CGRect boundingRect(const NSAttributedString& text, CGSize size, NSStringDrawingOptions options,
                    NSStringDrawingContext* context) {
    const UIFont defaultFont = UIFont::systemFont(12);
    CGRect result = CGRect::zero();
    if (!text.empty()) {
        PangoTextLayout::Options layout;
        if (contains(options, NSStringDrawingOptions::usesLineFragmentOrigin)) {
            layout.maxWidth = bound(size.width);
            // The height limits the layout only with this option; otherwise the result can be
            // taller than the given size.
            if (contains(options, NSStringDrawingOptions::truncatesLastVisibleLine)) {
                layout.maxHeight = bound(size.height);
            }
            result.size = PangoTextLayout::shared(text, defaultFont, layout)->size();
        } else {
            layout.numberOfLines = 1;
            const UIFont* first = text.attribute<UIFont>(NSAttributedString::Keys::font, 0);
            // The origin is the baseline, so an ascender of 11 puts the top at y = -11. Reading
            // index 0 relies on the text not being empty.
            result = CGRect(0, -(first != nullptr ? *first : defaultFont).ascender(), 0, 0);
            result.size = PangoTextLayout::shared(text, defaultFont, layout)->size();
        }
    }
    if (context != nullptr) {
        context->setTotalBounds(result);
    }
    return result;
}

}  // namespace vyn
