#pragma once

#include <functional>

#include "coregraphics/CGSize.hpp"
#include "foundation/NSAttributedString.hpp"
#include "uikit/UIFont.hpp"

namespace vyn {

// How much room a text takes: the seam text views and labels size themselves through. The built-in
// measure lays the text out with Pango (PangoTextLayout); tests may install another.
class TextMeasurer {
public:
    // `font` styles the characters that carry no font attribute. `maxWidth` 0 means no wrapping;
    // `numberOfLines` 0 means as many as the text needs.
    using Function = std::function<CGSize(const NSAttributedString& text, const UIFont& font,
                                          CGFloat maxWidth, int numberOfLines)>;

    static CGSize measure(const NSAttributedString& text, const UIFont& font, CGFloat maxWidth,
                          int numberOfLines);
    // nullptr restores the built-in measure.
    static void install(Function function);
};

}  // namespace vyn
