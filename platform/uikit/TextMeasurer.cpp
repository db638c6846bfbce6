/*
 * Routes text measurement through one replaceable function shared by the whole process.
 */
#include "uikit/TextMeasurer.hpp"

#include "uikit/layout/PangoTextLayout.hpp"

namespace vyn {

namespace {

// A function-local static is set on first use, so measuring works before anything has been
// installed.
TextMeasurer::Function& installed() {
    static TextMeasurer::Function function = PangoTextLayout::measure;
    return function;
}

}  // namespace

CGSize TextMeasurer::measure(const NSAttributedString& text, const UIFont& font, CGFloat maxWidth,
                             int numberOfLines) {
    return installed()(text, font, maxWidth, numberOfLines);
}

void TextMeasurer::install(Function function) {
    // An empty std::function would throw when called, so it is swapped for the Pango measure.
    installed() = function ? std::move(function) : TextMeasurer::Function(PangoTextLayout::measure);
}

}  // namespace vyn
