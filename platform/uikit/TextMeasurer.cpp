#include "uikit/TextMeasurer.hpp"

#include <algorithm>
#include <cmath>

#include "uikit/NSParagraphStyle.hpp"

namespace vyn {

namespace {

constexpr CGFloat kAverageAdvance = 0.55;

CGSize estimate(const NSAttributedString& text, const UIFont& font, CGFloat maxWidth, int numberOfLines) {
    CGFloat lineHeight = font.lineHeight();
    CGFloat width = 0;
    CGFloat widest = 0;
    int hardLines = 1;
    const std::u16string& units = text.utf16();
    for (const auto& run : text.runs()) {
        const auto fontValue = run.attributes.find(NSAttributedString::Keys::font);
        const UIFont* runFont = fontValue != run.attributes.end() ? fontValue->second.get<UIFont>() : nullptr;
        const UIFont& used = runFont != nullptr ? *runFont : font;
        lineHeight = std::max(lineHeight, used.lineHeight());
        if (auto style = run.attributes.find(NSAttributedString::Keys::paragraphStyle);
            style != run.attributes.end()) {
            if (const auto* paragraph = style->second.get<NSParagraphStyle>()) {
                lineHeight = std::max(lineHeight, paragraph->minimumLineHeight);
            }
        }
        CGFloat kern = 0;
        if (auto value = run.attributes.find(NSAttributedString::Keys::kern); value != run.attributes.end()) {
            kern = value->second.numberValue().value_or(0);
        }
        for (std::size_t i = run.range.location; i < run.range.maxRange(); ++i) {
            if (units[i] == u'\n') {
                widest = std::max(widest, width);
                width = 0;
                ++hardLines;
                continue;
            }
            width += used.pointSize() * kAverageAdvance + kern;
        }
    }
    widest = std::max(widest, width);
    int lines = hardLines;
    if (maxWidth > 0 && widest > maxWidth) {
        lines = hardLines - 1 + static_cast<int>(std::ceil(widest / maxWidth));
        widest = maxWidth;
    }
    if (numberOfLines > 0) {
        lines = std::min(lines, numberOfLines);
    }
    if (text.empty()) {
        return {0, 0};
    }
    return {std::ceil(widest), std::ceil(lines * lineHeight)};
}

TextMeasurer::Function& installed() {
    static TextMeasurer::Function function = estimate;
    return function;
}

}  // namespace

CGSize TextMeasurer::measure(const NSAttributedString& text, const UIFont& font, CGFloat maxWidth,
                             int numberOfLines) {
    return installed()(text, font, maxWidth, numberOfLines);
}

void TextMeasurer::install(Function function) {
    installed() = function ? std::move(function) : estimate;
}

}  // namespace vyn
